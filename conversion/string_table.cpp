/*
 * Turns the program's numbers into its English texts: the group names at 90 to 94 and the
 * conversion list texts from 100 up. The table is a compile-time constant whose order is checked
 * during the build, so a lookup needs no set-up and changes nothing. A caller adds a type's index
 * to its group code and asks for the sum, as query.cpp does both to fill an answer and to find a
 * type by its text. What comes back is a view of a string literal, so it stays valid for the whole
 * run.
 */
#include "conversion/string_table.h"

#include "conversion/translatable.h"

#include <algorithm>
#include <array>

namespace conversion {

namespace {

// One row of the table. It is a plain aggregate of a number and a view, so the whole array can be
// a constant expression, which the static_assert after the table depends on.
struct NumberedText
{
    // The sort key. For a conversion it is the group code plus the index in the group, so 200 + 3
    // = 203 is "Meters to Inches"; a new type's text must therefore sit at the number its index
    // gives.
    int number;
    // The English text alone: the macro drops its context argument. findTypeByText in query.cpp
    // compares typed text with it, so rewording an entry also changes which text that function
    // accepts.
    std::string_view text;
};

// Kept sorted by number so a lookup is a binary search; the texts are the ones the program has
// always shown, odd singulars ("Mass Conversion", "Sq. Millimeter to ...") included.
constexpr std::array strings{
    NumberedText{90, MENSURA_TRANSLATE_NOOP("Catalogue", "Area Conversions")},
    NumberedText{91, MENSURA_TRANSLATE_NOOP("Catalogue", "Length Conversions")},
    NumberedText{92, MENSURA_TRANSLATE_NOOP("Catalogue", "Mass Conversion")},
    NumberedText{93, MENSURA_TRANSLATE_NOOP("Catalogue", "Volume Conversion")},
    NumberedText{94, MENSURA_TRANSLATE_NOOP("Catalogue", "Other Conversions")},

    NumberedText{100, MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Millimeter to Sq. Inches")},
    NumberedText{101, MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Inches to Sq. Millimeters")},
    NumberedText{102, MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Inches to Sq. Centimeters")},
    NumberedText{103, MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Inches to Sq. Meters")},
    NumberedText{104, MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Feet to Sq. Centimeters")},
    NumberedText{105, MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Feet to Sq. Meters")},
    NumberedText{106, MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Miles to Sq. Kilometers")},
    NumberedText{107, MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Kilometers to Sq. Miles")},
    NumberedText{108, MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Centimeters to Sq. Inches")},
    NumberedText{109, MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Centimeters to Sq. Feet")},
    NumberedText{110, MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Meters to Sq. Inches")},
    NumberedText{111, MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Meters to Sq. Feet")},

    NumberedText{200, MENSURA_TRANSLATE_NOOP("Catalogue", "Feet to Meters")},
    NumberedText{201, MENSURA_TRANSLATE_NOOP("Catalogue", "Feet to Centimeters")},
    NumberedText{202, MENSURA_TRANSLATE_NOOP("Catalogue", "Meters to Feet")},
    NumberedText{203, MENSURA_TRANSLATE_NOOP("Catalogue", "Meters to Inches")},
    NumberedText{204, MENSURA_TRANSLATE_NOOP("Catalogue", "Inches to Millimeters")},
    NumberedText{205, MENSURA_TRANSLATE_NOOP("Catalogue", "Inches to Centimeters")},
    NumberedText{206, MENSURA_TRANSLATE_NOOP("Catalogue", "Inches to Meters")},
    NumberedText{207, MENSURA_TRANSLATE_NOOP("Catalogue", "Centimeters to Feet")},
    NumberedText{208, MENSURA_TRANSLATE_NOOP("Catalogue", "Centimeters to Inches")},
    NumberedText{209, MENSURA_TRANSLATE_NOOP("Catalogue", "Millimeters to Inches")},
    NumberedText{210, MENSURA_TRANSLATE_NOOP("Catalogue", "Miles to Kilometers")},
    NumberedText{211, MENSURA_TRANSLATE_NOOP("Catalogue", "Kilometers to Miles")},

    NumberedText{300, MENSURA_TRANSLATE_NOOP("Catalogue", "Grams to Ounces")},
    NumberedText{301, MENSURA_TRANSLATE_NOOP("Catalogue", "Ounces to Grams")},
    NumberedText{302, MENSURA_TRANSLATE_NOOP("Catalogue", "Kilograms to Tons")},
    NumberedText{303, MENSURA_TRANSLATE_NOOP("Catalogue", "Kilograms to Ounces")},
    NumberedText{304, MENSURA_TRANSLATE_NOOP("Catalogue", "Tons to Metric Tons")},
    NumberedText{305, MENSURA_TRANSLATE_NOOP("Catalogue", "Tons to Kilograms")},
    NumberedText{306, MENSURA_TRANSLATE_NOOP("Catalogue", "Metric Tons to Tons")},

    NumberedText{400, MENSURA_TRANSLATE_NOOP("Catalogue", "Cu. Centimeters to Cu. Inches")},
    NumberedText{401, MENSURA_TRANSLATE_NOOP("Catalogue", "Cu. Inches to Cu. Centimeters")},
    NumberedText{402, MENSURA_TRANSLATE_NOOP("Catalogue", "Cu. Inches to Cu. Feet")},
    NumberedText{403, MENSURA_TRANSLATE_NOOP("Catalogue", "Cu. Feet to Cu. Meters")},
    NumberedText{404, MENSURA_TRANSLATE_NOOP("Catalogue", "Cu. Meters to Cu. Feet")},
    NumberedText{405, MENSURA_TRANSLATE_NOOP("Catalogue", "Pints to Liters")},
    NumberedText{406, MENSURA_TRANSLATE_NOOP("Catalogue", "Gallons to Liters")},
    NumberedText{407, MENSURA_TRANSLATE_NOOP("Catalogue", "Quarts to Liters")},
    NumberedText{408, MENSURA_TRANSLATE_NOOP("Catalogue", "Liters to Quarts")},
    NumberedText{409, MENSURA_TRANSLATE_NOOP("Catalogue", "Liters to Gallons")},
    NumberedText{410, MENSURA_TRANSLATE_NOOP("Catalogue", "Liters to Pints")},
    NumberedText{411, MENSURA_TRANSLATE_NOOP("Catalogue", "Liters to Cu. Inches")},
    NumberedText{412, MENSURA_TRANSLATE_NOOP("Catalogue", "Cu. Inches to Liters")},

    NumberedText{500, MENSURA_TRANSLATE_NOOP("Catalogue", "Centigrade to Fahrenheit")},
    NumberedText{501, MENSURA_TRANSLATE_NOOP("Catalogue", "Fahrenheit to Centigrade")},
};

// Both halves are needed. is_sorted lets equal neighbours through, so 200, 200, 201 would pass it,
// and adjacent_find then stops the build at the repeated 200. In a sorted table equal numbers can
// only be neighbours, so no duplicate gets past.
static_assert(std::ranges::is_sorted(strings, std::ranges::less{}, &NumberedText::number)
                  && std::ranges::adjacent_find(strings, std::ranges::equal_to{},
                                                &NumberedText::number)
                         == strings.end(),
              "string numbers must be unique and ascending for the binary search");

} // namespace

std::string_view stringText(int number)
{
    // Finds the first row whose number is not less than the one asked for, which need not be a
    // match: 112 lands on the row of 200, and 502 lands on the end.
    const auto found = std::ranges::lower_bound(strings, number, std::ranges::less{},
                                                &NumberedText::number);
    // The end is tested first because there is no row to read there. The second test turns away
    // numbers that fall in a gap between groups, such as 112.
    if (found == strings.end() || found->number != number)
        return {};
    return found->text;
}

} // namespace conversion
