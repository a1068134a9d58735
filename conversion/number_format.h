#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace conversion {

// A number pattern of up to three sections, "positive;negative;zero".
//
// The positive and negative sections are made of digit placeholders and at most one '.':
// '#' writes a digit only where the value has one, '0' always writes one (leading or trailing
// zero). The count of placeholders after the point is how many decimals are kept; decimals past
// the last '0' are dropped when they are zeros. The integer part is written in full however many
// placeholders it has, without grouping and never with an exponent, and the point is written
// whenever the section has one, also when no decimals follow it ("10.").
//
// Rounding is half away from zero on the value's shortest round-trip decimal form, which is the
// form the user reads, so 2.675 keeps two decimals as 2.68 although the double is a bit less.
//
// An empty or missing negative section writes a negative value as "-" and the positive section;
// a given one writes its magnitude by that section, no sign added. A value that is zero once
// rounded, whatever its sign, is written as the zero section's text taken literally; with an
// empty or missing zero section it goes through the positive section.
//
// A pattern is read once into a NumberPattern, which the writer then follows for every value;
// the program's own patterns are read while compiling.
struct NumberPattern
{
    struct Section
    {
        std::int64_t minIntegerDigits = 0;
        std::int64_t minDecimals = 0;
        std::int64_t maxDecimals = 0;
        bool point = false;
    };

    Section positive;
    Section negative;
    bool hasNegative = false; // a negative section of its own, not the minus and the positive one
    bool hasZero = false;
    std::string_view zero; // a piece of the text the pattern was read from
};

// The pattern in text; nullopt for a malformed one (more than three sections, an empty positive
// section, a section without placeholders, another character, a second point). The result
// refers to the text, which must outlive it.
constexpr std::optional<NumberPattern> parsePattern(std::string_view text);

// The value written by the pattern; nullopt for NaN or an infinity.
std::optional<std::string> formatNumber(double value, const NumberPattern &pattern);

// A number as the window writes it (".3048", "212.", "-.5", "0") in the form that scripts,
// spreadsheets and people who never opened the window read: a zero in front of a lone point, no
// point without decimals after it, and `point` as the decimal separator: "0.3048", "212",
// "-0.5". The digits stay the window's.
std::string readerNumber(std::string_view windowText, std::string_view point = ".");

// Whether a number's text is one or minus one as a whole number ("1", "-1", "+01"), so that the
// unit after it reads in the singular ("1 Foot"); "1.0" and "1,5" are not.
bool readsAsOne(std::string_view number);

namespace detail {

// Reads a section from `at` up to the next ';' or the end and returns where it stopped; nullopt
// for a character outside the section grammar, a second point, or a section without
// placeholders that is not empty.
constexpr std::optional<std::size_t> parseSection(std::string_view text, std::size_t at,
                                                  NumberPattern::Section &section)
{
    const std::size_t start = at;
    std::int64_t integerPlaceholders = 0;
    std::int64_t firstIntegerZero = -1;
    std::int64_t decimals = 0;
    std::int64_t minDecimals = 0;
    bool point = false;
    for (; at != text.size() && text[at] != ';'; ++at) {
        const char c = text[at];
        if (c == '#' || c == '0') {
            decimals += point;
            integerPlaceholders += !point;
            if (c == '0') {
                if (point)
                    minDecimals = decimals;
                else if (firstIntegerZero < 0)
                    firstIntegerZero = integerPlaceholders - 1;
            }
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (integerPlaceholders + decimals == 0 && at != start)
        return std::nullopt;
    section.minIntegerDigits = firstIntegerZero < 0 ? 0 : integerPlaceholders - firstIntegerZero;
    section.minDecimals = minDecimals;
    section.maxDecimals = decimals;
    section.point = point;
    return at;
}

} // namespace detail

constexpr std::optional<NumberPattern> parsePattern(std::string_view text)
{
    NumberPattern pattern;
    const std::optional<std::size_t> positiveEnd = detail::parseSection(text, 0, pattern.positive);
    if (!positiveEnd || *positiveEnd == 0)
        return std::nullopt;
    if (*positiveEnd == text.size())
        return pattern;

    const std::size_t negativeStart = *positiveEnd + 1;
    const std::optional<std::size_t> negativeEnd = detail::parseSection(text, negativeStart,
                                                                        pattern.negative);
    if (!negativeEnd)
        return std::nullopt;
    pattern.hasNegative = *negativeEnd != negativeStart;
    if (*negativeEnd == text.size())
        return pattern;

    pattern.zero = text.substr(*negativeEnd + 1);
    if (pattern.zero.find(';') != std::string_view::npos)
        return std::nullopt;
    pattern.hasZero = !pattern.zero.empty();
    return pattern;
}

} // namespace conversion
