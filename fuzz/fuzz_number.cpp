// The number parser and the number writer on arbitrary bytes.
//
// The text is checked against the grammar written out a second time and its value against the
// C library's correctly rounded strtod, once with the point alone and once with the decimal
// comma besides it; a text without a comma reads the same both ways. Every value (the parsed
// one, and the input's first eight bytes taken as a double) is written with each of the
// precision menu's patterns: the text must be the value's shortest form rounded by hand, and
// read back as a number close to the value.

#include "check.h"

#include "conversion/number_format.h"
#include "conversion/number_parser.h"
#include "conversion/precision.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using conversion::formatNumber;
using conversion::isNumeric;
using conversion::ParseError;
using conversion::parseNumber;
using conversion::ParseResult;
using conversion::toDouble;
using conversion::trimBlanks;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// [blanks] [+|-] digits [point digits] [(e|E) [+|-] digits] [blanks], at least one mantissa
// digit; the point is '.', or ',' too when that is the decimal separator.
bool matchesGrammar(std::string_view text, char decimal)
{
    std::size_t i = 0;
    std::size_t n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    while (n > i && isBlank(text[n - 1]))
        --n;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t mantissaDigits = 0;
    for (; i < n && isDigit(text[i]); ++i)
        ++mantissaDigits;
    if (i < n && (text[i] == '.' || (decimal == ',' && text[i] == ','))) {
        for (++i; i < n && isDigit(text[i]); ++i)
            ++mantissaDigits;
    }
    if (mantissaDigits == 0)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t exponentDigits = 0;
        for (; i < n && isDigit(text[i]); ++i)
            ++exponentDigits;
        if (exponentDigits == 0)
            return false;
    }
    return i == n;
}

