/*
 * Checks the conversion catalogue against tables written out by hand, from the list of groups down
 * to single results. A group's code and a type's index together pick a row: findType gives the row
 * itself, evaluate the converted number, and code plus index is also the string number of the list
 * text. The group tests fix how many indexes each code has, the row tests go through those indexes
 * one by one, and the missing-row tests ask just outside them.
 */
#include "conversion/catalogue.h"
#include "tests/support/conversion_lookups.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>

namespace conversion {
namespace {

TEST(Groups, ListOrderNamesAndSizes)
{
    struct Expected
    {
        int stringNumber;
        int code;
        int typeCount;
        std::string_view name;
    };
    constexpr std::array expected{
        Expected{90, 100, 12, "Area Conversions"}, Expected{91, 200, 12, "Length Conversions"},
        Expected{92, 300, 7, "Mass Conversion"},   Expected{93, 400, 13, "Volume Conversion"},
        Expected{94, 500, 2, "Other Conversions"},
    };
    const auto list = groups();
    // Stops here on a different length, because the loop indexes both lists by the same i.
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(list[i].stringNumber, expected[i].stringNumber);
        EXPECT_EQ(list[i].code, expected[i].code);
        EXPECT_EQ(list[i].typeCount, expected[i].typeCount);
        EXPECT_EQ(stringText(list[i].stringNumber), expected[i].name);
        EXPECT_EQ(groupCodeAt(static_cast<int>(i)), expected[i].code);
        // Every type of the group has a row, and the one past the end has none.
        for (int index = 0; index < list[i].typeCount; ++index)
            EXPECT_NE(findType(list[i].code, index), nullptr) << index;
        // Length, code 200, has 12 types, so indexes 0 to 11 are found and 12 is not; a typeCount
        // that is too small or too large fails one of these two checks.
        EXPECT_EQ(findType(list[i].code, list[i].typeCount), nullptr);
    }
}

TEST(Groups, NoCodeOutsideTheList)
{
    // Five groups leave positions 0 to 4, so -1 and 5 are the nearest misses. The smallest int is
    // spelled as a subtraction because 2147483648 does not fit an int, and a wider element would
    // keep the list from having one type.
    for (int position : {-1, 5, 6, 100, -2147483647 - 1, 2147483647})
        EXPECT_EQ(groupCodeAt(position), std::nullopt) << position;
}

struct Row
{
    int code;
    int index;
    std::string_view listText;
    std::string_view source;
    std::string_view target;
    double x;
    double expected;
};

// Every row: its list text, the unit names beside the fields, and one conversion worked out by
// hand from the published factor, so a wrong, swapped or misplaced factor shows.
constexpr Row rows[] = {
    {100, 0, "Sq. Millimeter to Sq. Inches", "Sq. Millimeters", "Sq. Inches", 1000, 1.55},
    {100, 1, "Sq. Inches to Sq. Millimeters", "Sq. Inches", "Sq. Millimeters", 1, 645.2},
    {100, 2, "Sq. Inches to Sq. Centimeters", "Sq. Inches", "Sq. Centimeters", 10, 64.52},
    {100, 3, "Sq. Inches to Sq. Meters", "Sq. Inches", "Sq. Meters", 10000, 6.452},
    {100, 4, "Sq. Feet to Sq. Centimeters", "Sq. Feet", "Sq. Centimeters", 5, 4645},
    {100, 5, "Sq. Feet to Sq. Meters", "Sq. Feet", "Sq. Meters", 100, 9.29},
    {100, 6, "Sq. Miles to Sq. Kilometers", "Sq. Miles", "Sq. Kilometers", 10, 25.9},
    {100, 7, "Sq. Kilometers to Sq. Miles", "Sq. Kilometers", "Sq. Miles", 10, 3.861},
    {100, 8, "Sq. Centimeters to Sq. Inches", "Sq. Centimeters", "Sq. Inches", 100, 15.5},
    {100, 9, "Sq. Centimeters to Sq. Feet", "Sq. Centimeters", "Sq. Feet", 1000, 1.076},
    {100, 10, "Sq. Meters to Sq. Inches", "Sq. Meters", "Sq. Inches", 2, 3100},
    {100, 11, "Sq. Meters to Sq. Feet", "Sq. Meters", "Sq. Feet", 10, 107.6},

    {200, 0, "Feet to Meters", "Feet", "Meters", 10, 3.048},
    {200, 1, "Feet to Centimeters", "Feet", "Centimeters", 2, 60.96},
    {200, 2, "Meters to Feet", "Meters", "Feet", 1, 3.281},
    {200, 3, "Meters to Inches", "Meters", "Inches", 2, 78.74},
    {200, 4, "Inches to Millimeters", "Inches", "Millimeters", 2, 50.8},
    {200, 5, "Inches to Centimeters", "Inches", "Centimeters", 12, 30.48},
    {200, 6, "Inches to Meters", "Inches", "Meters", 100, 2.54},
    {200, 7, "Centimeters to Feet", "Centimeters", "Feet", 100, 3.281},
    {200, 8, "Centimeters to Inches", "Centimeters", "Inches", 10, 3.937},
    {200, 9, "Millimeters to Inches", "Millimeters", "Inches", 100, 3.937},
    {200, 10, "Miles to Kilometers", "Miles", "Kilometers", 100, 160.9},
    {200, 11, "Kilometers to Miles", "Kilometers", "Miles", 100, 62.14},

    {300, 0, "Grams to Ounces", "Grams", "Ounces", 1000, 32.1507},
    {300, 1, "Ounces to Grams", "Ounces", "Grams", 1, 31.1035},
    {300, 2, "Kilograms to Tons", "Kilograms", "Tons", 1000, 1.102},
    {300, 3, "Kilograms to Ounces", "Kilograms", "Ounces", 2, 64.3},
    {300, 4, "Tons to Metric Tons", "Tons", "Metric Tons", 10, 9.072},
    {300, 5, "Tons to Kilograms", "Tons", "Kilograms", 2, 1814.4},
    {300, 6, "Metric Tons to Tons", "Metric Tons", "Tons", 10, 11.02},

    {400, 0, "Cu. Centimeters to Cu. Inches", "Cu. Centimeters", "Cu. Inches", 100, 6.102},
    {400, 1, "Cu. Inches to Cu. Centimeters", "Cu. Inches", "Cu. Centimeters", 10, 163.9},
    {400, 2, "Cu. Inches to Cu. Feet", "Cu. Inches", "Cu. Feet", 10000, 5.787},
    {400, 3, "Cu. Feet to Cu. Meters", "Cu. Feet", "Cu. Meters", 100, 2.832},
    {400, 4, "Cu. Meters to Cu. Feet", "Cu. Meters", "Cu. Feet", 2, 70.62},
    {400, 5, "Pints to Liters", "Pints", "Liters", 1, 0.5506},
    {400, 6, "Gallons to Liters", "Gallons", "Liters", 2, 7.57},
    {400, 7, "Quarts to Liters", "Quarts", "Liters", 10, 9.464},
    {400, 8, "Liters to Quarts", "Liters", "Quarts", 10, 10.57},
    {400, 9, "Liters to Gallons", "Liters", "Gallons", 10, 2.642},
    {400, 10, "Liters to Pints", "Liters", "Pints", 10, 18.16},
    {400, 11, "Liters to Cu. Inches", "Liters", "Cu. Inches", 2, 122.04},
    {400, 12, "Cu. Inches to Liters", "Cu. Inches", "Liters", 100, 1.639},

    {500, 0, "Centigrade to Fahrenheit", "Centigrade", "Fahrenheit", 100, 212},
    {500, 1, "Fahrenheit to Centigrade", "Fahrenheit", "Centigrade", 212, 100},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Row;
// without it a failing row is printed as raw bytes.
void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.code << "/" << row.index << " " << row.listText;
}

class EveryType : public testing::TestWithParam<Row>
{
};

TEST_P(EveryType, TextsUnitsAndResult)
{
    const Row &row = GetParam();
    // List texts are numbered by code plus index: 200 and 5 give string 205, "Inches to
    // Centimeters".
    EXPECT_EQ(stringText(row.code + row.index), row.listText);

    const ConversionType *type = findType(row.code, row.index);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->code, row.code);
    EXPECT_EQ(type->index, row.index);
    EXPECT_EQ(type->sourceUnit, row.source);
    EXPECT_EQ(type->targetUnit, row.target);
    EXPECT_EQ(type->rule == Rule::Factor, row.code != 500);

