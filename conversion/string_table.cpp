#include "conversion/string_table.h"

#include <algorithm>
#include <array>

namespace conversion {

namespace {

struct NumberedText
{
    int number;
    std::string_view text;
};

// Kept sorted by number so a lookup is a binary search; the texts are the ones the program has
// always shown, odd singulars ("Mass Conversion", "Sq. Millimeter to ...") included.
constexpr std::array strings{
    NumberedText{90, "Area Conversions"},
    NumberedText{91, "Length Conversions"},
    NumberedText{92, "Mass Conversion"},
    NumberedText{93, "Volume Conversion"},
    NumberedText{94, "Other Conversions"},

    NumberedText{100, "Sq. Millimeter to Sq. Inches"},
    NumberedText{101, "Sq. Inches to Sq. Millimeters"},
    NumberedText{102, "Sq. Inches to Sq. Centimeters"},
    NumberedText{103, "Sq. Inches to Sq. Meters"},
    NumberedText{104, "Sq. Feet to Sq. Centimeters"},
    NumberedText{105, "Sq. Feet to Sq. Meters"},
    NumberedText{106, "Sq. Miles to Sq. Kilometers"},
    NumberedText{107, "Sq. Kilometers to Sq. Miles"},
    NumberedText{108, "Sq. Centimeters to Sq. Inches"},
    NumberedText{109, "Sq. Centimeters to Sq. Feet"},
    NumberedText{110, "Sq. Meters to Sq. Inches"},
    NumberedText{111, "Sq. Meters to Sq. Feet"},

    NumberedText{200, "Feet to Meters"},
    NumberedText{201, "Feet to Centimeters"},
    NumberedText{202, "Meters to Feet"},
    NumberedText{203, "Meters to Inches"},
    NumberedText{204, "Inches to Millimeters"},
    NumberedText{205, "Inches to Centimeters"},
    NumberedText{206, "Inches to Meters"},
    NumberedText{207, "Centimeters to Feet"},
    NumberedText{208, "Centimeters to Inches"},
    NumberedText{209, "Millimeters to Inches"},
    NumberedText{210, "Miles to Kilometers"},
    NumberedText{211, "Kilometers to Miles"},

    NumberedText{300, "Grams to Ounces"},
    NumberedText{301, "Ounces to Grams"},
    NumberedText{302, "Kilograms to Tons"},
    NumberedText{303, "Kilograms to Ounces"},
    NumberedText{304, "Tons to Metric Tons"},
    NumberedText{305, "Tons to Kilograms"},
    NumberedText{306, "Metric Tons to Tons"},

    NumberedText{400, "Cu. Centimeters to Cu. Inches"},
    NumberedText{401, "Cu. Inches to Cu. Centimeters"},
    NumberedText{402, "Cu. Inches to Cu. Feet"},
    NumberedText{403, "Cu. Feet to Cu. Meters"},
    NumberedText{404, "Cu. Meters to Cu. Feet"},
    NumberedText{405, "Pints to Liters"},
    NumberedText{406, "Gallons to Liters"},
    NumberedText{407, "Quarts to Liters"},
    NumberedText{408, "Liters to Quarts"},
    NumberedText{409, "Liters to Gallons"},
    NumberedText{410, "Liters to Pints"},
    NumberedText{411, "Liters to Cu. Inches"},
    NumberedText{412, "Cu. Inches to Liters"},

    NumberedText{500, "Centigrade to Fahrenheit"},
    NumberedText{501, "Fahrenheit to Centigrade"},
};

static_assert(std::ranges::is_sorted(strings, std::ranges::less{}, &NumberedText::number)
                  && std::ranges::adjacent_find(strings, std::ranges::equal_to{},
                                                &NumberedText::number)
                         == strings.end(),
              "string numbers must be unique and ascending for the binary search");

} // namespace

std::string_view stringText(int number)
{
    const auto found = std::ranges::lower_bound(strings, number, std::ranges::less{},
                                                &NumberedText::number);
    if (found == strings.end() || found->number != number)
        return {};
    return found->text;
}

} // namespace conversion
