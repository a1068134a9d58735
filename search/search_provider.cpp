#include "search/search_provider.h"

#include "search/result_text.h"
#include "search/search_service.h"

#include <QDBusMetaType>

#include <algorithm>

namespace search {

namespace {

// A shell shows a few results of each provider and asks for the metas of those alone; a longer
// list gets the metas of its first ids, so that the reply stays far below what the bus carries.
constexpr qsizetype kMostMetas = 100;

} // namespace

SearchProvider::SearchProvider(SearchService &service, QObject *parent)
    : QObject(parent)
    , m_service(service)
{ }

void SearchProvider::registerTypes()
{
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

QStringList SearchProvider::GetInitialResultSet(const QStringList &terms)
{
    const std::optional<Result> result = m_service.find(SearchService::query(terms));
    return result ? QStringList{result->id} : QStringList{};
}

QStringList SearchProvider::GetSubsearchResultSet(const QStringList &previousResults,
                                                  const QStringList &terms)
{
    // More words make another query, not a narrower one: "10 ft to m" is no subset of
    // "10 ft to". The answer is found anew.
    Q_UNUSED(previousResults);
    return GetInitialResultSet(terms);
}

QList<QVariantMap> SearchProvider::GetResultMetas(const QStringList &identifiers)
{
    m_service.touch();
    QList<QVariantMap> metas;
    for (const QString &id : identifiers.first(std::min(identifiers.size(), kMostMetas))) {
        const std::optional<Result> result = m_service.find(id);
        if (!result)
            continue;
        metas.append({
            {QStringLiteral("id"), result->id},
            {QStringLiteral("name"), result->name},
            {QStringLiteral("description"),
             ResultText::withNote(result->description, result->note)},
            // A shell that knows this key copies the value itself when the result is chosen
            // (GNOME 43 and later), and it keeps it after the helper ends.
            {QStringLiteral("clipboardText"), result->value},
        });
    }
    return metas;
}

void SearchProvider::ActivateResult(const QString &identifier, const QStringList &terms,
                                    uint timestamp)
{
    Q_UNUSED(terms);
    Q_UNUSED(timestamp);
    m_service.copy(identifier);
}

void SearchProvider::LaunchSearch(const QStringList &terms, uint timestamp)
{
    Q_UNUSED(terms);
    Q_UNUSED(timestamp);
    m_service.open();
}

} // namespace search
