#pragma once

#include "conversion/precision.h"

#include <optional>
#include <string>
#include <string_view>

namespace conversion {

// What one calculate makes of the input box's text.
struct Calculation
{
    enum class Outcome {
        NoInput, // the trimmed text is no number: nothing changes, no message
        InputError, // it is one but cannot be converted, or the result is no finite double
        Shown, // text holds the result as the window shows it
    };

    bool numeric = false; // the trimmed text passed the numeric test
    std::optional<double> input; // the value read, once the text converted (also on an error)
    double result = 0; // the result shown: the new one, or the last one when none was computed
    bool typeMissing = false; // the group has types but none is selected; shown all the same
    std::optional<std::string> text; // the result as the window shows it; nullopt if none

    Outcome outcome() const
    {
        if (text)
            return Outcome::Shown;
        return numeric ? Outcome::InputError : Outcome::NoInput;
    }
};

// The whole run for a typed text: trim it, test and convert it, evaluate type (group, index) on
// it, write the result by the precision's pattern. group is any code (only the five groups have
// types), index the type list's selection (-1 for none). When nothing is computed, because no
// type is selected or (group, index) has no row, lastResult is written again.
Calculation calculate(std::string_view typed, int group, int index, const Precision &precision,
                      double lastResult, char decimal = '.');

} // namespace conversion
