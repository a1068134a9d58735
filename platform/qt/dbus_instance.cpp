#include "platform/qt/dbus_instance.h"

#include "platform/qt/window_activation.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QObject>
#include <QVariantMap>

namespace {

constexpr char kApplicationInterface[] = "org.freedesktop.Application";
// RequestName's flag and answers.
constexpr uint kDoNotQueue = 4;
constexpr uint kPrimaryOwner = 1;
constexpr uint kExists = 3;
constexpr uint kAlreadyOwner = 4;
// A running instance answers as soon as its event loop runs; one that is still starting may
// take a moment.
constexpr int kActivateTimeout = 5000;

QString objectPath(const QString &name)
{
    return QLatin1Char('/') + QString(name).replace(QLatin1Char('.'), QLatin1Char('/'));
}

} // namespace

// The object a later start calls. Calls arrive on the thread that made it, the UI thread.
class ApplicationObject final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    std::function<void()> handler;

public Q_SLOTS:
    // The method of org.freedesktop.Application, named as that interface names it: QtDBus
    // exports a slot under its own name, so this one keeps its capital. platformData may carry
    // the launcher's startup token of the later start; the window is brought to the front by the
    // running instance's own request in any case.
    Q_SCRIPTABLE void Activate(const QVariantMap &platformData)
    {
        Q_UNUSED(platformData);
        if (handler)
            handler();
    }
};

DBusInstance::DBusInstance(const QString &name)
    : m_name(name)
    , m_path(objectPath(name))
    , m_object(std::make_unique<ApplicationObject>())
{ }

DBusInstance::~DBusInstance()
{
    if (m_onBus) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterObject(m_path);
    }
}

void DBusInstance::setActivationHandler(std::function<void()> handler)
{
    m_object->handler = std::move(handler);
}

DBusInstance::Guard DBusInstance::requestName(bool &owner)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return Guard::None;
    // The object is there before the name, so a later start that sees the name finds it.
    if (!bus.registerObject(m_path, m_object.get(), QDBusConnection::ExportScriptableSlots))
        return Guard::None;
    QDBusMessage request = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
    request << m_name << kDoNotQueue;
    const QDBusMessage reply = bus.call(request, QDBus::Block);
    const QVariantList answer = reply.arguments();
    const uint code = reply.type() == QDBusMessage::ReplyMessage && answer.size() == 1
                          ? answer.front().toUInt()
                          : 0;
    owner = code == kPrimaryOwner || code == kAlreadyOwner;
    m_onBus = owner;
    if (!owner)
        bus.unregisterObject(m_path);
    // Any other answer (an error, a bus that refuses us the name) says nothing of another
    // instance.
    return owner || code == kExists ? Guard::Bus : Guard::None;
}

InstanceLock::State DBusInstance::lockFile()
{
    // Every lock in the same order, so that of two starts at once the one that loses the first
    // lock is the one that stops.
    InstanceLock::State state = InstanceLock::State::Unavailable;
    const QStringList folders = instanceLockFolders();
    for (qsizetype i = 0; i < folders.size() && std::size_t(i) < m_locks.size(); ++i) {
        switch (m_locks[std::size_t(i)].tryLock(
            QDir(folders[i]).filePath(QStringLiteral("mensura.lock")))) {
        case InstanceLock::State::HeldByOther:
            return InstanceLock::State::HeldByOther;
        case InstanceLock::State::Held:
            state = InstanceLock::State::Held;
            break;
        case InstanceLock::State::Unavailable:
            break;
        }
    }
    return state;
}

bool DBusInstance::tryLock()
{
    bool owner = false;
    const Guard bus = requestName(owner);
    if (bus == Guard::Bus && !owner) {
        m_guard = Guard::Bus;
        return false;
    }
    // Taken beside the bus name too, so that the instance is seen by a start with no bus.
    // Where no lock can be had at all, nothing stops the start.
    const InstanceLock::State lock = lockFile();
    if (lock == InstanceLock::State::HeldByOther) {
        // An instance that this bus does not know (it took its name on a bus that has gone,
        // or had none): reached through the window manager alone.
        m_guard = Guard::LockFile;
        return false;
    }
    if (bus == Guard::Bus)
        m_guard = Guard::Bus;
    else
        m_guard = lock == InstanceLock::State::Held ? Guard::LockFile : Guard::None;
    return true;
}

bool DBusInstance::activateRunning()
{
    switch (m_guard) {
    case Guard::Bus: {
        QDBusMessage call = QDBusMessage::createMethodCall(
            m_name, m_path, QLatin1String(kApplicationInterface), QStringLiteral("Activate"));
        call << QVariantMap();
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block,
                                                                      kActivateTimeout);
        // The running instance has restored and raised its window. A window manager that
        // keeps programs from taking the focus on their own lets this request through, made
        // here in answer to the user's OK on the message.
        activateWindowByTitle(QStringLiteral("Mensura"));
        return reply.type() == QDBusMessage::ReplyMessage;
    }
    case Guard::LockFile:
        return activateWindowByTitle(QStringLiteral("Mensura"));
    case Guard::None:
        return false;
    }
    return false;
}

#include "dbus_instance.moc"
