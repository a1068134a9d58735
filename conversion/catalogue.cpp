/*
 * Holds the fixed table of unit conversions and answers lookups and calculations from it. The data
 * sits in two compile-time tables: the groups with their type counts, and the conversion rows laid
 * out group after group. A group code and an index within the group lead by arithmetic to one row,
 * and that row's rule and factor then decide how a number is converted. Nothing here changes at
 * run time, so the pointers and views handed out stay valid for the whole program and callers own
 * none of them.
 */
#include "conversion/catalogue.h"

#include "conversion/translatable.h"

#include <array>
#include <cstddef>

namespace conversion {

namespace {

// Each entry gives the string number of the group's heading, the group's code and its count of
// types. The code doubles as the string number of the group's first type: code + index names a
// type's list text, so 203 is the text of type 3 in group 200. The array's size follows from its
// entries, and the bounds checks below use that size.
constexpr std::array kGroups{
    Group{90, 100, 12}, Group{91, 200, 12}, Group{92, 300, 7},
    Group{93, 400, 13}, Group{94, 500, 2},
};

// Builds a row that converts by one multiplication. The temperature rows are written out in full
// instead, because they need a rule of their own and leave the factor unused.
constexpr ConversionType byFactor(int code, int index, std::string_view source,
                                  std::string_view target, double factor)
{
    // The values are matched to the fields by position, so their order must follow the declaration
    // of ConversionType.
    return {code, index, source, target, Rule::Factor, factor};
}

// The factors are the rounded ones users have always got; results must match those, so they
// are not to be "improved" to exact values, nor derived from one another.
constexpr std::array types{
    byFactor(100, 0, MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Millimeters"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Inches"), 0.00155),
    byFactor(100, 1, MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Inches"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Millimeters"), 645.2),
    byFactor(100, 2, MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Inches"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Centimeters"), 6.452),
    byFactor(100, 3, MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Inches"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Meters"), 0.0006452),
    byFactor(100, 4, MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Feet"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Centimeters"), 929),
    byFactor(100, 5, MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Feet"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Meters"), 0.0929),
    byFactor(100, 6, MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Miles"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Kilometers"), 2.59),
    byFactor(100, 7, MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Kilometers"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Miles"), 0.3861),
    byFactor(100, 8, MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Centimeters"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Inches"), 0.155),
    byFactor(100, 9, MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Centimeters"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Feet"), 0.001076),
    byFactor(100, 10, MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Meters"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Inches"), 1550),
    byFactor(100, 11, MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Meters"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Feet"), 10.76),

    byFactor(200, 0, MENSURA_TRANSLATE_NOOP("Catalogue", "Feet"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Meters"), 0.3048),
    byFactor(200, 1, MENSURA_TRANSLATE_NOOP("Catalogue", "Feet"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Centimeters"), 30.48),
    byFactor(200, 2, MENSURA_TRANSLATE_NOOP("Catalogue", "Meters"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Feet"), 3.281),
    byFactor(200, 3, MENSURA_TRANSLATE_NOOP("Catalogue", "Meters"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Inches"), 39.37),
    byFactor(200, 4, MENSURA_TRANSLATE_NOOP("Catalogue", "Inches"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Millimeters"), 25.4),
    byFactor(200, 5, MENSURA_TRANSLATE_NOOP("Catalogue", "Inches"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Centimeters"), 2.54),
    byFactor(200, 6, MENSURA_TRANSLATE_NOOP("Catalogue", "Inches"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Meters"), 0.0254),
    byFactor(200, 7, MENSURA_TRANSLATE_NOOP("Catalogue", "Centimeters"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Feet"), 0.03281),
    byFactor(200, 8, MENSURA_TRANSLATE_NOOP("Catalogue", "Centimeters"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Inches"), 0.3937),
    byFactor(200, 9, MENSURA_TRANSLATE_NOOP("Catalogue", "Millimeters"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Inches"), 0.03937),
    byFactor(200, 10, MENSURA_TRANSLATE_NOOP("Catalogue", "Miles"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Kilometers"), 1.609),
    byFactor(200, 11, MENSURA_TRANSLATE_NOOP("Catalogue", "Kilometers"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Miles"), 0.6214),

    byFactor(300, 0, MENSURA_TRANSLATE_NOOP("Catalogue", "Grams"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Ounces"), 0.0321507),
    byFactor(300, 1, MENSURA_TRANSLATE_NOOP("Catalogue", "Ounces"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Grams"), 31.1035),
    byFactor(300, 2, MENSURA_TRANSLATE_NOOP("Catalogue", "Kilograms"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Tons"), 0.001102),
    byFactor(300, 3, MENSURA_TRANSLATE_NOOP("Catalogue", "Kilograms"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Ounces"), 32.15),
    byFactor(300, 4, MENSURA_TRANSLATE_NOOP("Catalogue", "Tons"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Metric Tons"), 0.9072),
    byFactor(300, 5, MENSURA_TRANSLATE_NOOP("Catalogue", "Tons"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Kilograms"), 907.2),
    byFactor(300, 6, MENSURA_TRANSLATE_NOOP("Catalogue", "Metric Tons"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Tons"), 1.102),

    byFactor(400, 0, MENSURA_TRANSLATE_NOOP("Catalogue", "Cu. Centimeters"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Cu. Inches"), 0.06102),
    byFactor(400, 1, MENSURA_TRANSLATE_NOOP("Catalogue", "Cu. Inches"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Cu. Centimeters"), 16.39),
    byFactor(400, 2, MENSURA_TRANSLATE_NOOP("Catalogue", "Cu. Inches"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Cu. Feet"), 0.0005787),
    byFactor(400, 3, MENSURA_TRANSLATE_NOOP("Catalogue", "Cu. Feet"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Cu. Meters"), 0.02832),
    byFactor(400, 4, MENSURA_TRANSLATE_NOOP("Catalogue", "Cu. Meters"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Cu. Feet"), 35.31),
    byFactor(400, 5, MENSURA_TRANSLATE_NOOP("Catalogue", "Pints"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Liters"), 0.5506),
    byFactor(400, 6, MENSURA_TRANSLATE_NOOP("Catalogue", "Gallons"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Liters"), 3.785),
    byFactor(400, 7, MENSURA_TRANSLATE_NOOP("Catalogue", "Quarts"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Liters"), 0.9464),
    byFactor(400, 8, MENSURA_TRANSLATE_NOOP("Catalogue", "Liters"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Quarts"), 1.057),
    byFactor(400, 9, MENSURA_TRANSLATE_NOOP("Catalogue", "Liters"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Gallons"), 0.2642),
    byFactor(400, 10, MENSURA_TRANSLATE_NOOP("Catalogue", "Liters"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Pints"), 1.816),
    byFactor(400, 11, MENSURA_TRANSLATE_NOOP("Catalogue", "Liters"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Cu. Inches"), 61.02),
    byFactor(400, 12, MENSURA_TRANSLATE_NOOP("Catalogue", "Cu. Inches"),
             MENSURA_TRANSLATE_NOOP("Catalogue", "Liters"), 0.01639),

    ConversionType{500, 0, MENSURA_TRANSLATE_NOOP("Catalogue", "Centigrade"),
                   MENSURA_TRANSLATE_NOOP("Catalogue", "Fahrenheit"), Rule::CentigradeToFahrenheit,
                   0.0},
    ConversionType{500, 1, MENSURA_TRANSLATE_NOOP("Catalogue", "Fahrenheit"),
                   MENSURA_TRANSLATE_NOOP("Catalogue", "Centigrade"), Rule::FahrenheitToCentigrade,
                   0.0},
};

// findType indexes the rows as the groups laid end to end; check at compile time that the two
// tables agree, so a row added to one and not the other cannot slip through.
constexpr bool rowsFollowGroups()
{
    // Counts through all groups without a reset, while index starts again at 0 in each group.
    std::size_t row = 0;
    for (const Group &group : kGroups) {
        for (int index = 0; index < group.typeCount; ++index, ++row) {
            // The size test must come first: with too few rows it ends the check before types[row]
            // is read past the end.
            if (row >= types.size() || types[row].code != group.code || types[row].index != index)
                return false;
        }
    }
    // The loop finds missing, misplaced or misnumbered rows; this last comparison finds surplus
    // rows after the final group. Names and factors are not checked.
    return row == types.size();
}
static_assert(rowsFollowGroups(), "the type rows must follow the group table");

// Group codes are the hundreds, 100 for the first group; findType relies on it to go straight
// to a group without a search.
constexpr bool codesAreHundreds()
{
    for (std::size_t i = 0; i < kGroups.size(); ++i) {
        // Entry i must carry 100 * (i + 1), so the first is 100 and the fifth 500. A gap or a swap
        // in the codes stops the build.
        if (kGroups[i].code != 100 * static_cast<int>(i + 1))
            return false;
    }
    return true;
}
static_assert(codesAreHundreds(), "group codes must be 100, 200, ... in list order");

// The position in types of each group's first row, worked out at compile time from the type
// counts, so it follows when a count changes.
constexpr std::array<std::size_t, kGroups.size()> firstRows = [] {
    std::array<std::size_t, kGroups.size()> rows{};
    std::size_t row = 0;
    for (std::size_t i = 0; i < kGroups.size(); ++i) {
        // The total is stored before this group's own count is added. Counts of 12, 12, 7, 13 and
        // 2 give the starts 0, 12, 24, 31 and 44.
        rows[i] = row;
        row += static_cast<std::size_t>(kGroups[i].typeCount);
    }
    return rows;
}();

} // namespace

// A view of the table itself, in list order, with no copy made.
std::span<const Group> groups()
{
    return kGroups;
}

// Turns a position in the group list into the group's code: 0 gives 100 and 4 gives 500, while -1
// or 5 gives nullopt.
std::optional<int> groupCodeAt(int position)
{
    // The negative case has to be refused before the cast below, which would turn -1 into a huge
    // index.
    if (position < 0 || position >= static_cast<int>(kGroups.size()))
        return std::nullopt;
    return kGroups[static_cast<std::size_t>(position)].code;
}

// Finds the row by arithmetic alone: for (400, 5) the group is entry 3, its first row is 31, and
// row 36 is Pints to Liters. Returns nullptr when the pair has no row, which callers must expect.
const ConversionType *findType(int code, int index)
{
    // Without the remainder test a code such as 250 would be rounded down to group 200. The lower
    // bound keeps out 0 and negative codes, for which the subtraction below would go under zero.
    if (code % 100 != 0 || code < 100 || code > 100 * static_cast<int>(kGroups.size()))
        return nullptr;
    const auto group = static_cast<std::size_t>(code / 100 - 1);
    // An index past the group's own count would otherwise land in the next group's rows. An index
    // of -1, meaning no selection, also ends here; calculate then asks for index 0 to learn
    // whether the group has types at all.
    if (index < 0 || index >= kGroups[group].typeCount)
        return nullptr;
    return &types[firstRows[group] + static_cast<std::size_t>(index)];
}

// Converts x without rounding to a precision and without a range check. A large x can overflow to
// infinity, which calculate tests for afterwards.
double apply(const ConversionType &type, double x)
{
    // The temperature formulas round in this order: quotient first, then the product, then the
    // offset. The target is built with -ffp-contract=off so no fused multiply-add merges steps.
    switch (type.rule) {
    case Rule::CentigradeToFahrenheit: {
        // The operands are doubles on purpose: 9 / 5 in integers would be 1. For x = 100 the steps
        // give 1.8, 180 and 212.
        const double ratio = 9.0 / 5.0;
        const double scaled = x * ratio;
        return scaled + 32.0;
    }
    case Rule::FahrenheitToCentigrade: {
        // The offset comes off before scaling, the reverse of the other direction: 212 becomes
        // 180, then 100.
        const double shifted = x - 32.0;
        const double ratio = 5.0 / 9.0;
        return shifted * ratio;
    }
    case Rule::Factor:
        break;
    }
    // Reached by the factor rule through its break: 10 feet times 0.3048 gives 3.048 meters. A
    // rule added without a case above would also end here and be multiplied by its row's factor.
    return x * type.factor;
}

} // namespace conversion
