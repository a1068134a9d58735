/*
 * Tests how results are written as text and how that text is respelled for other readers.
 * formatNumber is held to hand-written tables first, then to referenceFormat, a plain string
 * version of the same rounding, over a large set of generated values. Further tables feed it
 * patterns beyond the six in kPrecisions, including ones it must refuse. The last tests cover
 * readerNumber, which turns the window's text into a form that neither starts nor ends with a bare
 * separator, and readsAsOne.
 */
#include "conversion/number_format.h"
#include "conversion/precision.h"
#include "tests/support/conversion_lookups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace conversion {
namespace {

// The patterns the program offers, two to seven decimals, as the precision table holds them.
const NumberPattern &patternWithDecimals(int decimals)
{
    // Two decimals are entry 0 and seven entry 5. A smaller count would turn negative and wrap to
    // a huge index in the cast, so callers stay within 2 to 7.
    return kPrecisions[static_cast<std::size_t>(decimals - 2)].format;
}

struct DecimalsCase
{
    double value;
    int decimals;
    const char *expected;
};

// Zeros at the end are dropped after rounding, yet the point stays: 1.0000488 to four decimals is
// 1.0000, written "1.", and 0.3048 to two is .30, written ".3".
constexpr DecimalsCase decimalsCases[] = {
    {3.048, 2, "3.05"},
    {3.048, 3, "3.048"},
    {3.048, 4, "3.048"},
    {3.048, 7, "3.048"},
    {0.3048, 2, ".3"},
    {0.3048, 3, ".305"},
    {0.3048, 4, ".3048"},
    {0.3048, 7, ".3048"},
    {1234567.891, 2, "1234567.89"},
    {1234567.891, 4, "1234567.891"},
    {1234567.891, 7, "1234567.891"},
    {0.1524, 2, ".15"},
    {3.281, 2, "3.28"},
    {3.10, 2, "3.1"},
    {1.5, 7, "1.5"},
    {999999999, 2, "999999999."},
    {0.1 + 0.2, 7, ".3"},
    {1.0000488, 7, "1.0000488"},
    {1.0000488, 6, "1.000049"},
    {1.0000488, 5, "1.00005"},
    {1.0000488, 4, "1."},

    // Rounding is half away from zero on the digits the user reads, not on the binary value.
    {2.675, 2, "2.68"},
    {1.005, 2, "1.01"},
    {0.125, 2, ".13"},
    {0.445, 2, ".45"},
    {-2.675, 2, "-2.68"},
    {-0.125, 2, "-.13"},
    {0.00005, 4, ".0001"},
    {0.0000005, 6, ".000001"},
    {0.00000005, 7, ".0000001"},
    {0.004999, 2, "0"},
    {0.00004999, 4, "0"},
    {0.000000049, 7, "0"},
    {2.675, 3, "2.675"},

    // A carry through nines reaches the integer part, or a new leading digit.
    {0.9999, 2, "1."},
    {0.9999, 4, ".9999"},
    {0.99995, 4, "1."},
    {2.999996, 4, "3."},
    {9.995, 2, "10."},
    {99.99999995, 7, "100."},
    {-99.999, 2, "-100."},
    {0.995, 2, "1."},

    // Values that round to nothing are zero, whatever their sign.
    {0.00001, 4, "0"},
    {-0.00001, 4, "0"},
    {-0.004, 2, "0"},
    {5e-324, 7, "0"},
    {-5e-324, 2, "0"},
    {-0.00001, 7, "-.00001"},
    {1e-7, 7, ".0000001"},

    // The integer part in full, never an exponent.
    {1e20, 2, "100000000000000000000."},
    {1.2345678901234568e20, 7, "123456789012345680000."},
    {1e15 + 0.5, 2, "1000000000000000.5"},
    {4503599627370497.0, 2, "4503599627370497."},
};

void PrintTo(const DecimalsCase &c, std::ostream *out)
{
    *out << c.value << " with " << c.decimals << " decimals";
}

class DecimalsTable : public testing::TestWithParam<DecimalsCase>
{
};

TEST_P(DecimalsTable, Writes)
{
    const DecimalsCase &c = GetParam();
    EXPECT_EQ(formatNumber(c.value, patternWithDecimals(c.decimals)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Formatter, DecimalsTable, testing::ValuesIn(decimalsCases));

// The same answer under each of the six patterns.
TEST(Formatter, SameUnderEveryPattern)
{
    struct Case
    {
        double value;
        const char *expected;
    };
    constexpr Case cases[] = {
        {10, "10."}, {-40, "-40."},     {-0.25, "-.25"}, {0, "0"},
        {-0.0, "0"}, {32, "32."},       {100, "100."},   {0.5, ".5"},
        {-1, "-1."}, {1e6, "1000000."}, {0.01, ".01"},   {-12.75, "-12.75"},
    };
    for (int decimals = 2; decimals <= 7; ++decimals) {
        for (const Case &c : cases) {
            EXPECT_EQ(formatNumber(c.value, patternWithDecimals(decimals)), c.expected)
                << c.value << " with " << decimals << " decimals";
        }
    }
}

// The rule for the program's patterns written out plainly on strings: the shortest round-trip
// digits spread out in fixed notation, rounded half away from zero on those digits, zeros
// dropped, and "0" for nothing left.
std::string referenceFormat(double value, int decimals)
{
    // The shortest scientific form has at most 17 digits, a point and an exponent such as e-324,
    // well within 64 characters. fabs leaves out the sign, which is put back at the end.
    char buffer[64];
    const char *end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific)
                          .ptr;
    const std::string text(buffer, static_cast<std::size_t>(end - buffer));
    std::string mantissa = text.substr(0, text.find('e'));
    std::erase(mantissa, '.');
    const int exponent = std::stoi(text.substr(text.find('e') + 1));
    std::string digits; // before the point
    std::string fraction;
    if (exponent >= 0) {
        // 1234.5 arrives as 1.2345e+03, so mantissa is 12345 and exponent 3, which puts four
        // digits before the point: 1234 and 5. A short mantissa is padded first, so 1e20 gets its
        // 20 zeros.
        mantissa.resize(std::max(mantissa.size(), static_cast<std::size_t>(exponent) + 1), '0');
        digits = mantissa.substr(0, static_cast<std::size_t>(exponent) + 1);
        fraction = mantissa.substr(static_cast<std::size_t>(exponent) + 1);
    } else {
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    }
    const auto kept = static_cast<std::size_t>(decimals);
    // Leaves at least one digit after the kept ones, because fraction[kept] is read below.
    fraction.resize(std::max(fraction.size(), kept + 1), '0');
    // Integer part and kept decimals become one string, so a carry passes the point like any other
    // position.
    digits += fraction.substr(0, kept);
    // The first dropped digit decides alone: 2.675 to two decimals is 267 with a 5 behind it,
    // hence 268. With the sign set aside, rounding up is rounding away from zero.
    if (fraction[kept] >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        // Reached with i at 0 when the digits were all nines: 9.995 to two decimals has turned 999
        // into 000, and the new 1 makes it 1000, later split into 10 and 00.
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    std::string integer = digits.substr(0, digits.size() - kept);
    fraction = digits.substr(digits.size() - kept);
    // With nothing but zeros the search gives npos and the whole part is erased; in the next line
    // npos + 1 wraps to 0 with the same effect.
    integer.erase(0, integer.find_first_not_of('0'));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    // Comes before the sign is added, so -0.004 to two decimals is "0" and not "-0".
    if (integer.empty() && fraction.empty())
        return "0";
    return (std::signbit(value) ? "-" : "") + integer + "." + fraction;
}

TEST(Formatter, AgreesWithPlainRounding)
{
    std::mt19937_64 random(7031);
    std::vector<double> values;
    // Typed-looking numbers through every factor, as the program produces them.
    std::uniform_int_distribution<int> mantissa(0, 999999);
    std::uniform_int_distribution<int> scale(0, 6);
    for (int i = 0; i < 3000; ++i) {
        const double typed = mantissa(random) / std::pow(10.0, scale(random));
        for (const double factor : {0.3048, 3.281, 645.2, 0.0005787, 31.1035, 1.609, 0.01639})
            values.push_back((i % 2 ? -typed : typed) * factor);
    }
    // Decimal halves and near-halves at every number of decimals, where rounding is decided.
    std::uniform_int_distribution<int> whole(0, 99999);
    std::uniform_int_distribution<int> digit(0, 9);
    for (int i = 0; i < 3000; ++i) {
        std::string text = std::to_string(whole(random) >> (i % 17)) + ".";
        // Two to seven decimals, the last one forced to 9 when i is divisible by 3, so that
        // rounding up there has to carry.
        for (int decimals = 2 + i % 6; decimals > 0; --decimals)
            text += static_cast<char>('0' + (decimals == 1 && i % 3 == 0 ? 9 : digit(random)));
        // The tail sits right after the last of those decimals. 12.34 with 4999999 must stay 12.34
        // at two decimals; rounding in two stages would first make it 12.345 and then 12.35.
        for (const char *tail : {"5", "4", "6", "49", "51", "4999999", "5000001"}) {
            const std::string near = text + tail;
            double value = 0;
            std::from_chars(near.data(), near.data() + near.size(), value);
            values.push_back(value);
        }
    }
    // Any magnitude, from bit patterns.
    for (int i = 0; i < 20000; ++i) {
        // Random bits reach both signs, subnormals and huge exponents. Infinities and NaNs are
        // left out, as referenceFormat can only split the text of a finite number.
        const double value = std::bit_cast<double>(random());
        if (std::isfinite(value))
            values.push_back(value);
    }
    std::uniform_real_distribution<double> exponent(-9.0, 22.0);
    for (int i = 0; i < 20000; ++i)
        values.push_back(std::pow(10.0, exponent(random)));

    for (int decimals = 2; decimals <= 7; ++decimals) {
        const NumberPattern &pattern = patternWithDecimals(decimals);
        for (double value : values) {
            ASSERT_EQ(formatNumber(value, pattern), referenceFormat(value, decimals))
                << std::hexfloat << value << std::defaultfloat << " (" << value << ") with "
                << decimals << " decimals";
        }
    }
}

TEST(Formatter, LargestDoubles)
{
    // The 17 shortest round-trip digits and 292 zeros make 309 digits, and the point makes 310.
    // Zeros fill the rest, not the further digits of the exact binary value.
    const std::string digits = "17976931348623157" + std::string(292, '0') + ".";
    ASSERT_EQ(digits.size(), 310u);
    for (int decimals = 2; decimals <= 7; ++decimals) {
        EXPECT_EQ(formatNumber(DBL_MAX, patternWithDecimals(decimals)), digits);
        EXPECT_EQ(formatNumber(-DBL_MAX, patternWithDecimals(decimals)), "-" + digits);
    }
}

TEST(Formatter, NotFiniteCannotBeWritten)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double values[] = {inf, -inf, std::numeric_limits<double>::quiet_NaN(),
                             -std::numeric_limits<double>::quiet_NaN(), 1e308 * 645.2};
    for (int decimals = 2; decimals <= 7; ++decimals) {
        for (double value : values)
            EXPECT_EQ(formatNumber(value, patternWithDecimals(decimals)), std::nullopt) << value;
    }
}

// Patterns beyond the six: '0' placeholders, a negative section of its own, other zero texts.
TEST(Formatter, OtherPatterns)
{
    struct Case
    {
        double value;
        const char *pattern;
        const char *expected;
    };
    // Sections stand for positive, negative and zero; an empty one falls back to the first. A
    // filled negative section adds no minus, so -3.14159 under #.##;0.000 is 3.142, while -2 under
    // #.##; falls back and keeps its sign. Zero is decided after rounding: -0.0001 ends as nil. A
    // 0 writes its place even when nothing is there, as in 12.50.
    constexpr Case cases[] = {
        {3.1, "0.00", "3.10"},
        {0.5, "0.##", "0.5"},
        {0, "0.##", "0."},
        {0, "0.00", "0.00"},
        {0, "#.##", "."},
        {0.001, "#.##", "."},
        {-0.001, "#.##", "."},
        {0, "#.##;;zero", "zero"},
        {0, "#.##;;", "."},
        {0, "#.##;", "."},
        {-2, "#.##;", "-2."},
        {5, "000", "005"},
        {1234, "0", "1234"},
        {2.5, "#", "3"},
        {-2.5, "#", "-3"},
        {0.4, "#", ""},
        {12.5, "#.", "13."},
        {12.5, "#.#0#", "12.50"},
        {12.125, "#.#0#", "12.125"},
        {1.25, "#0.0#", "1.25"},
        {0.5, "00.0", "00.5"},
        {-3.14159, "#.##;0.000", "3.142"},
        {-3.14159, "#.##;0.000;0", "3.142"},
        {-0.0001, "#.##;0.000;nil", "nil"},
        {3.14159, "#.##;0.000", "3.14"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatNumber(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

TEST(Formatter, MalformedPatterns)
{
    // Each is tried with 1.5 and 0, because a bad section spoils the whole pattern even if the
    // value would not use it: #.##;x;0 is refused for a positive number.
    for (const char *pattern :
         {"", ";;0", ";", ".", ".;;0", "#.#.#", "#,###.##", "#.##;;0;", "#.##;;0;0", "abc",
          "#.##;x;0", "#.##e+0", "#.## ", "$#.##", "#.##;.;0"}) {
        EXPECT_EQ(formatNumber(1.5, pattern), std::nullopt) << pattern;
        EXPECT_EQ(formatNumber(0, pattern), std::nullopt) << pattern;
    }
}

} // namespace
} // namespace conversion

namespace conversion {
namespace {

// point is text rather than a char because a separator may take several bytes, as U+066B does in
// UTF-8.
struct ReaderCase
{
    std::string_view window;
    std::string_view point;
    std::string_view reader;
};

// The window's spelling of every kind of result, and what scripts and other readers get.
constexpr ReaderCase readerCases[] = {
    {".3048", ".", "0.3048"},
    {"212.", ".", "212"},
    {"-.5", ".", "-0.5"},
    {"-40.", ".", "-40"},
    {"0", ".", "0"},
    {"3.048", ".", "3.048"},
    {"1234567.891", ".", "1234567.891"},
    {".4572", ",", "0,4572"},
    {"-.25", ",", "-0,25"},
    {"10.", ",", "10"},
    {"32.81", ",", "32,81"},
    {".5", "\u066b", "0\u066b5"},
    {"+.5", ".", "+0.5"},
    {"7", ",", "7"},
};

TEST(ReaderNumber, WindowSpellingToWhatReadersTake)
{
    for (const ReaderCase &c : readerCases) {
        SCOPED_TRACE(std::string(c.window) + " with " + std::string(c.point));
        // A missing 0 goes in after any sign, a trailing point goes out, and a point between
        // digits is swapped for the separator: ".4572" with a comma gives "0,4572".
        EXPECT_EQ(readerNumber(c.window, c.point), c.reader);
    }
}

// Every result the window writes reads back as the same number from the reader's form.
TEST(ReaderNumber, ReadsBackAsTheWindowsNumber)
{
    for (const Precision &precision : kPrecisions) {
        for (double value : {0.0, 0.3048, -0.5, 212.0, 1e-9, -40.0, 123456.789, 0.99999999}) {
            const std::string window = *formatNumber(value, precision.format);
            const std::string reader = readerNumber(window);
            SCOPED_TRACE(window);
            EXPECT_NE(reader.front(), '.');
            EXPECT_NE(reader.back(), '.');
            EXPECT_EQ(reader.find("-."), std::string::npos);
            // Compares the two texts, not the original value: 0.99999999 is rounded to "1." under
            // each pattern and reads back as 1.
            EXPECT_EQ(std::stod(reader), std::stod(window == "0" ? "0" : window));
        }
    }
}

TEST(ReaderNumber, OneReadsInTheSingular)
{
    // The spelling counts, not the value: a sign and a leading zero are allowed, but 1.0 and 1e0
    // are refused though they equal one.
    for (std::string_view one : {"1", "-1", "+1", "01"})
        EXPECT_TRUE(readsAsOne(one)) << one;
    for (std::string_view other : {"1.0", "1,5", "10", "0", "", "-", "11", "1e0", "0.1", "2"})
        EXPECT_FALSE(readsAsOne(other)) << other;
}

} // namespace
} // namespace conversion
