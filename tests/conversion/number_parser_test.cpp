#include "conversion/number_parser.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <random>
#include <regex>
#include <string>
#include <string_view>

using namespace std::string_view_literals;

namespace conversion {
namespace {

enum class Outcome { Value, NotANumber, OutOfRange };

struct ParseCase
{
    std::string_view text;
    Outcome outcome;
    double value = 0.0;
};

constexpr ParseCase parseCases[] = {
    {"12", Outcome::Value, 12},
    {" 12 ", Outcome::Value, 12},
    {"\t12\t ", Outcome::Value, 12},
    {"-40", Outcome::Value, -40},
    {"+5", Outcome::Value, 5},
    {".5", Outcome::Value, 0.5},
    {"5.", Outcome::Value, 5},
    {"-.5", Outcome::Value, -0.5},
    {"+5.e2", Outcome::Value, 500},
    {"0.1", Outcome::Value, 0.1},
    {"0.3048", Outcome::Value, 0.3048},
    {"007", Outcome::Value, 7},
    {"1e3", Outcome::Value, 1000},
    {"1E-3", Outcome::Value, 0.001},
    {"1e+3", Outcome::Value, 1000},
    {"2.5e0", Outcome::Value, 2.5},
    {"1e308", Outcome::Value, 1e308},
    {"1.7976931348623158e308", Outcome::Value, DBL_MAX}, // rounds down to the largest double
    {"0.001e311", Outcome::Value, 1e308},
    {"4.9e-324", Outcome::Value, 0x1p-1074}, // the smallest denormal is kept, not flushed
    {"0e999999999999999999", Outcome::Value, 0},
    {"1e-400", Outcome::Value, 0},
    {"1000e-330", Outcome::Value, 0},
    {"1e-99999999999999999999", Outcome::Value, 0},
    {"1e400", Outcome::OutOfRange},
    {"-1e400", Outcome::OutOfRange},
    {"1.7976931348623159e308", Outcome::OutOfRange},
    {"0.01e311", Outcome::OutOfRange},
    {"1e99999999999999999999", Outcome::OutOfRange},

    {"", Outcome::NotANumber},
    {" ", Outcome::NotANumber},
    {"\t \t", Outcome::NotANumber},
    {".", Outcome::NotANumber},
    {"-", Outcome::NotANumber},
    {"+", Outcome::NotANumber},
    {"-.", Outcome::NotANumber},
    {"e5", Outcome::NotANumber},
    {".e5", Outcome::NotANumber},
    {"1e", Outcome::NotANumber},
    {"1e+", Outcome::NotANumber},
    {"1e5.0", Outcome::NotANumber},
    {"1.2.3", Outcome::NotANumber},
    {"1,000", Outcome::NotANumber},
    {"1,5", Outcome::NotANumber},
    {"1_000", Outcome::NotANumber},
    {"$5", Outcome::NotANumber},
    {"5%", Outcome::NotANumber},
    {"0x10", Outcome::NotANumber},
    {"0x1p3", Outcome::NotANumber},
    {"inf", Outcome::NotANumber},
    {"-inf", Outcome::NotANumber},
    {"infinity", Outcome::NotANumber},
    {"nan", Outcome::NotANumber},
    {"NaN", Outcome::NotANumber},
    {"1 2", Outcome::NotANumber},
    {"- 5", Outcome::NotANumber},
    {"+-5", Outcome::NotANumber},
    {"--5", Outcome::NotANumber},
    {"1e 5", Outcome::NotANumber},
    {"12abc", Outcome::NotANumber},
    {"\n12", Outcome::NotANumber},
    {"12\r", Outcome::NotANumber},
    {"\xd9\xa1\xd9\xa2", Outcome::NotANumber}, // Arabic-Indic digits one and two
    {"\xe2\x88\x92"
     "5",
     Outcome::NotANumber}, // U+2212 minus sign
    {"\xc2\xa0"
     "5",
     Outcome::NotANumber}, // no-break space is not a blank
    {"1\0"sv, Outcome::NotANumber},
    {"\0"sv, Outcome::NotANumber},
    {" 1\0 "sv, Outcome::NotANumber},
};

class ParseTable : public testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseTable, TestAndValueAgree)
{
    const ParseCase &c = GetParam();
    const ParseResult result = parseNumber(c.text);
    EXPECT_EQ(isNumeric(c.text), c.outcome != Outcome::NotANumber);
    EXPECT_EQ(toDouble(c.text), result.value);
    switch (c.outcome) {
    case Outcome::Value:
        ASSERT_TRUE(result.value.has_value());
        EXPECT_EQ(*result.value, c.value);
        break;
    case Outcome::NotANumber:
        EXPECT_FALSE(result.value.has_value());
        EXPECT_EQ(result.error, ParseError::NotANumber);
        break;
    case Outcome::OutOfRange:
        EXPECT_FALSE(result.value.has_value());
        EXPECT_EQ(result.error, ParseError::OutOfRange);
        break;
    }
}

// The text in quotes, bytes other than printable ASCII as \xNN.
std::string printable(std::string_view text)
{
    constexpr char hex[] = "0123456789abcdef";
    std::string shown = "\"";
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            shown += static_cast<char>(c);
        } else {
            const char escape[] = {'\\', 'x', hex[c >> 4], hex[c & 0xf]};
            shown.append(escape, sizeof escape);
        }
    }
    return shown += '"';
}

