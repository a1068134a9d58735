#include "search/mensura_launcher.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QVariantMap>

namespace search {

namespace {

// The bus answers a question about a name at once; a bus that does not is no place to wait.
constexpr int kBusTimeout = 2000;

} // namespace

MensuraLauncher::MensuraLauncher(QDBusConnection bus, const QString &name,
                                 std::function<bool()> start, std::chrono::milliseconds grace,
                                 QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_name(name)
    , m_path(QLatin1Char('/') + QString(name).replace(QLatin1Char('.'), QLatin1Char('/')))
    , m_start(std::move(start))
    , m_watcher(
          new QDBusServiceWatcher(name, m_bus, QDBusServiceWatcher::WatchForRegistration, this))
{
    m_pending.setSingleShot(true);
    m_pending.setInterval(grace);
    // The started Mensura has its name: from now on it is activated.
    connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, &m_pending, &QTimer::stop);
}

MensuraLauncher::~MensuraLauncher() = default;

bool MensuraLauncher::open()
{
    if (m_pending.isActive())
        return true;
    QDBusMessage hasOwner = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    hasOwner << m_name;
    const QDBusMessage reply = m_bus.call(hasOwner, QDBus::Block, kBusTimeout);
    if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool()) {
        // Not waited for: the window comes forward in Mensura's own time, and the search
        // answers on meanwhile.
        QDBusMessage activate = QDBusMessage::createMethodCall(
            m_name, m_path, QStringLiteral("org.freedesktop.Application"),
            QStringLiteral("Activate"));
        activate << QVariantMap();
        return m_bus.send(activate);
    }
    if (!m_start || !m_start())
        return false;
    m_pending.start();
    return true;
}

} // namespace search
