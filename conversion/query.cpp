#include "conversion/query.h"

#include "conversion/calculate.h"
#include "conversion/number_parser.h"
#include "conversion/string_table.h"
#include "conversion/unit_words.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace conversion {

namespace {

// No unit word of the table has more than this many words, so a side longer than it is
// unknown without a look, and a query with more unit words than two sides and a connector can
// hold reads as no pair at all.
constexpr std::size_t kMostWordsASide = 3;
constexpr std::size_t kMostUnitWords = 2 * kMostWordsASide + 1;
static_assert(kMostQueryWords == kMostUnitWords + 1, "a number and the unit words");
// Suggestions are looked for only for a phrase this short: no unit word is longer.
constexpr std::size_t kLongestSuggestedPhrase = kLongestUnitWord;
constexpr std::size_t kSuggestions = 3;

constexpr bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

constexpr char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return lower(x) == lower(y); });
}

struct Word
{
    std::string_view raw; // as the query gives it
    std::string compared; // folded, without a point at its end; cut short past any table word
};

Word makeWord(std::string_view raw)
{
    Word word{raw, foldWord(raw, kLongestUnitWord + 1)};
    // A word cut short names no unit whatever its end.
    if (word.compared.size() <= kLongestUnitWord && word.compared.size() > 1
        && word.compared.back() == '.')
        word.compared.pop_back();
    return word;
}

// The first `most` words of a text, and whether more follow: a query is read no further than
// any query can use, however long the text.
struct Words
{
    std::vector<std::string_view> words;
    bool more = false;
};

Words splitWords(std::string_view text, std::size_t most)
{
    Words split;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && isSpace(text[at]))
            ++at;
        if (at == text.size())
            break;
        if (split.words.size() == most) {
            split.more = true;
            break;
        }
        const std::size_t start = at;
        while (at < text.size() && !isSpace(text[at]))
            ++at;
        split.words.push_back(text.substr(start, at - start));
    }
    return split;
}

// The words from..to as one phrase: its compared form, and its place in the query's text.
struct Phrase
{
    std::size_t from = 0;
    std::size_t to = 0;
    std::string compared;
};

Phrase joinWords(const std::vector<Word> &words, std::size_t from, std::size_t to)
{
    Phrase phrase{from, to, {}};
    for (std::size_t i = from; i < to; ++i) {
        if (i > from)
            phrase.compared += ' ';
        phrase.compared += words[i].compared;
    }
    return phrase;
}

// The text of words from..to as the query gives it, blanks between them included.
std::string rawText(const std::vector<Word> &words, std::size_t from, std::size_t to)
{
    if (from >= to)
        return {};
    const char *const first = words[from].raw.data();
    const char *const last = words[to - 1].raw.data() + words[to - 1].raw.size();
    return std::string(first, static_cast<std::size_t>(last - first));
}

// The units a phrase names: none (unknown), one, or several (ambiguous).
std::vector<std::string_view> unitsNamed(std::string_view compared)
{
    std::vector<std::string_view> units;
    for (const UnitWord &entry : unitWordsNamed(compared)) {
        if (std::ranges::find(units, entry.unit) == units.end())
            units.push_back(entry.unit);
    }
    return units;
}

// The Levenshtein distance of a phrase to words, by Myers' bit-parallel method (as Hyyrö gives
// it for the distance of whole texts): a column of the distance table is one machine word, so a
// table word costs a few operations a byte. The phrase is at most kLongestSuggestedPhrase bytes.
class PhraseDistance
{
public:
    explicit PhraseDistance(std::string_view phrase)
        : m_length(phrase.size())
        , m_last(std::uint64_t{1} << (phrase.size() - 1))
    {
        for (std::size_t i = 0; i < phrase.size(); ++i)
            m_positions[static_cast<unsigned char>(phrase[i])] |= std::uint64_t{1} << i;
    }

    std::size_t to(std::string_view word) const
    {
        const std::uint64_t all = m_last | (m_last - 1);
        std::uint64_t plusVertical = all;
        std::uint64_t minusVertical = 0;
        std::size_t distance = m_length;
        for (char c : word) {
            const std::uint64_t equal = m_positions[static_cast<unsigned char>(c)];
            const std::uint64_t crossVertical = equal | minusVertical;
            const std::uint64_t crossHorizontal = (((equal & plusVertical) + plusVertical)
                                                   ^ plusVertical)
                                                  | equal;
            std::uint64_t plusHorizontal = minusVertical | ~(crossHorizontal | plusVertical);
            std::uint64_t minusHorizontal = plusVertical & crossHorizontal;
            if (plusHorizontal & m_last)
                ++distance;
            else if (minusHorizontal & m_last)
                --distance;
            plusHorizontal = (plusHorizontal << 1) | 1;
            minusHorizontal <<= 1;
            plusVertical = (minusHorizontal | ~(crossVertical | plusHorizontal)) & all;
            minusVertical = plusHorizontal & crossVertical & all;
        }
        return distance;
    }

private:
    std::array<std::uint64_t, 256> m_positions{};
    std::size_t m_length;
    std::uint64_t m_last;
};

