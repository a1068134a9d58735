/*
 * Runs the main window on a fake desktop from start to close and checks which settings it reads,
 * applies and saves. Most tests seed the store first, because load() is what reads it, then
 * inspect the window, and close it to see what is written. Runs are chained by copying the saved
 * entries into a new fixture. Stored positions are in twips, 15 to the pixel, so rounding between
 * the two units matters in many of the cases. The last two tests call StartUp directly, with a
 * fake instance check in place of the real one.
 */
#include "test_main.h"
#include "window_fixture.h"

#include "platform/single_instance.h"
#include "ui/panel3d.h"
#include "ui/pictures.h"
#include "ui/startup.h"
#include "ui/twips.h"

#include <QDir>
#include <QScreen>
#include <QTemporaryDir>

class SettingsFlowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstRunTakesTheDefaults();
    void storedSettingsAreApplied();
    void closingSavesEveryEntryInOrder();
    void closingWhileMinimisedSavesTheNormalPosition();
    void thePositionDoesNotDriftFromRunToRun_data();
    void thePositionDoesNotDriftFromRunToRun();
    void aMovedWindowIsSavedWhereItWasLeft();
    void aWindowOutOfReachComesBack_data();
    void aWindowOutOfReachComesBack();
    void unreadableEntriesFallBack_data();
    void unreadableEntriesFallBack();
    void calculatorLayout_data();
    void calculatorLayout();
    void layoutComesBackAfterASwitch_data();
    void layoutComesBackAfterASwitch();
    void moveTB_data();
    void moveTB();
    void firstStartShowsTheWindowAndAnswersLaterStarts();
    void secondStartShowsTheMessageThenActivatesTheFirst();
};

namespace {

// The top edge is relative to the parent widget, so the expected numbers don't depend on where the
// window is on the screen.
int topOf(const WindowFixture &f, const char *name)
{
    return f.find<QWidget>(QLatin1String(name))->y();
}

// The instance check as StartUp sees it; the real one is tested with real processes.
class FakeInstance final : public SingleInstance
{
public:
    // The lock is refused when the test says another instance is running; that one flag decides
    // which way StartUp goes.
    bool tryLock() override { return !running; }
    // Notes how many messages had been shown at the moment of the call. That gives the test both
    // the number of calls (the list's length) and their order against the message box (the
    // values).
    bool activateRunning() override
    {
        messagesAtActivation.append(messages ? messages->size() : 0);
        return true;
    }
    // Kept so that a test can call it itself, playing the part of a later start.
    void setActivationHandler(std::function<void()> h) override { handler = std::move(h); }

    bool running = false;
    // Not owned: it points into the test's fake desktop, which has to outlive the calls. Left
    // null, the count is recorded as 0.
    const std::vector<FakeMessageBox::Shown> *messages = nullptr;
    QList<size_t> messagesAtActivation;
    std::function<void()> handler;
};

} // namespace

void SettingsFlowTest::firstRunTakesTheDefaults()
{
    WindowFixture f;
    frmMain *w = f.load();
    // Everything equals the defaults but the original layout, which becomes 1 because the profile
    // was read and held no entry.
    QCOMPARE(f.settings, [] {
        AppSettings d;
        d.intOrigLayout = 1;
        return d;
    }());
    QCOMPARE(w->geometry().topLeft(), QPoint(px(1000), px(1000)));
    // Asks whether the panel would show if the window did, so the check doesn't need the window
    // itself to be on the screen.
    QVERIFY(f.find<QWidget>("pnlTBar")->isVisibleTo(w));
    QVERIFY(f.find<QWidget>("pnlStatus")->isVisibleTo(w));
    QCOMPARE(f.find<Panel3D>("pnlTime")->caption(), QStringLiteral("9:05 AM"));
    QVERIFY(!f.find<Panel3D>("pnlDate")->caption().isEmpty());
    // "Date" is the caption the panel has before the clock fills it in, so a non-empty caption
    // alone would prove nothing.
    QVERIFY(f.find<Panel3D>("pnlDate")->caption() != QStringLiteral("Date"));
    // Standard layout found (by default) and chosen: the profile is read, not written.
    QCOMPARE(f.desktop.profile.reads, QStringList{"SciCalc/layout"});
    QVERIFY(f.desktop.profile.writes.isEmpty());
}