    const auto result = evaluate(row.code, row.index, row.x);
    ASSERT_TRUE(result.has_value());
    // Within four units in the last place, since a product such as 10 * 0.3048 need not be the
    // double nearest to 3.048.
    EXPECT_DOUBLE_EQ(*result, row.expected);
    // Exact, unlike the check before it: evaluate by numbers and apply on the row found must come
    // to the same double.
    EXPECT_EQ(*result, apply(*type, row.x));
}

// Names each case after its key, such as Code200Index5. GoogleTest wants these suffixes unique and
// free of spaces and punctuation, which rules out the list texts.
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryType, testing::ValuesIn(rows),
                         [](const testing::TestParamInfo<Row> &info) {
                             return "Code" + std::to_string(info.param.code) + "Index"
                                    + std::to_string(info.param.index);
                         });

// 12 + 12 + 7 + 13 + 2 makes 46 on both sides. EveryType sees just what is in rows, so a type
// added to a group without a row here shows up as a difference in this sum.
TEST(Catalogue, RowCountMatchesGroups)
{
    int total = 0;
    for (const Group &group : groups())
        total += group.typeCount;
    EXPECT_EQ(total, static_cast<int>(std::size(rows)));
}

TEST(Catalogue, MissingRows)
{
    struct Missing
    {
        int code;
        int index;
    };
    // Besides indexes one past a group's end, these include keys that are valid as string numbers
    // but not as codes: 101 is the text of row 100/1 and 90 the name of a group.
    constexpr Missing missing[] = {
        {600, 0},
        {100, 12},
        {100, -1},
        {0, 0},
        {300, 7},
        {400, 13},
        {500, 2},
        {101, 0},
        {90, 0},
        {-100, 0},
        {200, -2147483647 - 1},
    };
    for (const auto [code, index] : missing) {
        SCOPED_TRACE(testing::Message() << code << ", " << index);
        EXPECT_EQ(findType(code, index), nullptr);
        EXPECT_EQ(evaluate(code, index, 1.0), std::nullopt);
    }
}