static_assert(kLongestSuggestedPhrase <= 64, "a phrase fits in a machine word");

// The known units whose words come nearest the phrase, nearest first, table order between
// equals; a unit qualifies only when at most one edit for every two characters of the phrase
// reaches it, so a misspelling finds its unit and an unrelated word finds nothing.
std::vector<std::string_view> nearestUnits(std::string_view compared)
{
    if (compared.empty() || compared.size() > kLongestSuggestedPhrase)
        return {};
    const std::size_t limit = compared.size() / 2;
    struct Near
    {
        std::string_view unit;
        std::size_t distance;
    };
    std::vector<Near> nearest;
    const PhraseDistance phrase(compared);
    for (const UnitWord &entry : unitWords()) {
        const std::size_t gap = compared.size() > entry.word.size()
                                    ? compared.size() - entry.word.size()
                                    : entry.word.size() - compared.size();
        if (gap > limit)
            continue;
        const std::size_t distance = phrase.to(entry.word);
        if (distance > limit)
            continue;
        const auto known = std::ranges::find(nearest, entry.unit, &Near::unit);
        if (known == nearest.end())
            nearest.push_back({entry.unit, distance});
        else
            known->distance = std::min(known->distance, distance);
    }
    std::ranges::stable_sort(nearest, std::ranges::less{}, &Near::distance);
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < nearest.size() && i < kSuggestions; ++i)
        names.push_back(nearest[i].unit);
    return names;
}

const ConversionType *findRow(std::string_view source, std::string_view target)
{
    for (const Group &group : groups()) {
        for (int index = 0; index < group.typeCount; ++index) {
            const ConversionType *type = findType(group.code, index);
            if (type->sourceUnit == source && type->targetUnit == target)
                return type;
        }
    }
    return nullptr;
}

QueryRefusal refuse(QueryRefusal::Kind kind, std::string word,
                    std::vector<std::string_view> names = {})
{
    return {kind, std::move(word), std::move(names)};
}

// Reads the unit words as source, connector and target every way they can be split. A split
// whose sides are both one unit answers; the others only say why nothing answers, the most
// telling first: an ambiguous word, then an unknown side beside a known one (a split at a
// connector before one without, the shorter unknown phrase first), then an unknown source.
std::variant<const ConversionType *, QueryRefusal> resolveUnits(const std::vector<Word> &words,
                                                                bool more)
{
    using Kind = QueryRefusal::Kind;
    const std::size_t n = words.size();
    if (n == 0)
        return refuse(Kind::Unreadable, {});
    if (n == 1) {
        const std::vector<std::string_view> units = unitsNamed(words[0].compared);
        if (units.empty())
            return refuse(Kind::UnknownUnit, std::string(words[0].raw),
                          nearestUnits(words[0].compared));
        return refuse(Kind::Unreadable, std::string(words[0].raw)); // no target unit
    }
    if (more || n > kMostUnitWords)
        return refuse(Kind::Unreadable, rawText(words, 0, n));

    std::optional<std::pair<std::string_view, std::string_view>> pair;
    bool readsTwoWays = false;
    std::optional<QueryRefusal> ambiguous;
    // An unknown phrase, as given and as compared; the nearest units are looked up for the one
    // reported only.
    struct Unknown
    {
        Phrase phrase;
        std::size_t rank = 0;
    };
    std::optional<Unknown> unknown;
    std::optional<Phrase> bothUnknown;

    for (std::size_t split = 1; split < n; ++split) {
        for (const bool atConnector : {true, false}) {
            const std::size_t targetStart = atConnector ? split + 1 : split;
            if ((atConnector && !isConnector(words[split].compared)) || targetStart >= n)
                continue;
            Phrase source = joinWords(words, 0, split);
            Phrase target = joinWords(words, targetStart, n);
            const std::vector<std::string_view> sourceUnits = split <= kMostWordsASide
                                                                  ? unitsNamed(source.compared)
                                                                  : std::vector<std::string_view>{};
            const std::vector<std::string_view> targetUnits = n - targetStart <= kMostWordsASide
                                                                  ? unitsNamed(target.compared)
                                                                  : std::vector<std::string_view>{};
            if (sourceUnits.size() == 1 && targetUnits.size() == 1) {
                const std::pair found{sourceUnits[0], targetUnits[0]};
                readsTwoWays = readsTwoWays || (pair && *pair != found);
                pair = found;
            } else if (!sourceUnits.empty() && !targetUnits.empty()) {
                if (!ambiguous) {
                    const bool sourceAmbiguous = sourceUnits.size() > 1;
                    ambiguous = refuse(Kind::AmbiguousUnit,
                                       sourceAmbiguous ? rawText(words, source.from, source.to)
                                                       : rawText(words, target.from, target.to),
                                       sourceAmbiguous ? sourceUnits : targetUnits);
                }
            } else if (!sourceUnits.empty() || !targetUnits.empty()) {
                const bool sourceMissing = sourceUnits.empty();
                const std::size_t missingWords = sourceMissing ? split : n - targetStart;
                const std::size_t rank = missingWords * 2 + (atConnector ? 0 : 1);
                if (!unknown || rank < unknown->rank)
                    unknown = Unknown{sourceMissing ? std::move(source) : std::move(target), rank};
            } else if (!bothUnknown || atConnector) {
                bothUnknown = joinWords(words, 0, atConnector ? split : 1);
            }
        }
    }
    if (readsTwoWays)
        return refuse(Kind::Unreadable, rawText(words, 0, n));
    if (pair) {
        if (const ConversionType *type = findRow(pair->first, pair->second))
            return type;
        return refuse(Kind::NotACataloguePair, rawText(words, 0, n), {pair->first, pair->second});
    }
    if (ambiguous)
        return std::move(*ambiguous);
    const Phrase &missing = unknown ? unknown->phrase : *bothUnknown;
    // "10 ft to": a connector where the target should be is no unknown unit.
    if (unknown && isConnector(missing.compared))
        return refuse(Kind::Unreadable, rawText(words, missing.from, missing.to));
    return refuse(Kind::UnknownUnit, rawText(words, missing.from, missing.to),
                  nearestUnits(missing.compared));
}

