#pragma once

// Shortcuts into the conversion core for the tests and the fuzzers, which the program itself
// never takes: the window holds a conversion type's row and a precision's pattern read while
// compiling, where these look the row up, or read the pattern, on every call.

#include "conversion/catalogue.h"
#include "conversion/number_format.h"

#include <optional>
#include <string>
#include <string_view>

namespace conversion {

// The converted value of x by row (code, index); nullopt when there is no such row. Infinity when
// the result overflows.
std::optional<double> evaluate(int code, int index, double x);

// The value written by the pattern in text, read on each call; nullopt also for a malformed
// pattern.
std::optional<std::string> formatNumber(double value, std::string_view pattern);

} // namespace conversion