void PrintTo(const ParseCase &c, std::ostream *out)
{
    *out << printable(c.text);
}

INSTANTIATE_TEST_SUITE_P(Parser, ParseTable, testing::ValuesIn(parseCases));

TEST(Parser, SignOfZeroAndUnderflowIsKept)
{
    for (std::string_view text : {"-0"sv, "-0.0"sv, "-1e-400"sv, "-0e5"sv}) {
        const auto value = toDouble(text);
        ASSERT_TRUE(value.has_value()) << text;
        EXPECT_EQ(*value, 0.0) << text;
        EXPECT_TRUE(std::signbit(*value)) << text;
    }
    EXPECT_FALSE(std::signbit(*toDouble("1e-400")));
}

TEST(Parser, LongMantissas)
{
    // Hundreds of digits: the order of magnitude, not the digit count, decides the range.
    const std::string zeros(400, '0');
    EXPECT_EQ(toDouble("1" + zeros), std::nullopt);
    EXPECT_EQ(parseNumber("1" + zeros).error, ParseError::OutOfRange);
    EXPECT_EQ(toDouble("1" + zeros + "e-400"), 1.0);
    EXPECT_EQ(toDouble("0." + zeros + "1"), 0.0);
    EXPECT_EQ(toDouble("0." + zeros + "1e401"), 1.0);
    EXPECT_EQ(toDouble(zeros + "12.5" + zeros), 12.5);
}

TEST(Parser, TrimBlanksTakesSpacesAndTabsOnly)
{
    struct TrimCase
    {
        std::string_view text;
        std::string_view trimmed;
    };
    constexpr TrimCase cases[] = {
        {"", ""},           {" ", ""},          {" \t ", ""},         {"12", "12"},
        {"  12 ", "12"},    {"\t1 2\t", "1 2"}, {"\n12\n", "\n12\n"}, {"\v12", "\v12"},
        {" \0 "sv, "\0"sv},
    };
    for (const TrimCase &c : cases)
        EXPECT_EQ(trimBlanks(c.text), c.trimmed) << printable(c.text);
}

// The grammar written a second way, as a regular expression, to check the scanner against.
const std::regex &numberGrammar()
{
    static const std::regex grammar(
        R"([ \t]*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?[ \t]*)");
    return grammar;
}

