#include "search/result_text.h"

#include "conversion/catalogue.h"
#include "conversion/number_format.h"
#include "conversion/precision.h"
#include "conversion/query.h"
#include "conversion/unit_words.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <variant>

namespace search {

namespace {

constexpr bool isSpace(QChar c)
{
    // The blanks that part a query's words, as the grammar reads them.
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

// The front of a query that holds as many words as an answer can have and the first character
// of one more, so that the grammar still sees that there are too many: a query of millions of
// words is neither copied nor split whole.
QStringView usableFront(QStringView query)
{
    qsizetype at = 0;
    for (std::size_t words = 0; at < query.size(); ++words) {
        while (at < query.size() && isSpace(query[at]))
            ++at;
        if (at == query.size())
            break;
        if (words == conversion::kMostQueryWords)
            return query.first(at + 1);
        while (at < query.size() && !isSpace(query[at]))
            ++at;
    }
    return query;
}

QString fromCore(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString catalogueText(std::string_view english)
{
    return QCoreApplication::translate("Catalogue", std::string(english).c_str());
}

// A unit's name after a number, in the singular for one.
QString unitName(std::string_view unit, std::string_view number)
{
    return catalogueText(conversion::readsAsOne(number) ? conversion::singularName(unit) : unit);
}

} // namespace

std::optional<Result> ResultText::answer(const QString &query, const QLocale &locale)
{
    const QString point = locale.decimalPoint();
    const char separator = point == QLatin1String(",") ? ',' : '.';
    const QByteArray front = usableFront(query).toUtf8();
    const conversion::QueryResult reply = conversion::answerQuery(
        std::string_view(front.constData(), std::size_t(front.size())),
        conversion::kPrecisions[conversion::kStartPrecision], separator);
    const auto *answer = std::get_if<conversion::QueryAnswer>(&reply);
    if (!answer)
        return std::nullopt;

    const conversion::ConversionType &type = *conversion::findType(answer->code, answer->index);
    const std::string value = conversion::readerNumber(answer->result, point.toStdString());
    // The number as typed, in the same form as the result: a zero before the separator, the
    // user's separator whichever of the two was typed.
    std::string typed = answer->number;
    std::ranges::replace(typed, ',', '.');
    const QString number = fromCore(conversion::readerNumber(typed, point.toStdString()));

    Result result;
    result.id = query;
    result.value = fromCore(value);
    result.name = tr("%1 %2", "a number and its unit: 10 Feet")
                      .arg(number, unitName(type.sourceUnit, answer->number));
    result.description = tr("= %1 %2", "the result and its unit: = 3.048 Meters")
                             .arg(result.value, unitName(type.targetUnit, value));
    result.conversion = catalogueText(answer->type);
    std::string_view note = conversion::unitNote(type.sourceUnit);
    if (note.empty())
        note = conversion::unitNote(type.targetUnit);
    if (!note.empty())
        result.note = catalogueText(note);
    return result;
}

QString ResultText::query(const QStringList &terms)
{
    QString joined;
    std::size_t words = 0;
    for (qsizetype i = 0; i < terms.size() && words <= conversion::kMostQueryWords
                          && joined.size() <= SearchService::kLongestQuery;
         ++i) {
        const QStringView term = QStringView(terms[i]).left(SearchService::kLongestQuery + 1);
        if (i > 0)
            joined += QLatin1Char(' ');
        joined += term;
        bool inWord = false;
        for (QChar c : term) {
            words += !inWord && !isSpace(c);
            inWord = !isSpace(c);
        }
    }
    return joined;
}

QString ResultText::withNote(const QString &text, const QString &note)
{
    if (note.isEmpty())
        return text;
    return tr("%1 (%2)", "a result and what its unit is: = 31.1035 Grams (Ounces are troy ...)")
        .arg(text, note);
}

} // namespace search