std::vector<Word> makeWords(const std::vector<std::string_view> &raw)
{
    std::vector<Word> words;
    words.reserve(raw.size());
    for (std::string_view word : raw)
        words.push_back(makeWord(word));
    return words;
}

// The length of the number in front of a word: the characters a number is made of, and an
// exponent where 'e' or 'E' is followed by digits, so "10ft" and "1e3ft" part where the unit
// starts. The numeric test decides afterwards whether that is a number.
std::size_t numberLength(std::string_view word)
{
    constexpr std::string_view numberCharacters = "0123456789+-.,";
    std::size_t at = 0;
    while (at < word.size() && numberCharacters.find(word[at]) != std::string_view::npos)
        ++at;
    if (at == 0 || at == word.size() || (word[at] != 'e' && word[at] != 'E'))
        return at;
    std::size_t exponent = at + 1;
    if (exponent < word.size() && (word[exponent] == '+' || word[exponent] == '-'))
        ++exponent;
    if (exponent == word.size() || word[exponent] < '0' || word[exponent] > '9')
        return at;
    while (exponent < word.size() && word[exponent] >= '0' && word[exponent] <= '9')
        ++exponent;
    return exponent;
}

} // namespace

QueryResult answerQuery(std::string_view query, const Precision &precision, char decimal)
{
    // The number's word and as many unit words as a query can hold, and one more to tell that
    // there are too many.
    Words split = splitWords(query, kMostQueryWords);
    std::vector<std::string_view> &raw = split.words;
    if (raw.empty())
        return refuse(QueryRefusal::Kind::Unreadable, {});
    const std::size_t length = numberLength(raw[0]);
    if (length == 0)
        return refuse(QueryRefusal::Kind::Unreadable, std::string(raw[0])); // no number first
    const std::string_view number = raw[0].substr(0, length);
    if (length == raw[0].size())
        raw.erase(raw.begin());
    else
        raw[0].remove_prefix(length);

    const std::variant<const ConversionType *, QueryRefusal> units = resolveUnits(makeWords(raw),
                                                                                  split.more);
    if (const QueryRefusal *refusal = std::get_if<QueryRefusal>(&units))
        return *refusal;
    return convertNumber(*std::get<const ConversionType *>(units), number, precision, decimal);
}

std::variant<const ConversionType *, QueryRefusal> findUnitPair(std::string_view units)
{
    const Words split = splitWords(units, kMostUnitWords);
    return resolveUnits(makeWords(split.words), split.more);
}

const ConversionType *findTypeByText(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    for (const Group &group : groups()) {
        for (int index = 0; index < group.typeCount; ++index) {
            if (equalsIgnoringCase(stringText(group.code + index), text))
                return findType(group.code, index);
        }
    }
    return nullptr;
}

QueryResult convertNumber(const ConversionType &type, std::string_view number,
                          const Precision &precision, char decimal)
{
    const Calculation run = calculate(number, type.code, type.index, precision, 0, decimal);
    switch (run.outcome()) {
    case Calculation::Outcome::NoInput:
        return refuse(QueryRefusal::Kind::NotNumeric, std::string(number));
    case Calculation::Outcome::InputError:
        return refuse(QueryRefusal::Kind::InputError, std::string(number));
    case Calculation::Outcome::Shown:
        break;
    }
    return QueryAnswer{.code = type.code,
                       .index = type.index,
                       .type = stringText(type.code + type.index),
                       .number = std::string(number),
                       .sourceUnit = type.sourceUnit,
                       .targetUnit = type.targetUnit,
                       .result = std::move(*run.text)};
}

} // namespace conversion
