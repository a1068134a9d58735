/*
 * Joins the core's lookup and its use in one call, passing a failed lookup on as nullopt.
 */
#include "tests/support/conversion_lookups.h"

namespace conversion {

std::optional<double> evaluate(int code, int index, double x)
{
    const ConversionType *type = findType(code, index);
    if (!type)
        return std::nullopt;
    return apply(*type, x);
}

std::optional<std::string> formatNumber(double value, std::string_view pattern)
{
    const std::optional<NumberPattern> parsed = parsePattern(pattern);
    if (!parsed)
        return std::nullopt;
    // A NumberPattern argument picks the core's overload, not this one.
    return formatNumber(value, *parsed);
}

} // namespace conversion
