#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace search {

class SearchService;

// GNOME Shell's org.gnome.Shell.SearchProvider2. The shell sends the words typed in the
// overview; a result's id is the query itself, so every call stands on its own.
class SearchProvider final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")

public:
    explicit SearchProvider(SearchService &service, QObject *parent = nullptr);

    // The D-Bus types of the replies, registered before the object is exported.
    static void registerTypes();

    // The methods of the interface, named as it names them: QtDBus exports a slot under its
    // own name.
public Q_SLOTS:
    Q_SCRIPTABLE QStringList GetInitialResultSet(const QStringList &terms);
    Q_SCRIPTABLE QStringList GetSubsearchResultSet(const QStringList &previousResults,
                                                   const QStringList &terms);
    Q_SCRIPTABLE QList<QVariantMap> GetResultMetas(const QStringList &identifiers);
    Q_SCRIPTABLE void ActivateResult(const QString &identifier, const QStringList &terms,
                                     uint timestamp);
    Q_SCRIPTABLE void LaunchSearch(const QStringList &terms, uint timestamp);

private:
    SearchService &m_service;
};

} // namespace search
