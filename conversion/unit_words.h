#pragma once

#include <span>
#include <string_view>

namespace conversion {

// One word (or words) a query may name a unit by, and the unit's name as the window shows it
// beside its fields ("Feet", "Sq. Meters"). A word that stands in more than one row names more
// than one unit and is refused as ambiguous. A few units that no conversion type has (pounds,
// yards, milliliters) are known too, so that a query for them is told that the catalogue has no
// such conversion rather than that the unit is unknown.
//
// Words are written as a query's words are compared: ASCII letters in lower case, one space
// between words, no point at a word's end ("sq. ft." is compared as "sq ft").
struct UnitWord
{
    std::string_view word;
    std::string_view unit;
};

// The table, in the order the units are listed for suggestions.
std::span<const UnitWord> unitWords();

} // namespace conversion
