#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace conversion {

// Writes a value by a number pattern of up to three sections, "positive;negative;zero".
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
// nullopt for NaN or an infinity, or a malformed pattern (more than three sections, an empty
// positive section, a section without placeholders, another character, a second point).
std::optional<std::string> FormatNumber(double value, std::string_view pattern);

} // namespace conversion
