#include "search/search_service.h"

#include "search/lifetime.h"

#include "conversion/precision.h"
#include "conversion/query.h"
#include "platform/selection_owner.h"

#include <QCoreApplication>
#include <QLocale>

#include <variant>

namespace search {

SearchService::SearchService(SelectionOwner &selections, Lifetime &lifetime,
                             std::function<bool()> openMensura)
    : m_selections(selections)
    , m_lifetime(lifetime)
    , m_openMensura(std::move(openMensura))
{ }

QString SearchService::query(const QStringList &terms)
{
    QString query;
    for (qsizetype i = 0; i < terms.size() && query.size() <= kLongestQuery; ++i) {
        if (i > 0)
            query += QLatin1Char(' ');
        query += QStringView(terms.at(i)).left(kLongestQuery + 1);
    }
    return query;
}

std::optional<Result> SearchService::find(const QString &query)
{
    m_lifetime.touch();
    if (query.size() > kLongestQuery)
        return std::nullopt;
    // The window reads and writes numbers with the system's decimal separator; so does the
    // search.
    const char separator = QLocale::system().decimalPoint() == QLatin1String(",") ? ',' : '.';
    const conversion::QueryResult reply = conversion::answerQuery(
        query.toStdString(), conversion::kPrecisions[conversion::kStartPrecision], separator);
    const auto *answer = std::get_if<conversion::QueryAnswer>(&reply);
    if (!answer)
        return std::nullopt;
    const auto text = [](std::string_view s) {
        return QString::fromUtf8(s.data(), qsizetype(s.size()));
    };
    // The unit and type names as the window shows them, in the user's language when it is
    // loaded.
    const auto catalogueText = [](std::string_view english) {
        const std::string key(english);
        return QCoreApplication::translate("Catalogue", key.c_str());
    };
    Result result;
    result.id = query;
    result.value = text(answer->result);
    result.name = text(answer->number) + QLatin1Char(' ') + catalogueText(answer->sourceUnit);
    result.description = QStringLiteral("= ") + result.value + QLatin1Char(' ')
                         + catalogueText(answer->targetUnit);
    result.conversion = catalogueText(answer->type);
    return result;
}

bool SearchService::copy(const QString &query)
{
    const std::optional<Result> result = find(query);
    if (!result || !m_selections.offer(result->value))
        return false;
    m_lifetime.hold();
    return true;
}

bool SearchService::open()
{
    m_lifetime.touch();
    return m_openMensura && m_openMensura();
}

void SearchService::touch()
{
    m_lifetime.touch();
}

} // namespace search
