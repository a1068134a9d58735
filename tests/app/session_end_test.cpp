// The end of the session saves as Exit does: a real program ended by its signals, the signals
// turned into one event, and the dialogs that are open when it comes.
#include "test_main.h"
#include "when_modal_shows.h"
#include "window_fixture.h"

#include "platform/qt/qt_message_box.h"
#include "platform/qt/session_end.h"
#include "ui/startup.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <csignal>

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QString readLayout(const QString &winIni)
{
    return QSettings(winIni, QSettings::IniFormat)
        .value(QStringLiteral("SciCalc/layout"))
        .toString();
}

} // namespace

class SessionEndTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aSignalEndsTheProgramAsExitDoes_data();
    void aSignalEndsTheProgramAsExitDoes();
    void signalsBecomeOneEvent();
    void openDialogsCloseFirst();
    void aClosedWindowStaysClosed();
    void aSecondStartsMessageCloses();
};

void SessionEndTest::aSignalEndsTheProgramAsExitDoes_data()
{
    QTest::addColumn<QList<int>>("signalsSent");
    QTest::newRow("SIGTERM") << QList<int>{SIGTERM};
    QTest::newRow("SIGHUP") << QList<int>{SIGHUP};
    QTest::newRow("SIGINT") << QList<int>{SIGINT};
    QTest::newRow("a second signal during the close") << QList<int>{SIGTERM, SIGINT, SIGTERM};
}

void SessionEndTest::aSignalEndsTheProgramAsExitDoes()
{
    QFETCH(QList<int>, signalsSent);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString config = home.filePath(QStringLiteral("config"));
    const QString runtime = home.filePath(QStringLiteral("run"));
    QVERIFY(QDir().mkpath(config));
    QVERIFY(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString store = QDir(config).filePath(QStringLiteral("UnitDesk.ini"));
    const QString winIni = QDir(config).filePath(QStringLiteral("win.ini"));
    // Options that differ from the defaults, and a calculator layout that start-up changes.
    writeFile(store, "[AppState]\nTop=2400\nLeft=3000\n[ToolBar]\nPosition=2\n"
                     "[StatusBar]\nDate=False\n[Calculator]\nCalculator%20Style=0\n");
    writeFile(winIni, "[SciCalc]\nlayout=1\n");

    QProcess mensura;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    // The instance lock is taken in the temporary folder too: one of the test's own, so that
    // another test's Mensura of the same user does not count as running.
    env.insert(QStringLiteral("TMPDIR"), runtime);
    mensura.setProcessEnvironment(env);
    mensura.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mensura.start(QStringLiteral(MENSURA_EXECUTABLE), {});
    QVERIFY(mensura.waitForStarted());

    // Start-up has set the chosen layout: the program is up and its signals are taken over.
    QTRY_COMPARE_WITH_TIMEOUT(readLayout(winIni), QStringLiteral("0"), 30000);
    for (int signal : signalsSent)
        QCOMPARE(::kill(pid_t(mensura.processId()), signal), 0);
    QVERIFY(mensura.waitForFinished(30000));
    QCOMPARE(mensura.exitStatus(), QProcess::NormalExit);
    QCOMPARE(mensura.exitCode(), 0);

    // What Exit writes: every entry, the window where it was, the options as loaded.
    QSettings saved(store, QSettings::IniFormat);
    const QStringList expected{
        "AppState/Left=3000",
        "AppState/Top=2400",
        "Calculator/Calculator Style=0",
        "Calculator/Use Windows Calculator=True",
        "Calculator/User Application Path=calc.exe",
        "StatusBar/Date=False",
        "StatusBar/Time=True",
        "StatusBar/Visible=True",
        "ToolBar/Position=2",
        "ToolBar/ToolTips=True",
        "ToolBar/Visible=True",
    };
    QStringList entries;
    for (const QString &key : saved.allKeys())
        entries << key + u'=' + saved.value(key).toString();
    entries.sort();
    QCOMPARE(entries, expected);
    // And the calculator's layout as it was before the program started.
    QCOMPARE(readLayout(winIni), QStringLiteral("1"));
}

void SessionEndTest::signalsBecomeOneEvent()
{
    SessionEnd end;
    QVERIFY(end.isListening());
    QSignalSpy ended(&end, &SessionEnd::ended);
    QCOMPARE(::raise(SIGTERM), 0);
    // The handler only wrote to the pipe: nothing has happened before the event loop runs.
    QCOMPARE(ended.count(), 0);
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(::raise(SIGHUP), 0);
    QCOMPARE(::raise(SIGINT), 0);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(ended.count(), 1);

    // Only one listener at a time; the second leaves the signals to the first.
    SessionEnd second;
    QVERIFY(!second.isListening());
}

void SessionEndTest::openDialogsCloseFirst()
{
    WindowFixture f;
    frmMain *w = f.load();
    QString dialogSeen;
    // The session ends while the options dialog is open: it closes as Cancel, then the window.
    const auto expected = f.expectModal();
    whenModalShows<QDialog>([&](QDialog *dialog) {
        dialogSeen = dialog->objectName();
        endSession(w);
    });
    f.action(QStringLiteral("mnuFileItem4"))->trigger();
    QCOMPARE(dialogSeen, QStringLiteral("frmOpt"));
    QVERIFY(!w->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(f.desktop.store.writes.size(), 11);
    QCOMPARE(f.desktop.help.requests.size(), size_t(1));

    // Once closed, a further end changes nothing.
    endSession(w);
    QCOMPARE(f.desktop.store.writes.size(), 11);
}

void SessionEndTest::aClosedWindowStaysClosed()
{
    // A later start asks for the window just after the session's end has closed it, as a
    // second start whose message the same end closed does: the window stays closed, and an
    // Exit after it saves nothing more.
    WindowFixture f;
    frmMain *w = f.load();
    endSession(w);
    QVERIFY(!w->isVisible());
    QCOMPARE(f.desktop.store.writes.size(), 11);
    w->activate();
    QCoreApplication::processEvents();
    QVERIFY(!w->isVisible());
    QVERIFY(!w->isMinimized());
    f.action(QStringLiteral("mnuFileItem6"))->trigger();
    QCOMPARE(f.desktop.store.writes.size(), 11);
}

void SessionEndTest::aSecondStartsMessageCloses()
{
    // No main window: a second start shows its message when the session ends. The message
    // closes as its OK would, and the start goes on to its end.
    bool seen = false;
    whenModalShows<QWidget>([&](QWidget *) {
        seen = true;
        endSession(nullptr);
    });
    QtMessageBox box;
    QCOMPARE(box.show(nullptr, QStringLiteral("Mensura is already running."),
                      QStringLiteral("Mensura"), MessageBox::Icon::Information,
                      MessageBox::Buttons::Ok),
             MessageBox::Button::Ok);
    QVERIFY(seen);
    QVERIFY(!QApplication::activeModalWidget());
}

MENSURA_TEST_MAIN(SessionEndTest)
#include "session_end_test.moc"
