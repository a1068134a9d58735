/*
 * KRunner's D-Bus calls are passed on to the SearchService, and the operators here put the replies
 * into their wire form. Match() offers at most one match, whose id is the query itself; KRunner
 * hands that id back to Run(), which has the answer worked out again, so nothing is remembered
 * between the calls.
 */
#include "search/krunner_runner.h"

#include "search/result_text.h"
#include "search/search_service.h"

#include <QDBusArgument>
#include <QDBusMetaType>

namespace search {

namespace {

// KRunner's match types: an exact match is listed first.
constexpr int kExactMatch = 100;
// These ids go out in the reply of Actions() and come back as actionId in Run(), so both must use
// the same ones.
constexpr char kCopyAction[] = "copy";
constexpr char kOpenAction[] = "open";

} // namespace

// The order of the fields is the wire signature (sssida{sv}); a change here must be made in
// operator>> too.
QDBusArgument &operator<<(QDBusArgument &argument, const RemoteMatch &match)
{
    argument.beginStructure();
    argument << match.id << match.text << match.iconName << match.type << match.relevance
             << match.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, RemoteMatch &match)
{
    argument.beginStructure();
    argument >> match.id >> match.text >> match.iconName >> match.type >> match.relevance
        >> match.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const RemoteAction &action)
{
    argument.beginStructure();
    argument << action.id << action.text << action.iconName;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, RemoteAction &action)
{
    argument.beginStructure();
    argument >> action.id >> action.text >> action.iconName;
    argument.endStructure();
    return argument;
}

KRunnerRunner::KRunnerRunner(SearchService &service, QObject *parent)
    : QObject(parent)
    , m_service(service)
{ }

void KRunnerRunner::registerTypes()
{
    // The slots reply with lists, so QtDBus has to know the lists as well as their elements.
    qDBusRegisterMetaType<RemoteMatch>();
    qDBusRegisterMetaType<RemoteAction>();
    qDBusRegisterMetaType<QList<RemoteMatch>>();
    qDBusRegisterMetaType<QList<RemoteAction>>();
}

QList<RemoteAction> KRunnerRunner::Actions()
{
    // No find() runs here to restart the idle time, as it does in Match().
    m_service.touch();
    return {
        {QLatin1String(kCopyAction), tr("Copy"), QStringLiteral("edit-copy")},
        {QLatin1String(kOpenAction), tr("Open Mensura"), QStringLiteral("mensura")},
    };
}

QList<RemoteMatch> KRunnerRunner::Match(const QString &query)
{
    const std::optional<Result> result = m_service.find(query);
    if (!result)
        return {};
    RemoteMatch match;
    match.id = result->id;
    // The description brings its own equals sign: "10 ft to m" reads "10 Feet = 3.048 Meters"
    // where the separator is a point.
    match.text = result->name + QLatin1Char(' ') + result->description;
    match.iconName = QStringLiteral("mensura");
    match.type = kExactMatch;
    // The top of KRunner's scale from 0 to 1.
    match.relevance = 1.0;
    // The subtext says what the catalogue's unit is where its name says too little.
    match.properties.insert(QStringLiteral("subtext"),
                            ResultText::withNote(result->conversion, result->note));
    return {match};
}

void KRunnerRunner::Run(const QString &matchId, const QString &actionId)
{
    // Opening needs no matchId. An unknown action does nothing but restart the idle time, which
    // open() and copy() do themselves.
    if (actionId == QLatin1String(kOpenAction))
        m_service.open();
    else if (actionId.isEmpty() || actionId == QLatin1String(kCopyAction))
        m_service.copy(matchId);
    else
        m_service.touch();
}

} // namespace search