void SettingsFlowTest::storedSettingsAreApplied()
{
    WindowFixture f;
    f.store("AppState/Top", "1500");
    f.store("AppState/Left", "300");
    f.store("ToolBar/Visible", "False");
    f.store("StatusBar/Visible", "False");
    f.store("Calculator/Use Windows Calculator", "False");
    frmMain *w = f.load();
    // 300 twips from the left are 20 pixels and 1500 from the top are 100. The point takes left
    // first, although top is stored first.
    QCOMPARE(w->geometry().topLeft(), QPoint(20, 100));
    QVERIFY(f.find<QWidget>("pnlTBar")->isHidden());
    QVERIFY(f.find<QWidget>("pnlStatus")->isHidden());
    // isHidden() is true only for a widget hidden itself, not for one that merely sits in a hidden
    // parent. The two clock panels have no stored entry here, so it is the hidden status bar that
    // takes them along.
    QVERIFY(f.find<QWidget>("pnlTime")->isHidden());
    QVERIFY(f.find<QWidget>("pnlDate")->isHidden());
    // Hidden panels keep their captions until the clock's first tick.
    QCOMPARE(f.find<Panel3D>("pnlTime")->caption(), QStringLiteral("Time"));
    // The system calculator is not in use: the profile is left alone, now and at the end.
    QVERIFY(f.desktop.profile.reads.isEmpty());
    w->close();
    QVERIFY(f.desktop.profile.writes.isEmpty());
}

void SettingsFlowTest::closingSavesEveryEntryInOrder()
{
    WindowFixture f;
    f.store("StatusBar/Time", "False");
    // A window put back where it was stored is saved there again: no creeping between runs.
    f.store("AppState/Top", "3000");
    f.store("AppState/Left", "2250");
    frmMain *w = f.load();
    // The status bar is shown but its time is switched off, which leaves the caption empty rather
    // than at "Time".
    QCOMPARE(f.find<Panel3D>("pnlTime")->caption(), QString());
    // Cleared so that the list compared below holds just what closing writes.
    f.desktop.store.writes.clear();
    w->close();
    const QStringList expected{"AppState/Top=3000",
                               "AppState/Left=2250",
                               "ToolBar/Visible=True",
                               "ToolBar/Position=1",
                               "ToolBar/ToolTips=True",
                               "StatusBar/Visible=True",
                               "StatusBar/Date=True",
                               "StatusBar/Time=False",
                               "Calculator/Use Windows Calculator=True",
                               "Calculator/Calculator Style=1",
                               "Calculator/User Application Path=calc.exe"};
    // Compared as a list, so a missing, extra or reordered entry fails. 3000 and 2250 twips are
    // exactly 200 and 150 pixels, so they survive the way to pixels and back.
    QCOMPARE(f.desktop.store.writes, expected);
    // One sync covers the whole batch of writes.
    QCOMPARE(f.desktop.store.syncs, 1);
    QCOMPARE(f.desktop.help.requests.size(), size_t(1));
    QCOMPARE(f.desktop.help.requests.front().asked, FakeHelpEngine::Asked::Close);
    // Closed once, saved once.
    w->close();
    QCOMPARE(f.desktop.store.syncs, 1);

    // The next start reads back what was saved.
    WindowFixture next;
    // Only the entries are carried over; the window, settings and other fakes of the new fixture
    // start fresh, as in a new process.
    next.desktop.store.entries = f.desktop.store.entries;
    QCOMPARE(next.load()->geometry().topLeft(), QPoint(px(2250), px(3000)));
    QCOMPARE(next.settings.blnSBTime, false);
}

