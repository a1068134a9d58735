#pragma once

// The conversion core: what Mensura can convert and how it reads and writes numbers. Plain C++,
// no Qt, so the rules can be tested and timed on their own; the widgets only pass text through.
// Including this header brings in the whole core (string table, number parser, number writer,
// the precision choices and calculate, the run from typed text to shown result).

#include "conversion/calculate.h"
#include "conversion/number_format.h"
#include "conversion/number_parser.h"
#include "conversion/precision.h"
#include "conversion/string_table.h"

#include <optional>
#include <span>
#include <string_view>

namespace conversion {

// One entry of the group list. Its position in groups() is the position the user picks; code is
// the base of its conversion types (the list text of type i is stringText(code + i)).
struct Group
{
    int stringNumber;
    int code;
    int typeCount;
};

// The five groups in list order: area, length, mass, volume, other.
std::span<const Group> groups();

// The code of the group at a list position (0..4); nullopt for any other position.
std::optional<int> groupCodeAt(int position);

enum class Rule { Factor, CentigradeToFahrenheit, FahrenheitToCentigrade };

// One row of a group: converts sourceUnit to targetUnit. The unit names are the ones shown beside
// the fields and are not always spelt as in the list text. factor is used by Rule::Factor only.
struct ConversionType
{
    int code;
    int index;
    std::string_view sourceUnit;
    std::string_view targetUnit;
    Rule rule;
    double factor;
};

// The row (code, index), or nullptr when there is none.
const ConversionType *findType(int code, int index);

// The converted value of x by type. Infinity when the result overflows; the caller decides how to
// show that.
double apply(const ConversionType &type, double x);

} // namespace conversion
