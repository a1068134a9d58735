// The query grammar on arbitrary bytes: the first byte picks the precision and the decimal
// separator, the rest is the query.
//
// An answer must be a catalogue row, carry that row's texts, and hold exactly what the window's
// calculate shows for its number; the same number with the row's own unit names must answer
// alike. A refusal must be of a kind that fits: an unknown unit suggests at most three known
// units, an ambiguous word names several, a pair that is no row is really none, and a number
// refused fails the numeric test (or, for an input error, passes it).

#include "check.h"

#include "conversion/calculate.h"
#include "conversion/catalogue.h"
#include "conversion/number_parser.h"
#include "conversion/query.h"
#include "conversion/string_table.h"
#include "conversion/unit_words.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace {

using conversion::QueryAnswer;
using conversion::QueryRefusal;

bool isKnownUnit(std::string_view unit)
{
    return std::ranges::any_of(conversion::unitWords(), [unit](const conversion::UnitWord &entry) {
        return entry.unit == unit;
    });
}

bool isRow(std::string_view source, std::string_view target)
{
    for (const conversion::Group &group : conversion::groups()) {
        for (int index = 0; index < group.typeCount; ++index) {
            const conversion::ConversionType *type = conversion::findType(group.code, index);
            if (type->sourceUnit == source && type->targetUnit == target)
                return true;
        }
    }
    return false;
}

void checkAnswer(const QueryAnswer &answer, const conversion::Precision &precision, char decimal)
{
    const conversion::ConversionType *type = conversion::findType(answer.code, answer.index);
    FUZZ_CHECK(type != nullptr);
    FUZZ_CHECK(answer.type == conversion::stringText(answer.code + answer.index));
    FUZZ_CHECK(answer.sourceUnit == type->sourceUnit && answer.targetUnit == type->targetUnit);
    FUZZ_CHECK(conversion::isNumeric(answer.number, decimal));
    const conversion::Calculation run = conversion::calculate(answer.number, answer.code,
                                                              answer.index, precision, 0, decimal);
    FUZZ_CHECK(run.text && *run.text == answer.result);

    const std::string plain = answer.number + " " + std::string(type->sourceUnit) + " to "
                              + std::string(type->targetUnit);
    const conversion::QueryResult again = conversion::answerQuery(plain, precision, decimal);
    const QueryAnswer *same = std::get_if<QueryAnswer>(&again);
    FUZZ_CHECK(same && same->code == answer.code && same->index == answer.index
               && same->result == answer.result);
}

void checkRefusal(const QueryRefusal &refusal, std::string_view query, char decimal)
{
    using Kind = QueryRefusal::Kind;
    for (std::string_view name : refusal.names)
        FUZZ_CHECK(isKnownUnit(name));
    switch (refusal.kind) {
    case Kind::Unreadable:
        FUZZ_CHECK(refusal.names.empty());
        break;
    case Kind::UnknownUnit:
        FUZZ_CHECK(!refusal.word.empty() && refusal.names.size() <= 3);
        break;
    case Kind::AmbiguousUnit:
        FUZZ_CHECK(refusal.names.size() >= 2);
        break;
    case Kind::NotACataloguePair:
        FUZZ_CHECK(refusal.names.size() == 2 && !isRow(refusal.names[0], refusal.names[1]));
        break;
    case Kind::NotNumeric:
        FUZZ_CHECK(!conversion::isNumeric(refusal.word, decimal));
        FUZZ_CHECK(query.find(refusal.word) != std::string_view::npos);
        break;
    case Kind::InputError:
        FUZZ_CHECK(conversion::isNumeric(refusal.word, decimal));
        FUZZ_CHECK(query.find(refusal.word) != std::string_view::npos);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const conversion::Precision &precision = conversion::kPrecisions[data[0] % 6];
    const char decimal = (data[0] & 0x80) ? ',' : '.';
    const std::string_view query(reinterpret_cast<const char *>(data + 1), size - 1);

    const conversion::QueryResult result = conversion::answerQuery(query, precision, decimal);
    if (const QueryAnswer *answer = std::get_if<QueryAnswer>(&result))
        checkAnswer(*answer, precision, decimal);
    else
        checkRefusal(std::get<QueryRefusal>(result), query, decimal);

    // The units alone read as they do after a number.
    const auto pair = conversion::findUnitPair(query);
    if (const QueryRefusal *refusal = std::get_if<QueryRefusal>(&pair))
        checkRefusal(*refusal, query, decimal);
    else
        FUZZ_CHECK(std::get<const conversion::ConversionType *>(pair) != nullptr);
    return 0;
}
