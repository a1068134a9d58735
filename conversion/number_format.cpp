#include "conversion/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace conversion {

namespace {

// A non-negative value as decimal digits d1 d2 ... dn (no trailing zeros) with the point after
// `point` digits: 0.d1d2...dn * 10^point. No digits at all means zero.
struct Decimal
{
    char digits[24];
    std::int64_t count;
    std::int64_t point;
};

void shortestDecimal(double magnitude, Decimal &decimal)
{
    decimal.count = 0;
    decimal.point = 0;
    if (magnitude == 0.0)
        return;

    // The shortest form that reads back as the same double, "d.ddde+XX" at most 24 characters.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, magnitude,
                                       std::chars_format::scientific);
    const char *p = text;
    const char *const end = written.ptr;
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            decimal.digits[decimal.count++] = *p;
    }
    ++p; // 'e'
    const bool negativeExponent = *p == '-';
    ++p; // the exponent's sign, always written
    std::int64_t exponent = 0;
    for (; p != end; ++p)
        exponent = exponent * 10 + (*p - '0');
    decimal.point = (negativeExponent ? -exponent : exponent) + 1;
}

void roundToDecimals(Decimal &decimal, std::int64_t decimals)
{
    const std::int64_t kept = decimal.point + decimals;
    if (kept >= decimal.count)
        return;
    if (kept < 0) {
        decimal.count = 0;
        return;
    }
    const bool up = decimal.digits[kept] >= '5';
    decimal.count = kept;
    if (up) {
        std::int64_t i = kept - 1;
        while (i >= 0 && decimal.digits[i] == '9')
            --i;
        if (i >= 0) {
            ++decimal.digits[i];
            decimal.count = i + 1;
        } else {
            // All nines (or nothing kept): the carry reaches a new leading digit.
            decimal.digits[0] = '1';
            decimal.count = 1;
            ++decimal.point;
        }
        return;
    }
    while (decimal.count > 0 && decimal.digits[decimal.count - 1] == '0')
        --decimal.count;
}

// The same digits as shortestDecimal and roundToDecimals, straight from the binary value, for
// the usual case where that cannot make a difference. Rounding the shortest form and rounding
// the double itself differ only when a rounding boundary (a half at the last kept decimal) lies
// within half a unit in the last place of the value; the scaled value y = magnitude * 10^decimals
// is exact to a relative 2^-53, so anything further than y * 2^-50 from the half is safe. False,
// and nothing decided, when the value is too large, asks for too many decimals or is too close.
bool roundQuickly(double magnitude, std::int64_t decimals, Decimal &decimal)
{
    constexpr double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (decimals >= static_cast<std::int64_t>(std::size(powersOfTen)))
        return false;
    const double scaled = magnitude * powersOfTen[decimals];
    if (!(scaled < 0x1p52))
        return false;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) <= scaled * 0x1p-50)
        return false;

    const auto rounded = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    decimal.count = 0;
    decimal.point = 0;
    if (rounded == 0)
        return true;
    const auto written = std::to_chars(decimal.digits, decimal.digits + sizeof decimal.digits,
                                       rounded);
    decimal.count = written.ptr - decimal.digits;
    decimal.point = decimal.count - decimals;
    while (decimal.digits[decimal.count - 1] == '0')
        --decimal.count;
    return true;
}

struct Layout
{
    std::int64_t integerDigits; // digits of the value before the point
    std::int64_t integerWidth; // with the leading zeros the section asks for
    std::int64_t decimals;
    std::int64_t length;
};

Layout layOut(const Decimal &decimal, const NumberPattern::Section &section, bool minus)
{
    Layout layout;
    layout.integerDigits = std::max<std::int64_t>(decimal.point, 0);
    layout.integerWidth = std::max(layout.integerDigits, section.minIntegerDigits);
    layout.decimals = std::max(std::max<std::int64_t>(decimal.count - decimal.point, 0),
                               section.minDecimals);
    layout.length = (minus ? 1 : 0) + layout.integerWidth + (section.point ? 1 : 0)
                    + layout.decimals;
    return layout;
}

// Writes all layout.length characters: the buffer it gets may hold anything.
void fill(char *p, const Decimal &decimal, const NumberPattern::Section &section,
          const Layout &layout, bool minus)
{
    if (minus)
        *p++ = '-';
    for (std::int64_t i = layout.integerDigits; i < layout.integerWidth; ++i)
        *p++ = '0';
    for (std::int64_t i = 0; i < layout.integerDigits; ++i)
        *p++ = i < decimal.count ? decimal.digits[i] : '0';
    if (section.point)
        *p++ = '.';
    for (std::int64_t i = 0; i < layout.decimals; ++i) {
        const std::int64_t digit = decimal.point + i;
        *p++ = digit >= 0 && digit < decimal.count ? decimal.digits[digit] : '0';
    }
}

std::optional<std::string> write(const Decimal &decimal, const NumberPattern::Section &section,
                                 bool minus)
{
    const Layout layout = layOut(decimal, section, minus);
    std::optional<std::string> out(std::in_place, static_cast<std::size_t>(layout.length), '0');
    fill(out->data(), decimal, section, layout, minus);
    return out;
}

} // namespace

std::optional<std::string> formatNumber(double value, const NumberPattern &pattern)
{
    if (!std::isfinite(value))
        return std::nullopt;

    const bool negative = std::signbit(value);
    const bool ownNegativeSection = negative && pattern.hasNegative;
    const NumberPattern::Section &section = ownNegativeSection ? pattern.negative
                                                               : pattern.positive;
    Decimal decimal;
    if (!roundQuickly(std::fabs(value), section.maxDecimals, decimal)) {
        shortestDecimal(std::fabs(value), decimal);
        roundToDecimals(decimal, section.maxDecimals);
    }
    if (decimal.count == 0) {
        if (pattern.hasZero)
            return std::optional<std::string>(std::in_place, pattern.zero);
        decimal.point = 0;
        return write(decimal, pattern.positive, false);
    }
    return write(decimal, section, negative && !ownNegativeSection);
}

std::string readerNumber(std::string_view windowText, std::string_view point)
{
    std::string text;
    text.reserve(windowText.size() + point.size() + 1);
    const std::size_t dot = windowText.find('.');
    if (dot == std::string_view::npos)
        return std::string(windowText);
    const std::string_view integer = windowText.substr(0, dot);
    const std::string_view decimals = windowText.substr(dot + 1);
    text += integer;
    if (integer.empty() || integer == "-" || integer == "+")
        text += '0';
    if (!decimals.empty()) {
        text += point;
        text += decimals;
    }
    return text;
}

bool readsAsOne(std::string_view number)
{
    if (!number.empty() && (number.front() == '-' || number.front() == '+'))
        number.remove_prefix(1);
    while (number.size() > 1 && number.front() == '0')
        number.remove_prefix(1);
    return number == "1";
}

} // namespace conversion
