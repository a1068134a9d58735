#pragma once

#include "platform/qt/instance_lock.h"
#include "platform/single_instance.h"

#include <QString>

#include <array>
#include <memory>

class ApplicationObject;

// One instance a desktop session, by what the desktop already has. The running instance owns a
// well-known name on the session bus and answers Activate of org.freedesktop.Application under
// it; the bus frees the name the moment its owner's connection ends, however the owner ends,
// and grants it to exactly one of any number of starts at once.
//
// The running instance holds lock files as well (instance_lock.h), in the user's own folder and
// in the session's runtime folder: a start that finds no session bus (none in its session, as
// in an ssh shell, or the bus has died since the running instance took its name) asks the locks
// instead, and finds the user's own in the same place whatever its environment. Either way a later
// start also asks the X11 window manager itself to bring the running instance's window, titled
// "Mensura", to the front.
class DBusInstance final : public SingleInstance
{
public:
    // name: the bus name, whose dots become the slashes of the object's path.
    explicit DBusInstance(const QString &name);
    ~DBusInstance() override;

    bool tryLock() override;
    bool activateRunning() override;
    void setActivationHandler(std::function<void()> handler) override;

private:
    enum class Guard { None, Bus, LockFile };

    // Guard::Bus when the bus gave an answer, Guard::None when it could not be asked.
    Guard requestName(bool &owner);
    // The locks in every trusted folder: HeldByOther when any is, Held when one at least could
    // be had.
    InstanceLock::State lockFile();

    QString m_name;
    QString m_path;
    Guard m_guard = Guard::None;
    bool m_onBus = false; // the object is registered on the bus
    std::unique_ptr<ApplicationObject> m_object;
    std::array<InstanceLock, 2> m_locks; // as many as instanceLockFolders() gives
};