void SettingsFlowTest::closingWhileMinimisedSavesTheNormalPosition()
{
    WindowFixture f;
    f.store("AppState/Top", "1350");
    f.store("AppState/Left", "2250");
    frmMain *w = f.load();
    w->showMinimized();
    w->close();
    // Closing leaves the window no longer minimised, and what it saves is the place it was loaded
    // at: 1350 twips are 90 pixels and 2250 are 150, both whole.
    QVERIFY(!w->isMinimized());
    QVERIFY(f.desktop.store.writes.contains("AppState/Top=1350"));
    QVERIFY(f.desktop.store.writes.contains("AppState/Left=2250"));
}

void SettingsFlowTest::thePositionDoesNotDriftFromRunToRun_data()
{
    QTest::addColumn<QString>("top"); // stored; empty: no entry
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("savedTop");
    QTest::addColumn<QString>("savedLeft");
    // 1000 twips are 66.7 pixels: the window sits at 67, which would be saved as 1005.
    QTest::newRow("first run") << ""
                               << ""
                               << "1000"
                               << "1000";
    // (The offscreen platform keeps a window's frame on the screen, so no case here is left of
    // or above the screen's corner.)
    QTest::newRow("between pixels") << "1007"
                                    << "38"
                                    << "1007"
                                    << "38";
    // The fallback places the window at the defaults, and those are what is saved.
    QTest::newRow("unreadable top") << "abc"
                                    << "2000"
                                    << "1000"
                                    << "1000";
}

void SettingsFlowTest::thePositionDoesNotDriftFromRunToRun()
{
    QFETCH(QString, top);
    QFETCH(QString, left);
    QFETCH(QString, savedTop);
    QFETCH(QString, savedLeft);
    QMap<QString, QString> entries;
    // An empty column means no entry at all. Inserting it as empty text would be another case,
    // since an entry that is present but empty counts as unreadable.
    if (!top.isEmpty())
        entries.insert("AppState/Top", top);
    if (!left.isEmpty())
        entries.insert("AppState/Left", left);
    // Three runs in a row, each starting from what the one before saved.
    for (int run = 0; run < 3; ++run) {
        WindowFixture f;
        f.desktop.store.entries = entries;
        f.load()->close();
        // Checked after each run and against the same values, so even a drift of a single twip
        // fails in the run where it happens.
        QCOMPARE(f.desktop.store.entries.value("AppState/Top"), savedTop);
        QCOMPARE(f.desktop.store.entries.value("AppState/Left"), savedLeft);
        entries = f.desktop.store.entries;
    }
}

void SettingsFlowTest::aWindowOutOfReachComesBack_data()
{
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("left");
    // The limits of a 16-bit number, about 2184 pixels either way. They are still readable, so the
    // window has to be brought back by its place on the screen and not by the fallback to
    // defaults.
    QTest::newRow("the range's low end") << "-32768"
                                         << "-32768";
    QTest::newRow("the range's high end") << "32767"
                                          << "32767";
    // Only the left edge is out of reach here, 2000 pixels off; the top is an ordinary one.
    QTest::newRow("off the left edge") << "1000"
                                       << "-30000";
}

void SettingsFlowTest::aWindowOutOfReachComesBack()
{
    // Kept off every screen, as on a monitor unplugged since: the window opens inside the
    // screen, and the place it took is saved and kept on the next runs.
    QFETCH(QString, top);
    QFETCH(QString, left);
    QMap<QString, QString> entries{{"AppState/Top", top}, {"AppState/Left", left}};
    QPoint placed;
    for (int run = 0; run < 3; ++run) {
        WindowFixture f;
        f.desktop.store.entries = entries;
        frmMain *w = f.load();
        const QRect available = w->screen()->availableGeometry();
        // The whole window has to fit, not just a corner of it.
        QVERIFY(available.contains(w->geometry()));
        // The first run decides the place and the later ones are held to it, so the test needn't
        // know where on the screen the window is put.
        if (run == 0)
            placed = w->geometry().topLeft();
        QCOMPARE(w->geometry().topLeft(), placed);
        w->close();
        // The corrected place is what gets saved, not the entry that was read. It is a whole
        // number of pixels, so the next run reads back the same pixel: 20 is saved as 300, and 300
        // is 20 again.
        QCOMPARE(f.desktop.store.entries.value("AppState/Top"), QString::number(twips(placed.y())));
        QCOMPARE(f.desktop.store.entries.value("AppState/Left"),
                 QString::number(twips(placed.x())));
        entries = f.desktop.store.entries;
    }
}

