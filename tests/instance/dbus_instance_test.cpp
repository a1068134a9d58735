// The single instance on a session bus of the test's own: only a name that another connection
// owns means that Mensura already runs. A bus that refuses the name (a sandbox's policy) or
// answers with an error says nothing of another instance, and the start goes on.
#include "test_main.h"

#include "platform/qt/dbus_instance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Everything allowed, except owning this one name.
constexpr char kRefusedName[] = "io.github.mensura.Refused";

QByteArray busConfig(const QString &folder)
{
    return "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
           "<busconfig>\n"
           "  <type>session</type>\n"
           "  <listen>unix:dir="
           + folder.toUtf8()
           + "</listen>\n"
             "  <auth>EXTERNAL</auth>\n"
             "  <policy context=\"default\">\n"
             "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
             "    <allow eavesdrop=\"true\"/>\n"
             "    <allow own=\"*\"/>\n"
             "    <deny own=\""
           + QByteArray(kRefusedName)
           + "\"/>\n"
             "  </policy>\n"
             "</busconfig>\n";
}

} // namespace

class DBusInstanceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void onlyANameOwnedElsewhereIsARunningInstance_data();
    void onlyANameOwnedElsewhereIsARunningInstance();

private:
    QTemporaryDir m_folder;
    QProcess m_bus;
};

void DBusInstanceTest::initTestCase()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        QSKIP("dbus-daemon is not installed");
    QFile config(m_folder.filePath(QStringLiteral("bus.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(busConfig(m_folder.path()));
    config.close();
    m_bus.start(daemon, {QStringLiteral("--config-file=") + config.fileName(),
                         QStringLiteral("--print-address=1"), QStringLiteral("--nofork")});
    QVERIFY(m_bus.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(m_bus.canReadLine() || m_bus.state() != QProcess::Running, 10000);
    const QByteArray address = m_bus.readLine().trimmed();
    QVERIFY2(!address.isEmpty(), m_bus.readAllStandardError().constData());
    // Before anything here first reaches for the session bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    QVERIFY(QDBusConnection::sessionBus().isConnected());
}

void DBusInstanceTest::cleanupTestCase()
{
    if (m_bus.state() == QProcess::Running) {
        m_bus.terminate();
        if (!m_bus.waitForFinished(5000))
            m_bus.kill();
    }
}

void DBusInstanceTest::onlyANameOwnedElsewhereIsARunningInstance_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ownedElsewhere");
    QTest::addColumn<bool>("goesOn");

    QTest::newRow("a free name") << "io.github.mensura.Free" << false << true;
    QTest::newRow("a name another instance owns") << "io.github.mensura.Taken" << true << false;
    QTest::newRow("a name the bus refuses") << kRefusedName << false << true;
    // RequestName answers with an error for a name no connection may own.
    QTest::newRow("a name of the bus itself") << "org.freedesktop.DBus" << false << true;
}

void DBusInstanceTest::onlyANameOwnedElsewhereIsARunningInstance()
{
    QFETCH(QString, name);
    QFETCH(bool, ownedElsewhere);
    QFETCH(bool, goesOn);

    const QString otherName = QStringLiteral("other ") + QTest::currentDataTag();
    QDBusConnection other = QDBusConnection::connectToBus(
        QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS")), otherName);
    QVERIFY(other.isConnected());
    if (ownedElsewhere)
        QVERIFY(other.registerService(name));

    {
        DBusInstance instance(name);
        QCOMPARE(instance.tryLock(), goesOn);
        // The instance that goes on holds the name where the bus grants it, so that later
        // starts find it.
        if (goesOn && name.startsWith(u"io.github.mensura.") && name != kRefusedName)
            QVERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(name));
    }
    QDBusConnection::disconnectFromBus(otherName);
}

MENSURA_TEST_MAIN(DBusInstanceTest)
#include "dbus_instance_test.moc"
