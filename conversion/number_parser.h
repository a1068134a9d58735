#pragma once

#include <optional>
#include <string_view>

namespace conversion {

// What the user may type as a number:
//   [blanks] [+|-] digits [point digits] [(e|E) [+|-] digits] [blanks]
// with at least one mantissa digit (".5" and "5." are numbers), ASCII digits only, blanks being
// space and tab. The point is "." always, and also "," where that is the user's decimal
// separator: each function takes the separator as `decimal`, and ',' is the only value that adds
// a point character (any other value leaves "." alone). A text has at most one point, so digit
// groups ("1.234,5", "1,234.5", "1 000") are never numbers. The numeric test and the conversion
// share one scanner so that they can never disagree about a text.

// Removes leading and trailing blanks (space, tab).
std::string_view trimBlanks(std::string_view text);

// True when the text is a number by the grammar above. Does not look at magnitude: "1e400" is
// numeric, it just cannot be converted.
bool isNumeric(std::string_view text, char decimal = '.');

enum class ParseError { NotANumber, OutOfRange };

struct ParseResult
{
    std::optional<double> value;
    ParseError error = ParseError::NotANumber; // why value is empty; meaningless when it is not
};

// The text's value. OutOfRange only when the magnitude exceeds what a double holds; a value too
// small for one becomes zero (or the nearest denormal) with its sign kept.
ParseResult parseNumber(std::string_view text, char decimal = '.');

// parseNumber's value alone: nullopt for a text that is not numeric or overflows.
std::optional<double> toDouble(std::string_view text, char decimal = '.');

} // namespace conversion
