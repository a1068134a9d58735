#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>

class QDBusServiceWatcher;

namespace search {

// Opens Mensura for the desktop's search. A running Mensura owns its single-instance name on
// the session bus and answers org.freedesktop.Application's Activate, as a later start of its
// own would call it: the window comes forward and no process is started. Otherwise Mensura is
// started, once: until the started program has taken its name (or the start's grace time has
// passed), further opens are left to the start that is on its way, which shows the window.
class MensuraLauncher final : public QObject
{
    Q_OBJECT

public:
    // name: Mensura's bus name, whose dots become the slashes of its object's path. start
    // starts the program; false when it cannot be started.
    MensuraLauncher(QDBusConnection bus, const QString &name, std::function<bool()> start,
                    std::chrono::milliseconds grace, QObject *parent = nullptr);
    ~MensuraLauncher() override;

    // False when Mensura neither runs nor can be started.
    bool open();

private:
    QDBusConnection m_bus;
    QString m_name;
    QString m_path;
    std::function<bool()> m_start;
    QDBusServiceWatcher *m_watcher = nullptr;
    // Runs while a start is on its way.
    QTimer m_pending;
};

} // namespace search