void SettingsFlowTest::aMovedWindowIsSavedWhereItWasLeft()
{
    WindowFixture f;
    f.store("AppState/Top", "1000");
    f.store("AppState/Left", "1007");
    frmMain *w = f.load();
    // Moved by one pixel down only: both edges are saved from where the window now is.
    w->move(w->pos() + QPoint(0, 1));
    // pos() and move() count the window's frame while geometry() leaves it out. The move was
    // therefore made relative to pos(), and the corner that gets saved is read from geometry().
    const QPoint corner = w->geometry().topLeft();
    QCOMPARE(corner, QPoint(px(1007), px(1000) + 1));
    w->close();
    QCOMPARE(f.desktop.store.entries.value("AppState/Top"), QString::number(twips(corner.y())));
    // The left edge didn't move, but its stored 1007 is given up all the same: 67 pixels are saved
    // as 1005. The top goes from 67 to 68 pixels and is saved as 1020.
    QCOMPARE(f.desktop.store.entries.value("AppState/Left"), QString::number(twips(corner.x())));
}

void SettingsFlowTest::unreadableEntriesFallBack_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("top in letters") << "AppState/Top"
                                    << "abc";
    // A number, but beyond the 32767 a 16-bit setting can hold.
    QTest::newRow("left too large") << "AppState/Left"
                                    << "40000";
    // The entry exists and its text is empty, which is not the same as having no entry.
    QTest::newRow("empty position") << "ToolBar/Position"
                                    << "";
    QTest::newRow("date not a flag") << "StatusBar/Date"
                                     << "sometimes";
    QTest::newRow("style a fraction") << "Calculator/Calculator Style"
                                      << "0.5";
}

void SettingsFlowTest::unreadableEntriesFallBack()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    WindowFixture f;
    // Values read before the failure are dropped too.
    f.store("AppState/Top", "2000");
    f.store("ToolBar/Visible", "False");
    f.store("StatusBar/Visible", "False");
    f.store("Calculator/Calculator Style", "0");
    // Stored last so that the bad text replaces the good one where the keys are the same: in the
    // first row "abc" takes the place of 2000.
    f.store(key, text);
    frmMain *w = f.load();
    // The whole record is back at its defaults, so one bad entry costs the good ones too. Unlike
    // on a first run, the original layout stays at its default as well, because the profile isn't
    // read.
    QCOMPARE(f.settings, AppSettings{});
    QCOMPARE(w->geometry().topLeft(), QPoint(px(1000), px(1000)));
    QVERIFY(f.find<QWidget>("pnlTBar")->isVisibleTo(w));
    QVERIFY(f.find<QWidget>("pnlStatus")->isVisibleTo(w));
    // The status bar is visible, yet the panels still have their first captions: after a fallback,
    // loading doesn't fill them in.
    QCOMPARE(f.find<Panel3D>("pnlTime")->caption(), QStringLiteral("Time"));
    QCOMPARE(f.find<Panel3D>("pnlDate")->caption(), QStringLiteral("Date"));
    // The fallback is silent; the user gets no message about the bad entry.
    QVERIFY(f.desktop.messageBox.shown.empty());
    // No layout was read, so none is written back at the end.
    w->close();
    QVERIFY(f.desktop.profile.reads.isEmpty());
    QVERIFY(f.desktop.profile.writes.isEmpty());
}

