#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace conversion {

// One word (or words) a query may name a unit by, and the unit's name as the window shows it
// beside its fields ("Feet", "Sq. Meters"). A word that stands in more than one row names more
// than one unit and is refused as ambiguous. A few units that no conversion type has (pounds,
// yards, milliliters, the imperial gallon) are known too, so that a query for them is told that
// the catalogue has no such conversion rather than that the unit is unknown.
//
// Beside English the table holds the unit names of the languages Mensura is translated into
// (German, French, Spanish, Russian) in the forms users type them, and their connectors.
//
// Words are written as a query's words are compared (foldWord): in lower case, without accents,
// one space between words, no point at a word's end ("sq. ft." is compared as "sq ft", "Fuß" as
// "fuss", "Mètres" as "metres").
struct UnitWord
{
    std::string_view word;
    std::string_view unit;
};

// The table, in the order the units are listed for suggestions.
std::span<const UnitWord> unitWords();

// The entries of the table for one word in compared form, in table order; none for a word that
// names no unit.
std::span<const UnitWord> unitWordsNamed(std::string_view word);

// No word of the table is longer than this, in bytes.
inline constexpr std::size_t kLongestUnitWord = 48;

// A query's word (UTF-8) as the table is written: lower case for Latin and Cyrillic letters,
// accents taken off Latin letters ("é" is "e", "ü" is "u"), "ß" as "ss", "ё" as "е", the
// ordinal and ring signs often typed for the degree sign ("º", "˚") as "°". Other characters,
// and bytes that are no UTF-8, stay as they are. At most `most` bytes are made; the caller
// tells a word cut there by its length.
std::string foldWord(std::string_view word, std::size_t most = std::string::npos);

// The words between a source and a target unit: "to", "in", "->", "→", and the languages' own
// ("nach", "en", "a", "в"), in compared form.
bool isConnector(std::string_view compared);

// The unit's name for one of it, as the window would write it ("Foot" for "Feet", "Sq. Inch"
// for "Sq. Inches"); the name itself where it has no other ("Centigrade").
std::string_view singularName(std::string_view unit);

// Where the catalogue's unit is not the one a reader takes its name for, what it is, in words:
// "Ounces are troy ounces of 31.1035 g". Empty for the others.
std::string_view unitNote(std::string_view unit);

} // namespace conversion
