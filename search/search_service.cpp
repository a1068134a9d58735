/*
 * Both search interfaces come through here: each query is answered afresh, and each call but
 * query() restarts the helper's idle time.
 */
#include "search/search_service.h"

#include "search/lifetime.h"
#include "search/result_text.h"

#include "platform/selection_owner.h"

#include <QLocale>

namespace search {

// The selections and the lifetime are only referred to, so they must outlive the service.
SearchService::SearchService(SelectionOwner &selections, Lifetime &lifetime,
                             std::function<bool()> openMensura)
    : m_selections(selections)
    , m_lifetime(lifetime)
    , m_openMensura(std::move(openMensura))
{ }

QString SearchService::query(const QStringList &terms)
{
    return ResultText::query(terms);
}

std::optional<Result> SearchService::find(const QString &query)
{
    m_lifetime.touch();
    // ResultText::query() stops joining just past this limit, so an overlong search is still seen
    // as too long here.
    if (query.size() > kLongestQuery)
        return std::nullopt;
    // In the user's language, with the system's decimal separator the window takes too.
    return ResultText::answer(query, QLocale::system());
}

bool SearchService::copy(const QString &query)
{
    const std::optional<Result> result = find(query);
    if (!result || !m_selections.offer(result->value))
        return false;
    // Held only once the text is on offer; a failed copy leaves the helper to its idle time.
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