bool sameDouble(double a, double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

void checkTrim(std::string_view text)
{
    const std::string_view trimmed = trimBlanks(text);
    // A piece of the text itself, with only blanks cut off either side.
    FUZZ_CHECK(trimmed.data() >= text.data()
               && trimmed.data() + trimmed.size() <= text.data() + text.size());
    for (const char *p = text.data(); p != trimmed.data(); ++p)
        FUZZ_CHECK(isBlank(*p));
    for (const char *p = trimmed.data() + trimmed.size(); p != text.data() + text.size(); ++p)
        FUZZ_CHECK(isBlank(*p));
    FUZZ_CHECK(trimmed.empty() || (!isBlank(trimmed.front()) && !isBlank(trimmed.back())));
    FUZZ_CHECK(trimBlanks(trimmed) == trimmed);
}

// Checks the parser on the text and returns the value it gives, if any.
ParseResult checkParse(std::string_view text, char decimal)
{
    const bool numeric = isNumeric(text, decimal);
    FUZZ_CHECK(numeric == matchesGrammar(text, decimal));

    const ParseResult result = parseNumber(text, decimal);
    const std::optional<double> plain = toDouble(text, decimal);
    FUZZ_CHECK(plain.has_value() == result.value.has_value());
    if (plain)
        FUZZ_CHECK(sameDouble(*plain, *result.value));

    // Blanks around never change the answer.
    const std::string_view trimmed = trimBlanks(text);
    FUZZ_CHECK(isNumeric(trimmed, decimal) == numeric);
    const ParseResult trimmedResult = parseNumber(trimmed, decimal);
    FUZZ_CHECK(trimmedResult.value.has_value() == result.value.has_value());
    if (result.value)
        FUZZ_CHECK(sameDouble(*trimmedResult.value, *result.value));
    else
        FUZZ_CHECK(trimmedResult.error == result.error);

    if (!numeric) {
        FUZZ_CHECK(!result.value);
        FUZZ_CHECK(result.error == ParseError::NotANumber);
        return result;
    }

    // The grammar is a part of what strtod reads, so strtod takes the whole text; in the C
    // locale (the fuzzer never sets another) its decimal point is '.', which takes the place of
    // a decimal comma (the only comma a numeric text can hold).
    std::string copy(trimmed);
    if (decimal == ',')
        std::replace(copy.begin(), copy.end(), ',', '.');
    char *end = nullptr;
    errno = 0;
    const double reference = std::strtod(copy.c_str(), &end);
    const bool overflow = errno == ERANGE && std::isinf(reference);
    FUZZ_CHECK(end == copy.c_str() + copy.size());

    if (overflow) {
        FUZZ_CHECK(!result.value);
        FUZZ_CHECK(result.error == ParseError::OutOfRange);
        return result;
    }
    FUZZ_CHECK(result.value.has_value());
    const double value = *result.value;
    FUZZ_CHECK(std::isfinite(value));
    FUZZ_CHECK(std::signbit(value) == (trimmed.front() == '-'));
    if (std::fabs(reference) >= DBL_MIN)
        FUZZ_CHECK(sameDouble(value, reference));
    else // too small for a normal double: the nearest denormal or a zero of the same sign
        FUZZ_CHECK(sameDouble(value, reference) || value == 0.0);
    return result;
}

// The shortest decimal digits that read back as the value's magnitude, found without the
// writer's own method: for ever more significant digits, printf's correctly rounded digits or,
// for a power of two whose lower neighbour is closer than its upper one, the next digits up.
// magnitude = 0.digits * 10^point; no digits for zero.
struct Shortest
{
    std::string digits;
    int point = 0;
};

Shortest shortest(double value)
{
    const double magnitude = std::fabs(value);
    Shortest result;
    if (magnitude == 0.0)
        return result;
    char text[64];
    for (int count = 1; count <= 17; ++count) {
        std::snprintf(text, sizeof text, "%.*e", count - 1, magnitude);
        std::string digits;
        const char *p = text;
        for (; *p != 'e'; ++p) {
            if (*p != '.')
                digits += *p;
        }
        const int exponent = std::atoi(p + 1);
        for (const int step : {0, 1}) {
            std::string candidate = digits;
            if (step == 1) { // one unit up in the last place
                std::size_t i = candidate.size();
                while (i > 0 && candidate[i - 1] == '9')
                    candidate[--i] = '0';
                if (i == 0)
                    continue; // 99..9 + 1 is a shorter form, tried already
                ++candidate[i - 1];
            }
            const std::string written = candidate.substr(0, 1) + "." + candidate.substr(1) + "e"
                                        + std::to_string(exponent);
            if (std::strtod(written.c_str(), nullptr) != magnitude)
                continue;
            candidate.erase(candidate.find_last_not_of('0') + 1);
            result.digits = candidate;
            result.point = exponent + 1;
            return result;
        }
    }
    __builtin_trap(); // 17 digits always read back
}

// What "#.###;;0" and its kin write, worked out on the digits as text: the shortest form rounded
// half away from zero to n decimals, trailing zeros dropped, no leading zero, the point always;
// "0" when nothing but zeros is left.
std::string expectedText(double value, const Shortest &s, int n)
{
    const auto digit = [&s](int i) {
        return i >= 0 && i < static_cast<int>(s.digits.size()) ? s.digits[i] : '0';
    };
    // A zero in front for the carry, the integer digits (places 0 .. point-1 of the digits),
    // then n decimals (places point .. point+n-1).
    std::string kept = "0";
    for (int i = 0; i < s.point; ++i)
        kept += digit(i);
    for (int i = s.point; i < s.point + n; ++i)
        kept += digit(i);
    if (digit(s.point + n) >= '5') {
        std::size_t i = kept.size();
        while (kept[i - 1] == '9')
            kept[--i] = '0';
        ++kept[i - 1];
    }
    const std::size_t integerDigits = kept.size() - static_cast<std::size_t>(n);
    std::string integer = kept.substr(0, integerDigits);
    std::string fraction = kept.substr(integerDigits);
    const std::size_t leading = integer.find_first_not_of('0');
    integer.erase(0, leading == std::string::npos ? integer.size() : leading);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    if (integer.empty() && fraction.empty())
        return "0";
    return (std::signbit(value) ? "-" : "") + integer + "." + fraction;
}

void checkFormat(double value)
{
    const Shortest digits = std::isfinite(value) ? shortest(value) : Shortest();
    for (const conversion::Precision &precision : conversion::kPrecisions) {
        const int n = precision.decimals;
        const std::optional<std::string> out = formatNumber(value, precision.format);
        // The pattern read from its text on the call writes the same.
        FUZZ_CHECK(formatNumber(value, precision.pattern) == out);
        if (!std::isfinite(value)) {
            FUZZ_CHECK(!out);
            continue;
        }
        FUZZ_CHECK(out.has_value());
        FUZZ_CHECK(*out == expectedText(value, digits, n));
        FUZZ_CHECK(isNumeric(*out));
        const std::optional<double> back = toDouble(*out);
        FUZZ_CHECK(back.has_value());
        // The written point reads back under a decimal comma too.
        const std::optional<double> backWithComma = toDouble(*out, ',');
        FUZZ_CHECK(backWithComma.has_value() && sameDouble(*backWithComma, *back));

        // The text reads back within half a unit of its last place, plus the value's own
        // spacing (the text is rounded from the shortest form, which is within half a spacing
        // of the double, and read back to the nearest double) once that is not negligible.
        if (std::fabs(value) < 1e15) {
            const long double spacing = std::nextafter(std::fabs(value), INFINITY)
                                        - std::fabs(value);
            const long double halfUnit = 0.5L * std::pow(10.0L, -n);
            const long double error = std::fabs(static_cast<long double>(*back)
                                                - static_cast<long double>(value));
            FUZZ_CHECK(error <= halfUnit * (1 + 1e-9L) + 2 * spacing);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    checkTrim(text);
    const ParseResult parsed = checkParse(text, '.');
    const ParseResult withComma = checkParse(text, ',');
    if (text.find(',') == std::string_view::npos) {
        FUZZ_CHECK(withComma.value.has_value() == parsed.value.has_value());
        if (parsed.value)
            FUZZ_CHECK(sameDouble(*withComma.value, *parsed.value));
        else
            FUZZ_CHECK(withComma.error == parsed.error);
    } else {
        FUZZ_CHECK(!parsed.value && parsed.error == ParseError::NotANumber);
    }
    if (withComma.value && !parsed.value)
        checkFormat(*withComma.value);
    if (parsed.value)
        checkFormat(*parsed.value);
    if (size >= 8) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        checkFormat(raw);
    }
    return 0;
}