void SettingsFlowTest::calculatorLayout_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("found"); // empty: no entry
    QTest::addColumn<QStringList>("startWrites");
    QTest::addColumn<QStringList>("endWrites");
    // The stored style is 0 and the profile holds 1, so loading writes 0 and closing puts 1 back.
    QTest::newRow("scientific over standard")
        << "0"
        << "1" << QStringList{"SciCalc/layout=0"} << QStringList{"SciCalc/layout=1"};
    QTest::newRow("standard over scientific")
        << "1"
        << "0" << QStringList{"SciCalc/layout=1"} << QStringList{"SciCalc/layout=0"};
    // Nothing is written at the start when the profile already has the wanted layout, but the
    // closing write comes regardless.
    QTest::newRow("standard kept") << "1"
                                   << "1" << QStringList{} << QStringList{"SciCalc/layout=1"};
    // A missing entry counts as layout 1: no write is needed at the start, and closing writes 1
    // although there was none before.
    QTest::newRow("no entry") << "1"
                              << "" << QStringList{} << QStringList{"SciCalc/layout=1"};
}

void SettingsFlowTest::calculatorLayout()
{
    QFETCH(QString, style);
    QFETCH(QString, found);
    QFETCH(QStringList, startWrites);
    QFETCH(QStringList, endWrites);
    WindowFixture f;
    f.store("Calculator/Calculator Style", style);
    if (!found.isEmpty())
        f.desktop.profile.entries["SciCalc/layout"] = found;
    frmMain *w = f.load();
    QCOMPARE(f.desktop.profile.writes, startWrites);
    // Cleared between the two checks to keep the writes of the start apart from those of the
    // close.
    f.desktop.profile.writes.clear();
    w->close();
    QCOMPARE(f.desktop.profile.writes, endWrites);
}

void SettingsFlowTest::layoutComesBackAfterASwitch_data()
{
    QTest::addColumn<bool>("systemAtStart"); // the system calculator in use at start-up
    QTest::addColumn<QString>("found"); // empty: no entry
    QTest::addColumn<int>("styleAfter"); // the style chosen in the options during the run
    QTest::addColumn<QStringList>("writes"); // every write of the run, the last at shut-down
    // With the system calculator off at the start, the profile is left alone until the calculator
    // is launched. Launching then notes the 1 it finds and writes 0, and closing brings the 1
    // back.
    QTest::newRow("switched to the system calculator, scientific over standard")
        << false << "1" << 0 << QStringList{"SciCalc/layout=0", "SciCalc/layout=1"};
    QTest::newRow("switched to the system calculator, standard over scientific")
        << false << "0" << 1 << QStringList{"SciCalc/layout=1", "SciCalc/layout=0"};
    QTest::newRow("switched to the system calculator, no entry")
        << false << "" << 0 << QStringList{"SciCalc/layout=0", "SciCalc/layout=1"};
    // Loading finds 0 and writes 1 for the stored style, launching writes the newly chosen 0, and
    // closing writes the 0 found at the start. The launch must not take the program's own 1 for
    // the original, or the last write would be 1.
    QTest::newRow("in use from the start, style changed in the run")
        << true << "0" << 0
        << QStringList{"SciCalc/layout=1", "SciCalc/layout=0", "SciCalc/layout=0"};
}

void SettingsFlowTest::layoutComesBackAfterASwitch()
{
    QFETCH(bool, systemAtStart);
    QFETCH(QString, found);
    QFETCH(int, styleAfter);
    QFETCH(QStringList, writes);
    WindowFixture f;
    f.store("Calculator/Use Windows Calculator", systemAtStart ? "True" : "False");
    f.store("Calculator/Calculator Style", "1");
    if (!found.isEmpty())
        f.desktop.profile.entries["SciCalc/layout"] = found;
    frmMain *w = f.load();
    // What the options dialog's apply leaves in the record.
    f.settings.blnUseWinCalc = true;
    f.settings.intCalcStyle = qint16(styleAfter);
    f.action(QStringLiteral("mnuFileItem2"))->trigger();
    // Shows that the menu item did launch a program, so the writes compared below include those of
    // a launch.
    QCOMPARE(f.desktop.process.started.size(), 1);
    w->close();
    QCOMPARE(f.desktop.profile.writes, writes);
}

