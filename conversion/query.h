#pragma once

// Conversions asked for in words, as a command line or a desktop search gives them:
// "10 ft to m", "10 ft in m", "10 feet meters", "10ft m", "3.5 sq ft to sq m", "100 F to C".
//
// A query is a number, a source unit and a target unit, in that order, with "to", "in", "into",
// "as", "->" or "=" between the units or nothing. Units are matched by the words of one table
// (conversion/unit_words.h): the catalogue's own unit names in either number and any case, and
// common symbols and abbreviations. Only the catalogue's conversion types answer: a pair of
// units that is no type's pair, an unknown unit, or a word that names more than one unit gives
// a refusal, never a guess and never two conversions chained.
//
// The number is the query's first word, or the front of it up to a unit ("10ft"). It goes
// through the window's numeric test and conversion with the caller's decimal separator (see
// conversion/number_parser.h), and the result through the window's writer with the caller's
// precision, so an answer's result is the text the window would show for the same type, number
// and precision.

#include "conversion/catalogue.h"
#include "conversion/precision.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace conversion {

// No query that answers has more words than this (blanks part words): a number, three words a
// unit, a connector, three words a unit. A caller with a long text may hand on only the front
// of it that holds this many words and the start of one more; the answer is the same.
inline constexpr std::size_t kMostQueryWords = 8;

struct QueryAnswer
{
    int code = 0; // the type's row: its group code (100 ... 500)
    int index = 0; // and its index in the group's type list
    std::string_view type; // the type's list text, "Feet to Meters"
    std::string number; // the number as the query gives it, "10" or "1,5"
    std::string_view sourceUnit; // the unit names beside the window's fields, "Feet"
    std::string_view targetUnit; // "Meters"
    std::string result; // as the window shows it, "3.048"
};

struct QueryRefusal
{
    enum class Kind {
        Unreadable, // no number in front, no target unit, or units that read two ways
        UnknownUnit, // word is no unit; names holds the nearest known unit names (up to three)
        AmbiguousUnit, // word names more than one unit; names holds them
        NotACataloguePair, // both units are known, names holds them (source, target), but no
                           // conversion type turns the one into the other
        NotNumeric, // word, the number, fails the numeric test (the window does nothing)
        InputError, // the number, word, is too large, or the result overflows (the window's
                    // "Input Error")
    };

    Kind kind = Kind::Unreadable;
    std::string word; // the part of the query refused, as the query gives it; empty for none
    std::vector<std::string_view> names; // unit names as the window shows them
};

using QueryResult = std::variant<QueryAnswer, QueryRefusal>;

// The answer to a whole query. decimal is the user's decimal separator (',' takes a decimal
// comma besides the point, as the window does).
QueryResult answerQuery(std::string_view query,
                        const Precision &precision = kPrecisions[kStartPrecision],
                        char decimal = '.');

// The type that a pair of units alone names ("ft to m", "feet meters"), for numbers that come
// on their own; a refusal of the kinds above other than the number's.
std::variant<const ConversionType *, QueryRefusal> findUnitPair(std::string_view units);

// The type whose list text is this ("Feet to Meters"), in any case and with blanks around it
// ignored; nullptr for none.
const ConversionType *findTypeByText(std::string_view text);

// One number by a type: the answer, or a NotNumeric or InputError refusal.
QueryResult convertNumber(const ConversionType &type, std::string_view number,
                          const Precision &precision = kPrecisions[kStartPrecision],
                          char decimal = '.');

} // namespace conversion
