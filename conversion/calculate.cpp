#include "conversion/calculate.h"

#include "conversion/catalogue.h"

#include <cmath>

namespace conversion {

namespace {

bool isGroupCode(int code)
{
    for (const Group &group : Groups()) {
        if (group.code == code)
            return true;
    }
    return false;
}

} // namespace

Calculation Calculate(std::string_view typed, int group, int index, const Precision &precision,
                      double lastResult)
{
    Calculation run;
    // One scan decides both the numeric test and the value; only a numeric text that still does
    // not convert is looked at again, to tell it from one that is no number at all.
    const ParseResult parsed = ParseNumber(typed);
    if (!parsed.value) {
        const bool numeric = parsed.error == ParseError::OutOfRange || IsNumeric(typed);
        run.outcome = numeric ? Calculation::Outcome::InputError : Calculation::Outcome::NoInput;
        return run;
    }
    run.input = parsed.value;
    run.result = lastResult;
    if (isGroupCode(group)) {
        if (index == -1) {
            run.typeMissing = true;
        } else if (const std::optional<double> result = Evaluate(group, index, *parsed.value)) {
            if (!std::isfinite(*result)) {
                run.outcome = Calculation::Outcome::InputError;
                return run;
            }
            run.result = *result;
        }
    }
    std::optional<std::string> shown = FormatNumber(run.result, precision.format);
    if (!shown) {
        run.outcome = Calculation::Outcome::InputError;
        return run;
    }
    run.outcome = Calculation::Outcome::Shown;
    run.text = std::move(*shown);
    return run;
}

} // namespace conversion
