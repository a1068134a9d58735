#include "conversion/number_parser.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

namespace conversion {

namespace {

constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A text that matched the grammar, split where from_chars and the range check need it.
struct Scanned
{
    bool matched = false;
    bool negative = false;
    std::string_view number; // sign dropped, up to the end of the exponent
    std::string_view integer; // mantissa digits before the point
    std::string_view fraction; // mantissa digits after the point
    std::string_view exponent; // exponent with its sign, without the 'e'
    bool comma = false; // the point is a decimal comma
};

constexpr bool isPoint(char c, char decimal)
{
    return c == '.' || (c == ',' && decimal == ',');
}

// Walks the text once and refuses as soon as a character falls outside the grammar, so
// from_chars never sees the forms it would take on its own ("inf", "nan", ...).
Scanned scan(std::string_view text, char decimal)
{
    Scanned result;
    const std::string_view trimmed = trimBlanks(text);
    const char *const end = trimmed.data() + trimmed.size();
    const char *p = trimmed.data();

    if (p != end && (*p == '+' || *p == '-')) {
        result.negative = *p == '-';
        ++p;
    }
    const char *const numberStart = p;

    const char *const integerStart = p;
    while (p != end && isDigit(*p))
        ++p;
    result.integer = {integerStart, static_cast<std::size_t>(p - integerStart)};

    if (p != end && isPoint(*p, decimal)) {
        result.comma = *p == ',';
        ++p;
        const char *const fractionStart = p;
        while (p != end && isDigit(*p))
            ++p;
        result.fraction = {fractionStart, static_cast<std::size_t>(p - fractionStart)};
    }
    if (result.integer.empty() && result.fraction.empty())
        return result;

    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        const char *const exponentStart = p;
        if (p != end && (*p == '+' || *p == '-'))
            ++p;
        const char *const exponentDigits = p;
        while (p != end && isDigit(*p))
            ++p;
        if (p == exponentDigits)
            return result;
        result.exponent = {exponentStart, static_cast<std::size_t>(p - exponentStart)};
    }
    if (p != end)
        return result;

    result.number = {numberStart, static_cast<std::size_t>(end - numberStart)};
    result.matched = true;
    return result;
}

// from_chars reports overflow and underflow alike. They are told apart by the decimal order of
// the leading significant digit: an out-of-range value of order >= 0 can only be too big.
// Only reached on that rare path, so it may look at the digits again.
bool isOverflow(const Scanned &scanned)
{
    constexpr std::int64_t limit = 1'000'000'000; // far beyond any double, safe from wrapping
    std::int64_t exponent = 0;
    std::string_view digits = scanned.exponent;
    const bool negativeExponent = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    for (char c : digits) {
        exponent = exponent * 10 + (c - '0');
        if (exponent > limit) {
            exponent = limit;
            break;
        }
    }
    if (negativeExponent)
        exponent = -exponent;

    std::string_view integer = scanned.integer;
    while (!integer.empty() && integer.front() == '0')
        integer.remove_prefix(1);
    if (!integer.empty()) {
        const auto integerDigits = static_cast<std::int64_t>(
            integer.size() < static_cast<std::size_t>(limit) ? integer.size() : limit);
        return integerDigits - 1 + exponent >= 0;
    }
    const std::size_t leadingZeros = scanned.fraction.find_first_not_of('0');
    if (leadingZeros == std::string_view::npos)
        return false; // zero never leaves the range
    const auto zeros = static_cast<std::int64_t>(
        leadingZeros < static_cast<std::size_t>(limit) ? leadingZeros : limit);
    return exponent - zeros - 1 >= 0;
}

} // namespace

std::string_view trimBlanks(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

bool isNumeric(std::string_view text, char decimal)
{
    return scan(text, decimal).matched;
}

ParseResult parseNumber(std::string_view text, char decimal)
{
    const Scanned scanned = scan(text, decimal);
    if (!scanned.matched)
        return {std::nullopt, ParseError::NotANumber};

    // from_chars reads a point only; a decimal comma is read from a copy with the point put in.
    std::string withPoint;
    std::string_view number = scanned.number;
    if (scanned.comma) {
        withPoint.assign(number);
        withPoint[scanned.integer.size()] = '.';
        number = withPoint;
    }
    double magnitude = 0.0;
    const char *const first = number.data();
    const char *const last = first + number.size();
    const auto [ptr, ec] = std::from_chars(first, last, magnitude, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        if (isOverflow(scanned))
            return {std::nullopt, ParseError::OutOfRange};
        magnitude = 0.0;
    } else if (ec != std::errc{} || ptr != last) {
        // The scanner and from_chars disagree about a text; refuse it rather than guess.
        return {std::nullopt, ParseError::NotANumber};
    }
    ParseResult result;
    result.value = scanned.negative ? -magnitude : magnitude;
    return result;
}

std::optional<double> toDouble(std::string_view text, char decimal)
{
    return parseNumber(text, decimal).value;
}

} // namespace conversion