TEST(Temperature, FixedPoints)
{
    struct Point
    {
        int index;
        double x;
        double expected;
    };
    constexpr Point points[] = {
        {0, -40, -40}, {1, -40, -40}, {0, 0, 32},    {1, 32, 0},
        {0, 100, 212}, {1, 212, 100}, {0, 37, 98.6}, {1, -459.67, -273.15},
    };
    for (const Point &point : points) {
        SCOPED_TRACE(testing::Message() << point.index << ": " << point.x);
        EXPECT_DOUBLE_EQ(*evaluate(500, point.index, point.x), point.expected);
    }
}

// The formulas round after each step in a set order: C->F as x * (9/5) then + 32, F->C as
// (x - 32) then * (5/9). These inputs tell that order from x * 9 / 5, a fused multiply-add, and
// x * (5/9) - 32 * (5/9), which each land one unit in the last place away.
TEST(Temperature, RoundsStepByStep)
{
    // Compared bit for bit with hexadecimal literals, since EXPECT_DOUBLE_EQ allows four units in
    // the last place and would accept the results of the other orders too.
    EXPECT_EQ(*evaluate(500, 0, 0.68), 0x1.09cac083126eap+5);
    EXPECT_EQ(*evaluate(500, 0, 2.56), 0x1.24dd2f1a9fbe8p+5);
    EXPECT_EQ(*evaluate(500, 1, 0.02), -0x1.1c44444444445p+4);
    EXPECT_EQ(*evaluate(500, 1, 0.39), -0x1.18fa4fa4fa4fap+4);
}

TEST(StringTable, NumbersOutsideTheTableAreEmpty)
{
    // Many are neighbours of the runs in use: 89 and 95 around the group names 90 to 94, 99 and
    // 112 around the area texts 100 to 111, 307 and 413 just after the mass and volume texts.
    for (int number : {0, -1, 89, 95, 99, 112, 199, 212, 307, 413, 499, 502, 600, 2147483647})
        EXPECT_TRUE(stringText(number).empty()) << number;
}

} // namespace
} // namespace conversion
