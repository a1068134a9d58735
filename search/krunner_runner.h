#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QDBusArgument;

namespace search {

class SearchService;

// One match as KRunner takes it: (sssida{sv}).
struct RemoteMatch
{
    QString id;
    QString text;
    QString iconName;
    int type = 0;
    double relevance = 0;
    QVariantMap properties;
};

// One action a match offers: (sss).
struct RemoteAction
{
    QString id;
    QString text;
    QString iconName;
};

QDBusArgument &operator<<(QDBusArgument &argument, const RemoteMatch &match);
const QDBusArgument &operator>>(const QDBusArgument &argument, RemoteMatch &match);
QDBusArgument &operator<<(QDBusArgument &argument, const RemoteAction &action);
const QDBusArgument &operator>>(const QDBusArgument &argument, RemoteAction &action);

// KDE's org.kde.krunner1. KRunner sends the whole line typed; running a match with no action
// (Enter) or with "copy" copies the value, "open" opens Mensura.
class KRunnerRunner final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")

public:
    explicit KRunnerRunner(SearchService &service, QObject *parent = nullptr);

    // The D-Bus types of the replies, registered before the object is exported.
    static void registerTypes();

    // The methods of the interface, named as it names them.
public Q_SLOTS:
    Q_SCRIPTABLE QList<search::RemoteAction> Actions();
    Q_SCRIPTABLE QList<search::RemoteMatch> Match(const QString &query);
    Q_SCRIPTABLE void Run(const QString &matchId, const QString &actionId);

private:
    SearchService &m_service;
};

} // namespace search

Q_DECLARE_METATYPE(search::RemoteMatch)
Q_DECLARE_METATYPE(search::RemoteAction)
