#pragma once

#include "conversion/number_format.h"
#include "conversion/translatable.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace conversion {

// One choice of the Precision menu: its caption, the number pattern it selects, and that
// pattern read while compiling, so a result is written without reading the pattern again.
struct Precision
{
    std::string_view caption;
    std::string_view pattern;
    int decimals;
    NumberPattern format;
};

namespace detail {

// A pattern that does not parse, or keeps another number of decimals than its row says, stops
// the build here.
consteval Precision makePrecision(std::string_view caption, std::string_view pattern, int decimals)
{
    const NumberPattern format = parsePattern(pattern).value();
    if (format.positive.maxDecimals != decimals)
        throw "the pattern keeps another number of decimals";
    return {caption, pattern, decimals, format};
}

} // namespace detail

// The Precision menu in item order: two to seven decimals, the point always written, trailing
// zeros dropped, a plain minus for negative values and "0" for zero.
inline constexpr std::array<Precision, 6> kPrecisions{{
    detail::makePrecision(MENSURA_TRANSLATE_NOOP("frmMain", "Two Decimal Places"), "#.##;;0", 2),
    detail::makePrecision(MENSURA_TRANSLATE_NOOP("frmMain", "Three Decimal Places"), "#.###;;0", 3),
    detail::makePrecision(MENSURA_TRANSLATE_NOOP("frmMain", "Four Decimal Places"), "#.####;;0", 4),
    detail::makePrecision(MENSURA_TRANSLATE_NOOP("frmMain", "Five Decimal Places"), "#.#####;;0",
                          5),
    detail::makePrecision(MENSURA_TRANSLATE_NOOP("frmMain", "Six Decimal Places"), "#.######;;0",
                          6),
    detail::makePrecision(MENSURA_TRANSLATE_NOOP("frmMain", "Seven Decimal Places"), "#.#######;;0",
                          7),
}};

// The precision every run of the window starts with: four decimals.
inline constexpr std::size_t kStartPrecision = 2;

namespace detail {

consteval bool patternsDiffer()
{
    for (std::size_t i = 0; i < kPrecisions.size(); ++i) {
        for (std::size_t j = i + 1; j < kPrecisions.size(); ++j) {
            if (kPrecisions[i].pattern == kPrecisions[j].pattern)
                return false;
        }
    }
    return true;
}

} // namespace detail

// The window keeps its choice as a row of the table; the row names its pattern and no other row
// has that pattern, so the row checked in the menu is the row whose pattern is chosen.
static_assert(detail::patternsDiffer(), "two precisions share a pattern");

} // namespace conversion