void SettingsFlowTest::moveTB_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<int>>("tops"); // lblGroup, lstGroup, lblType, lstType, pnlTBar
    // The four controls sit 44 pixels lower with the toolbar on top than with it at the bottom (45
    // against 1, 146 against 102). At the bottom the toolbar starts at 213, which is 44 above the
    // status bar at 257.
    const QList<int> top{45, 60, 132, 146, 0};
    const QList<int> bottom{1, 16, 88, 102, 213};
    QTest::newRow("top") << true << 1 << top;
    QTest::newRow("bottom") << true << 2 << bottom;
    // A hidden toolbar leaves the layout as it is for the top, whatever position is stored, even
    // one like 5 that is neither top nor bottom.
    QTest::newRow("hidden, bottom asked") << false << 2 << top;
    QTest::newRow("hidden, unknown") << false << 5 << top;
}

void SettingsFlowTest::moveTB()
{
    QFETCH(bool, visible);
    QFETCH(int, position);
    QFETCH(QList<int>, tops);
    WindowFixture f;
    f.store("ToolBar/Visible", visible ? "True" : "False");
    f.store("ToolBar/Position", QString::number(position));
    f.load();
    const QList<int> actual{topOf(f, "lblGroup"), topOf(f, "lstGroup"), topOf(f, "lblType"),
                            topOf(f, "lstType"), topOf(f, "pnlTBar")};
    QCOMPARE(actual, tops);
    // Nothing else moves.
    QCOMPARE(topOf(f, "txtInput"), 90);
    QCOMPARE(topOf(f, "pnlStatus"), 257);
}

void SettingsFlowTest::firstStartShowsTheWindowAndAnswersLaterStarts()
{
    FakeDesktop desktop;
    AppSettings settings;
    FakeInstance instance;
    // Started from some other folder, which is where a launcher leaves it.
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    // Declared after the desktop, settings and instance it was started with, so the window is
    // destroyed before them.
    const std::unique_ptr<frmMain> window = StartUp(instance, settings, desktop.services);
    const QString current = QDir::currentPath();
    // Put back before any check, because a failed check returns at once and would leave later
    // tests in the temporary folder.
    QDir::setCurrent(before);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(desktop.messageBox.shown.empty());
    QCOMPARE(current, QCoreApplication::applicationDirPath());
    window->showMinimized();
    QVERIFY(instance.handler);
    // Does what a later start would cause: the minimised window has to come back.
    instance.handler();
    QVERIFY(!window->isMinimized());
    QVERIFY(window->isVisible());
    window->close();
}

void SettingsFlowTest::secondStartShowsTheMessageThenActivatesTheFirst()
{
    FakeDesktop desktop;
    AppSettings settings;
    FakeInstance instance;
    instance.running = true;
    // Connected before StartUp runs, since the number of messages is taken during the call.
    instance.messages = &desktop.messageBox.shown;
    // Emptied first, because an icon left by an earlier start in the same process would let the
    // check below pass without this start setting one.
    QApplication::setWindowIcon(QIcon());
    // A null window tells the caller that there is nothing to run.
    QVERIFY(!StartUp(instance, settings, desktop.services));
    // The message's window carries the program's icon, as every window of it does.
    QCOMPARE(QApplication::windowIcon().pixmap(32).toImage(), programIcon().pixmap(32).toImage());
    QCOMPARE(desktop.messageBox.shown.size(), size_t(1));
    QCOMPARE(desktop.messageBox.shown.front().text, QStringLiteral("Mensura is already running."));
    QCOMPARE(desktop.messageBox.shown.front().title, QStringLiteral("Mensura"));
    QCOMPARE(desktop.messageBox.shown.front().icon, MessageBox::Icon::Information);
    QCOMPARE(desktop.messageBox.shown.front().buttons, MessageBox::Buttons::Ok);
    // The running window is asked for once, after the message was closed.
    QCOMPARE(instance.messagesAtActivation, QList<size_t>{1});
    // A start that gives way to the running one must not offer to answer later starts.
    QVERIFY(!instance.handler);
    // The second start touched no settings and no profile.
    QVERIFY(desktop.store.reads.isEmpty());
    QVERIFY(desktop.profile.reads.isEmpty());
}

MENSURA_TEST_MAIN(SettingsFlowTest)
#include "settings_flow_test.moc"
