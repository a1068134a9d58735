#include "conversion/calculate.h"

#include "conversion/catalogue.h"

#include <cmath>

namespace conversion {

Calculation calculate(std::string_view typed, int group, int index, const Precision &precision,
                      double lastResult, char decimal)
{
    // One scan decides both the numeric test and the value; only a numeric text that still does
    // not convert is looked at again, to tell it from one that is no number at all.
    const ParseResult parsed = parseNumber(typed, decimal);
    if (!parsed.value) {
        Calculation failed;
        failed.numeric = parsed.error == ParseError::OutOfRange || isNumeric(typed, decimal);
        return failed;
    }

    double result = lastResult;
    bool typeMissing = false;
    if (const ConversionType *type = findType(group, index)) {
        result = apply(*type, *parsed.value);
        if (!std::isfinite(result)) {
            Calculation failed;
            failed.numeric = true;
            failed.input = parsed.value;
            return failed;
        }
    } else {
        // A group with types but none of them picked; any other miss computes nothing quietly.
        typeMissing = index == -1 && findType(group, 0);
    }
    // The text is written straight into the answer, not copied there.
    return {.numeric = true,
            .input = parsed.value,
            .result = result,
            .typeMissing = typeMissing,
            .text = formatNumber(result, precision.format)};
}

} // namespace conversion