// Random short texts drawn mostly from the characters of the grammar so that many are numbers
// and many miss by one character. Checks the scanner against the regular expression, the value
// against strtod (this test runs in the "C" locale), and the invariants between the functions.
TEST(Parser, RandomTextsAgreeWithReference)
{
    constexpr std::string_view alphabet = "0123456789+-.eE \t";
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> length(0, 12);
    std::uniform_int_distribution<int> pick(0, 99);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::uniform_int_distribution<std::size_t> fromAlphabet(0, alphabet.size() - 1);

    int numbers = 0;
    for (int round = 0; round < 50000; ++round) {
        std::string text;
        for (int n = length(random); n > 0; --n) {
            text += pick(random) < 90 ? alphabet[fromAlphabet(random)]
                                      : static_cast<char>(anyByte(random));
        }
        SCOPED_TRACE(printable(text));

        const bool numeric = isNumeric(text);
        ASSERT_EQ(numeric, std::regex_match(text.begin(), text.end(), numberGrammar()));
        const ParseResult result = parseNumber(text);
        if (!numeric) {
            ASSERT_FALSE(result.value.has_value());
            ASSERT_EQ(result.error, ParseError::NotANumber);
            continue;
        }
        ++numbers;
        const std::string trimmed(trimBlanks(text));
        errno = 0;
        const double reference = std::strtod(trimmed.c_str(), nullptr);
        if (errno == ERANGE && std::isinf(reference)) {
            ASSERT_FALSE(result.value.has_value());
            ASSERT_EQ(result.error, ParseError::OutOfRange);
        } else {
            ASSERT_TRUE(result.value.has_value());
            ASSERT_TRUE(std::isfinite(*result.value));
            ASSERT_EQ(*result.value, reference);
            ASSERT_EQ(std::signbit(*result.value), std::signbit(reference));
        }
    }
    // Not a check of the parser: makes sure the generator still produces numbers at all.
    EXPECT_GT(numbers, 1000);
}

// The same texts with a decimal comma: where the user writes "1,5", the comma is a point besides
// ".", and a text with two point characters (digit groups) is still no number. Under '.' the
// comma is never a point; any other separator handed in changes nothing.
struct CommaCase
{
    std::string_view text;
    std::optional<double> withComma; // the value under ','; nullopt: not numeric
    std::optional<double> withPoint; // under '.'
};

constexpr CommaCase commaCases[] = {
    {"1,5", 1.5, std::nullopt},
    {"1.5", 1.5, 1.5},
    {" -0,25\t", -0.25, std::nullopt},
    {",5", 0.5, std::nullopt},
    {"5,", 5, std::nullopt},
    {"+2,5e3", 2500, std::nullopt},
    {"1,5E-1", 0.15, std::nullopt},
    {",", std::nullopt, std::nullopt},
    {"-,", std::nullopt, std::nullopt},
    {",e5", std::nullopt, std::nullopt},
    {"1,,5", std::nullopt, std::nullopt},
    {"1,5,", std::nullopt, std::nullopt},
    {"1.234,5", std::nullopt, std::nullopt},
    {"1,234.5", std::nullopt, std::nullopt},
    {"1.5,", std::nullopt, std::nullopt},
    {"1 000", std::nullopt, std::nullopt},
    {"1e5,0", std::nullopt, std::nullopt},
    {"1,5e", std::nullopt, std::nullopt},
};

TEST(Parser, DecimalCommaIsAPointBesidesThePoint)
{
    for (const CommaCase &c : commaCases) {
        SCOPED_TRACE(printable(c.text));
        EXPECT_EQ(isNumeric(c.text, ','), c.withComma.has_value());
        EXPECT_EQ(toDouble(c.text, ','), c.withComma);
        EXPECT_EQ(isNumeric(c.text, '.'), c.withPoint.has_value());
        EXPECT_EQ(toDouble(c.text, '.'), c.withPoint);
        for (char other : {'\'', ' ', '0', 'e', '\0'}) {
            EXPECT_EQ(isNumeric(c.text, other), c.withPoint.has_value()) << int(other);
            EXPECT_EQ(toDouble(c.text, other), c.withPoint) << int(other);
        }
    }
    EXPECT_EQ(parseNumber("1,5e400", ',').error, ParseError::OutOfRange);
    EXPECT_EQ(toDouble("1,5e-400", ','), 0.0);
}

// Every text of the table above reads the same under ',' once the comma is out of it.
TEST(Parser, DecimalCommaChangesNothingForPointTexts)
{
    for (const ParseCase &c : parseCases) {
        if (c.text.find(',') != std::string_view::npos)
            continue;
        SCOPED_TRACE(printable(c.text));
        EXPECT_EQ(isNumeric(c.text, ','), isNumeric(c.text));
        EXPECT_EQ(toDouble(c.text, ','), toDouble(c.text));
        EXPECT_EQ(parseNumber(c.text, ',').error, parseNumber(c.text).error);
    }
}

} // namespace
} // namespace conversion
