/*
 * Drives the options dialog as a user would and checks what it shows, what it writes into the
 * shared AppSettings and how the main window follows. OptionsFixture loads the window and opens
 * the dialog over it. Tests change the settings between those two steps, so the dialog starts from
 * values the window does not yet show. Clicks and typed text stay in the dialog until Apply, OK or
 * a tab switch hands them on, and then settings and window are compared with the expected row.
 * Later tests measure the drawn dialog pixel by pixel, walk it with the keyboard, and start the
 * dialog and the calculator from the window's own menu actions.
 */
#include "test_main.h"
#include "when_modal_shows.h"
#include "window_fixture.h"

#include "calculator/browse.h"
#include "ui/clock_text.h"
#include "ui/frame_box.h"
#include "ui/options_dialog.h"
#include "ui/panel3d.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>

// Lets whole AppSettings values travel through the test tables, since addColumn and QFETCH need a
// registered metatype. It has to stay at global scope and ahead of the first use of such a column.
Q_DECLARE_METATYPE(AppSettings)

// Found by QCOMPARE through argument-dependent lookup, for readable failures.
char *toString(const AppSettings &s)
{
    // QtTest frees the returned text with delete[], which is what qstrdup allocates for. The UTF-8
    // temporary lives until the end of the statement, so the copy is made in time. The path goes
    // in last, so a percent sign and digit inside it cannot be taken for a placeholder.
    return qstrdup(QStringLiteral("{TB %1 pos %2 tips %3, SB %4 date %5 time %6, win %7 style %8, "
                                  "path \"%9\"}")
                       .arg(s.blnTBVisible)
                       .arg(s.intTBPosition)
                       .arg(s.blnToolTips)
                       .arg(s.blnSBVisible)
                       .arg(s.blnSBDate)
                       .arg(s.blnSBTime)
                       .arg(s.blnUseWinCalc)
                       .arg(s.intCalcStyle)
                       .arg(s.strAppPath)
                       .toUtf8()
                       .constData());
}

namespace {

// The values are tab indexes, passed to tabRect() and compared with currentIndex(), so their order
// must match the tabs in the dialog.
enum Tab { StatusBarTab, ToolBarTab, CalculatorTab };

// The main window loaded as at start-up, and the options dialog opened over it.
class OptionsFixture : public WindowFixture
{
public:
    // Being a member of the derived class, the dialog is destroyed before the base fixture's
    // settings, desktop and window, which it was built from.
    std::unique_ptr<frmOpt> dialog;

    // Loads the window only if the test has not done so, which leaves room to call load(), change
    // the settings and then open. A second call builds a new dialog from the current settings and
    // destroys the previous one.
    frmOpt *open()
    {
        if (!window)
            load();
        dialog = std::make_unique<frmOpt>(settings, desktop.fileDialog, *window);
        watchdog.allow(dialog.get());
        // Uses show() and not exec(), so control comes back to the test, which then clicks and
        // types itself.
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            fail(QStringLiteral("the options dialog was not shown"));
        return dialog.get();
    }

    template<typename T>
    T *control(const char *name) const
    {
        // Searches the current dialog only. Pointers fetched before another open() belong to the
        // destroyed dialog and must be fetched again.
        return findIn<T>(dialog.get(), QLatin1String(name));
    }
    QAbstractButton *option(const QString &name) const
    {
        // QAbstractButton is the common base of check boxes, radio buttons and push buttons, so
        // one lookup serves them all. Labels, frames and the path box need control() with their
        // own type or QWidget.
        return control<QAbstractButton>(qPrintable(name));
    }
    QPushButton *cmdApply() const { return control<QPushButton>("cmdApply"); }
    QTabWidget *tabOpt() const { return control<QTabWidget>("tabOpt"); }
    QLineEdit *txtPathName() const { return control<QLineEdit>("txtPathName"); }
    // These panels belong to the main window, so the lookup goes through the fixture's find and
    // not through the dialog.
    Panel3D *panel(const char *name) const { return find<Panel3D>(QLatin1String(name)); }

    // A tab switch as the user makes it, with the mouse on the tab row.
    void userSwitchesTo(int tab)
    {
        QTabBar *bar = tabOpt()->tabBar();
        // tabRect() is in the tab bar's own coordinates, which is why the click goes to the bar
        // and not to the tab widget.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
    }

    // Steps as the user takes them: a control's name clicks it; "type:text" replaces the path.
    void perform(const QStringList &steps)
    {
        // The order of steps matters: the path box is disabled while the system calculator is
        // chosen, so "optUseApp" has to come before a "type:" step, or the keys are ignored.
        for (const QString &step : steps) {
            if (step.startsWith(QStringLiteral("type:"))) {
                QLineEdit *path = txtPathName();
                path->setFocus();
                path->selectAll();
                // Deleting explicitly makes a bare "type:" work: it has no characters to send, so
                // nothing would replace the selection and the old path would stay.
                QTest::keyClick(path, Qt::Key_Delete);
                // Skips the five characters of the prefix: "type:/opt/run" types "/opt/run".
                QTest::keyClicks(path, step.mid(5));
            } else {
                // click() needs no mouse position, so it also reaches controls on tabs that are
                // not showing. That matters because switching tabs would itself apply the changes.
                // On a disabled button it does nothing.
                option(step)->click();
            }
        }
    }

    // The main window shows what the settings say.
    void verifyMainWindow(const AppSettings &s) const
    {
        // isHidden() tells whether the panel itself was hidden, whatever the state of its parents.
        // A failing comparison here records the failure and leaves this helper, not the calling
        // test.
        QCOMPARE(panel("pnlTBar")->isHidden(), !s.blnTBVisible);
        // The bottom layout needs both a visible toolbar and position 2. With a hidden toolbar at
        // position 2 the list is expected at 900 and the toolbar at 0, the same as for the top
        // position.
        const bool bottom = s.blnTBVisible && s.intTBPosition == 2;
        QCOMPARE(lstGroup()->y(), px(bottom ? 240 : 900));
        QCOMPARE(panel("pnlTBar")->y(), px(bottom ? 3195 : 0));
        QCOMPARE(panel("pnlStatus")->isHidden(), !s.blnSBVisible);
        // The time and date panels are hidden with the whole status bar only. Switching off just
        // the date or the time leaves its panel in place and empties the caption, which the last
        // two comparisons check.
        QCOMPARE(panel("pnlTime")->isHidden(), !s.blnSBVisible);
        QCOMPARE(panel("pnlDate")->isHidden(), !s.blnSBVisible);
        // The expected text is made from the fixture's own clock and not from the real time, so
        // the comparison does not depend on when the test runs.
        QCOMPARE(panel("pnlTime")->caption(),
                 s.blnSBTime ? mediumTime(desktop.clock.time.time()) : QString());
        QCOMPARE(panel("pnlDate")->caption(),
                 s.blnSBDate ? longDate(desktop.clock.time.date()) : QString());
    }
};

// The arguments come in the order in which toString() prints the fields, so a table row can be
// read against a failure message. Several neighbours are plain bools, and the compiler will not
// notice two of them swapped.
AppSettings settingsOf(bool tb, int pos, bool tips, bool sb, bool date, bool time, bool win,
                       int style, const QString &path)
{
    AppSettings s;
    s.blnTBVisible = tb;
    s.intTBPosition = qint16(pos);
    s.blnToolTips = tips;
    s.blnSBVisible = sb;
    s.blnSBDate = date;
    s.blnSBTime = time;
    s.blnUseWinCalc = win;
    s.intCalcStyle = qint16(style);
    s.strAppPath = path;
    return s;
}

// The dialog as drawn, in the dialog's coordinates.
QImage drawn(QWidget *dialog)
{
    // Format_RGB32 gives every pixel full opacity, so colours can be compared as whole QRgb
    // values. Callers index the image with widget coordinates, which holds at a device pixel ratio
    // of 1.
    return dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The rows, within box, that hold a pixel other than background.
std::pair<int, int> inkRows(const QImage &image, const QRect &box, QRgb background)
{
    // Stays -1 when the box holds nothing but background, and callers count on that: a first row
    // of -1 fails their checks. The rows between first and last may be blank.
    int first = -1;
    int last = -1;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (image.pixel(x, y) != background) {
                if (first < 0)
                    first = y;
                last = y;
                // One differing pixel settles the row, so the scan goes on with the next one.
                break;
            }
        }
    }
    return {first, last};
}

} // namespace

// QtTest runs each private slot as a test and calls the slot of the same name ending in _data
// first to fill its table. Each test builds its own fixture, so none depends on what another left
// behind.
class OptionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opening_data();
    void opening();
    void okWithoutChangesAppliesTheSameAgain_data();
    void okWithoutChangesAppliesTheSameAgain();
    void openingAppliesNothing();
    void reactions_data();
    void reactions();
    void applying_data();
    void applying();
    void tabSwitchAppliesAndCancelKeepsIt();
    void reopeningShowsTheStoredPath();
    void storedValuesThatNameNoOption_data();
    void storedValuesThatNameNoOption();
    void fillOptionsSetsEveryControlAgain();
    void browse_data();
    void browse();
    void escapeCancelsAndEnterAccepts();
    void placedOverTheMainWindow();
    void frameTitlesLieOnTheirFramesEdge();
    void captionsLieOnTheBorderLine_data();
    void captionsLieOnTheBorderLine();
    void titleBoxesShowThePageBehindThem();
    void tabLandsOnTheChosenOptionAndArrowsMoveWithin();
    void everyCaptionShowsWholeAndNothingOverlaps();
    void optionsCommandOpensTheDialogModally();
    void calculatorCommandUsesTheLauncher();
};

void OptionsTest::opening_data()
{
    // This table also feeds okWithoutChangesAppliesTheSameAgain(), which expects OK to return the
    // stored values untouched. Rows must therefore keep to positions 1 and 2 and styles 0 and 1; a
    // position of 3, for example, comes back as 2.
    QTest::addColumn<AppSettings>("stored");

    QTest::newRow("first run") << AppSettings{};
    QTest::newRow("everything off")
        << settingsOf(false, 2, false, false, false, false, false, 0, "/usr/bin/kcalc");
    QTest::newRow("mixed") << settingsOf(true, 2, false, true, false, true, true, 0, "/opt/a b/c");
    QTest::newRow("mixed the other way")
        << settingsOf(false, 1, true, false, true, false, false, 1, "");
}

void OptionsTest::opening()
{
    QFETCH(AppSettings, stored);
    OptionsFixture f;
    f.load();
    // Set after load(), so the window still shows the loaded settings while the dialog reads the
    // stored ones.
    f.settings = stored;
    f.open();

    QCOMPARE(f.tabOpt()->currentIndex(), int(CalculatorTab));
    // Filling the controls from the settings must not count as a change by the user, or Apply
    // would be enabled from the start.
    QVERIFY(!f.cmdApply()->isEnabled());

    QCOMPARE(f.option("chkTbVis")->isChecked(), stored.blnTBVisible);
    QCOMPARE(f.option("chkToolTip")->isChecked(), stored.blnToolTips);
    QCOMPARE(f.option("optTBplace1")->isChecked(), stored.intTBPosition == 1);
    QCOMPARE(f.option("optTBplace2")->isChecked(), stored.intTBPosition == 2);
    // The dependent controls are disabled, not cleared: with a hidden toolbar at position 2,
    // optTBplace2 is still checked while it is greyed out.
    for (const char *name : {"optTBplace1", "optTBplace2", "chkToolTip"})
        QCOMPARE(f.option(QLatin1String(name))->isEnabled(), stored.blnTBVisible);

    QCOMPARE(f.option("chkSBvis")->isChecked(), stored.blnSBVisible);
    QCOMPARE(f.option("chkSBdate")->isChecked(), stored.blnSBDate);
    QCOMPARE(f.option("chkSBtime")->isChecked(), stored.blnSBTime);
    for (const char *name : {"chkSBdate", "chkSBtime"})
        QCOMPARE(f.option(QLatin1String(name))->isEnabled(), stored.blnSBVisible);

    QCOMPARE(f.option("optUseWinCalc")->isChecked(), stored.blnUseWinCalc);
    QCOMPARE(f.option("optUseApp")->isChecked(), !stored.blnUseWinCalc);
    QCOMPARE(f.option("optStyle0")->isChecked(), stored.intCalcStyle == 0);
    QCOMPARE(f.option("optStyle1")->isChecked(), stored.intCalcStyle == 1);
    QCOMPARE(f.txtPathName()->text(), stored.strAppPath);
    for (const char *name : {"optStyle0", "optStyle1"})
        QCOMPARE(f.option(QLatin1String(name))->isEnabled(), stored.blnUseWinCalc);
    QCOMPARE(f.txtPathName()->isEnabled(), !stored.blnUseWinCalc);
    QCOMPARE(f.control<QLabel>("lblPathName")->isEnabled(), !stored.blnUseWinCalc);
    QCOMPARE(f.option("cmdBrowse")->isEnabled(), !stored.blnUseWinCalc);
    // Only the two style buttons are disabled for a user application; the frame around them stays
    // enabled in both cases.
    QVERIFY(f.control<QGroupBox>("fraStyle")->isEnabled());
}

void OptionsTest::okWithoutChangesAppliesTheSameAgain_data()
{
    opening_data();
}

void OptionsTest::okWithoutChangesAppliesTheSameAgain()
{
    QFETCH(AppSettings, stored);
    OptionsFixture f;
    f.load();
    f.settings = stored;
    f.open();
    // The main window out of step with the settings: OK places the toolbar and sets the
    // captions anew even when nothing changed in the dialog.
    f.lstGroup()->move(f.lstGroup()->x(), 1);
    f.panel("pnlTime")->setCaption(QStringLiteral("stale"));
    f.panel("pnlDate")->setCaption(QStringLiteral("stale"));

    f.option("cmdOK")->click();

    QVERIFY(!f.dialog->isVisible());
    QCOMPARE(f.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(f.settings, stored);
    f.verifyMainWindow(stored);
    // OK hands the values on in memory only. Nothing reaches the settings store at this point.
    QVERIFY(f.desktop.store.writes.isEmpty());
}

void OptionsTest::openingAppliesNothing()
{
    OptionsFixture f;
    f.load();
    // What the settings say differs from what the window shows; only an apply would match them.
    f.settings.blnTBVisible = false;
    f.settings.blnSBVisible = false;
    f.panel("pnlTime")->setCaption(QStringLiteral("kept"));
    // A copy taken after the two changes, so the last comparison catches the dialog writing any
    // field merely by opening.
    const AppSettings before = f.settings;
    f.open();
    QVERIFY(!f.panel("pnlTBar")->isHidden());
    QVERIFY(!f.panel("pnlStatus")->isHidden());
    QCOMPARE(f.panel("pnlTime")->caption(), QStringLiteral("kept"));
    QCOMPARE(f.settings, before);
}

void OptionsTest::reactions_data()
{
    // The calculator choice the dialog starts with. A radio button that is already chosen reports
    // no change when clicked, so the "system calculator" row has to start from false.
    QTest::addColumn<bool>("useWinCalc");
    QTest::addColumn<QString>("click");
    QTest::addColumn<QStringList>("disabled");
    QTest::addColumn<QStringList>("enabled");

    QTest::newRow("toolbar hidden")
        << true << "chkTbVis" << QStringList{"optTBplace1", "optTBplace2", "chkToolTip"}
        << QStringList{};
    QTest::newRow("status bar hidden")
        << true << "chkSBvis" << QStringList{"chkSBdate", "chkSBtime"} << QStringList{};
    QTest::newRow("user application")
        << true << "optUseApp" << QStringList{"optStyle0", "optStyle1"}
        << QStringList{"txtPathName", "lblPathName", "cmdBrowse", "fraStyle"};
    QTest::newRow("system calculator")
        << false << "optUseWinCalc" << QStringList{"txtPathName", "lblPathName", "cmdBrowse"}
        << QStringList{"optStyle0", "optStyle1", "fraStyle"};
    // The dependent controls that are enabled under the default settings. The path controls are
    // left out because those rows start with the system calculator, which disables them.
    const QStringList everything{"chkSBdate",  "chkSBtime", "optTBplace1", "optTBplace2",
                                 "chkToolTip", "optStyle0", "optStyle1"};
    QTest::newRow("date") << true << "chkSBdate" << QStringList{} << everything;
    QTest::newRow("time") << true << "chkSBtime" << QStringList{} << everything;
    QTest::newRow("tips") << true << "chkToolTip" << QStringList{} << everything;
    QTest::newRow("toolbar at the bottom") << true << "optTBplace2" << QStringList{} << everything;
    QTest::newRow("scientific") << true << "optStyle0" << QStringList{} << everything;
}

void OptionsTest::reactions()
{
    QFETCH(bool, useWinCalc);
    QFETCH(QString, click);
    QFETCH(QStringList, disabled);
    QFETCH(QStringList, enabled);

    OptionsFixture f;
    f.load();
    f.settings.blnUseWinCalc = useWinCalc;
    f.open();
    // Recorded before the click, to show afterwards that disabling a group does not alter its
    // choice.
    const bool placedOnTop = f.option("optTBplace1")->isChecked();
    const bool dateShown = f.option("chkSBdate")->isChecked();

    f.option(click)->click();

    QVERIFY(f.cmdApply()->isEnabled());
    for (const QString &name : disabled)
        QVERIFY2(!f.control<QWidget>(qPrintable(name))->isEnabled(), qPrintable(name));
    // Looked up as plain QWidget because the lists also name a label, a frame and a line edit,
    // which option() cannot return.
    for (const QString &name : enabled)
        QVERIFY2(f.control<QWidget>(qPrintable(name))->isEnabled(), qPrintable(name));
    // Disabling keeps what the disabled controls show.
    if (click != u"optTBplace2")
        QCOMPARE(f.option("optTBplace1")->isChecked(), placedOnTop);
    // The row that clicks this very box is left out, since there the state is meant to change.
    if (click != u"chkSBdate")
        QCOMPARE(f.option("chkSBdate")->isChecked(), dateShown);
    // Only an apply hands anything on.
    QCOMPARE(f.settings.blnUseWinCalc, useWinCalc);
}

void OptionsTest::applying_data()
{
    QTest::addColumn<AppSettings>("stored");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<AppSettings>("expected");
    QTest::addColumn<QString>("way");

    const AppSettings d;
    // Takes the settings by value, changes the copy and returns it, so a row states only how it
    // differs from its base and the base stays as it was.
    const auto with = [](AppSettings s, auto change) {
        change(s);
        return s;
    };
    const AppSettings userApp = with(d, [](AppSettings &s) {
        s.blnUseWinCalc = false;
        s.strAppPath = QStringLiteral("/usr/bin/kcalc");
    });
    const AppSettings noStatusBar = with(d, [](AppSettings &s) { s.blnSBVisible = false; });
    const AppSettings atTheBottom = with(d, [](AppSettings &s) { s.intTBPosition = 2; });

    // The rows are collected first so that each can be crossed with the three ways of applying: 13
    // rows make 39 tests, named like "tips off, OK".
    struct Row
    {
        const char *name;
        AppSettings stored;
        QStringList steps;
        AppSettings expected;
    };
    // The path is taken over only while the user application is chosen. In "path typed, then the
    // system calculator" the typed /tmp/other is dropped and the stored /usr/bin/kcalc stays.
    const Row rows[] = {
        {"status bar off", d, {"chkSBvis"}, noStatusBar},
        {"status bar on again without its date",
         noStatusBar,
         {"chkSBvis", "chkSBdate"},
         with(d, [](AppSettings &s) { s.blnSBDate = false; })},
        {"time off", d, {"chkSBtime"}, with(d, [](AppSettings &s) { s.blnSBTime = false; })},
        {"toolbar at the bottom", d, {"optTBplace2"}, atTheBottom},
        {"toolbar on top again", atTheBottom, {"optTBplace1"}, d},
        {"toolbar hidden",
         d,
         {"chkTbVis"},
         with(d, [](AppSettings &s) { s.blnTBVisible = false; })},
        {"toolbar hidden at the bottom",
         atTheBottom,
         {"chkTbVis"},
         with(atTheBottom, [](AppSettings &s) { s.blnTBVisible = false; })},
        {"tips off", d, {"chkToolTip"}, with(d, [](AppSettings &s) { s.blnToolTips = false; })},
        {"scientific", d, {"optStyle0"}, with(d, [](AppSettings &s) { s.intCalcStyle = 0; })},
        {"user application with a typed path",
         d,
         {"optUseApp", "type:/opt/my calc/run"},
         with(d,
              [](AppSettings &s) {
                  s.blnUseWinCalc = false;
                  s.strAppPath = QStringLiteral("/opt/my calc/run");
              })},
        {"user application with an empty path",
         userApp,
         {"type:"},
         with(userApp, [](AppSettings &s) { s.strAppPath.clear(); })},
        {"path typed, then the system calculator",
         userApp,
         {"type:/tmp/other", "optUseWinCalc"},
         with(userApp, [](AppSettings &s) { s.blnUseWinCalc = true; })},
        {"style chosen, then the user application",
         d,
         {"optStyle0", "optUseApp"},
         with(d,
              [](AppSettings &s) {
                  // The style, unlike the path, is kept although its buttons are disabled by the
                  // time of the apply.
                  s.intCalcStyle = 0;
                  s.blnUseWinCalc = false;
              })},
    };
    for (const Row &row : rows) {
        for (const char *way : {"Apply", "OK", "tab switch"})
            QTest::addRow("%s, %s", row.name, way)
                << row.stored << row.steps << row.expected << QString::fromLatin1(way);
    }
}

void OptionsTest::applying()
{
    QFETCH(AppSettings, stored);
    QFETCH(QStringList, steps);
    QFETCH(AppSettings, expected);
    QFETCH(QString, way);

    OptionsFixture f;
    f.load();
    f.settings = stored;
    f.open();
    f.perform(steps);
    // Every row must end in a pending change, since otherwise the steps below would have nothing
    // to apply.
    QVERIFY(f.cmdApply()->isEnabled());

    // The dialog opens on the Calculator tab, so going to the Status Bar tab is a real switch for
    // each row, whichever controls were changed.
    if (way == u"Apply")
        f.cmdApply()->click();
    else if (way == u"OK")
        f.option("cmdOK")->click();
    else
        f.userSwitchesTo(StatusBarTab);

    QCOMPARE(f.settings, expected);
    f.verifyMainWindow(expected);
    // Only OK closes the dialog; Apply and a tab switch leave it open with nothing pending.
    QCOMPARE(f.dialog->isVisible(), way != u"OK");
    QVERIFY(!f.cmdApply()->isEnabled());
    QVERIFY(f.desktop.store.writes.isEmpty());
    QVERIFY(f.desktop.profile.writes.isEmpty());
}

void OptionsTest::tabSwitchAppliesAndCancelKeepsIt()
{
    OptionsFixture f;
    f.load();
    f.open();
    f.userSwitchesTo(StatusBarTab);
    QCOMPARE(f.tabOpt()->currentIndex(), int(StatusBarTab));
    f.option("chkSBvis")->click();
    // The click has changed only the dialog so far. The switch to the next tab is what hands it
    // on.
    QVERIFY(f.settings.blnSBVisible);

    f.userSwitchesTo(ToolBarTab);
    QVERIFY(!f.settings.blnSBVisible);
    QVERIFY(f.panel("pnlStatus")->isHidden());
    QVERIFY(!f.cmdApply()->isEnabled());

    f.option("chkTbVis")->click();
    QVERIFY(f.cmdApply()->isEnabled());
    // Cancel drops what was changed since the last apply and takes nothing back: the status bar
    // stays hidden, while the pending toolbar change is lost.
    f.option("cmdCancel")->click();

    QVERIFY(!f.dialog->isVisible());
    QVERIFY(!f.settings.blnSBVisible);
    QVERIFY(f.panel("pnlStatus")->isHidden());
    QVERIFY(f.settings.blnTBVisible);
    QVERIFY(!f.panel("pnlTBar")->isHidden());
}

void OptionsTest::reopeningShowsTheStoredPath()
{
    OptionsFixture f;
    f.load();
    f.settings.blnUseWinCalc = false;
    f.settings.strAppPath = QStringLiteral("/usr/bin/kcalc");
    f.open();
    // The typed path is given up here because the system calculator is chosen before OK, so the
    // stored one survives.
    f.perform({"type:/tmp/typed", "optUseWinCalc", "cmdOK"});
    QCOMPARE(f.settings.strAppPath, QStringLiteral("/usr/bin/kcalc"));

    f.open();
    QCOMPARE(f.txtPathName()->text(), QStringLiteral("/usr/bin/kcalc"));
    QVERIFY(!f.txtPathName()->isEnabled());
    // Choosing the user application again offers the stored path, not the one typed before.
    f.perform({"optUseApp", "cmdOK"});
    QCOMPARE(f.settings.strAppPath, QStringLiteral("/usr/bin/kcalc"));
    QVERIFY(!f.settings.blnUseWinCalc);
}

void OptionsTest::storedValuesThatNameNoOption_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("appliedPosition");
    QTest::addColumn<int>("appliedStyle");

    // A position that is neither 1 nor 2 checks no button and is written back as 2, because
    // anything but a checked top button counts as bottom. A style that is neither 0 nor 1 is kept
    // unless a style is chosen.
    QTest::newRow("position 0") << 0 << 1 << "" << 2 << 1;
    QTest::newRow("position 3") << 3 << 0 << "" << 2 << 0;
    QTest::newRow("position -1") << -1 << 1 << "" << 2 << 1;
    QTest::newRow("style 2") << 1 << 2 << "" << 1 << 2;
    QTest::newRow("style -1") << 2 << -1 << "" << 2 << -1;
    // With 7 and 9 stored and nothing clicked, OK gives position 2 and style 9. Clicking one group
    // settles that group only: choosing the standard style gives 2 and 1.
    QTest::newRow("both, then nothing chosen") << 7 << 9 << "" << 2 << 9;
    QTest::newRow("both, then top chosen") << 7 << 9 << "optTBplace1" << 1 << 9;
    QTest::newRow("both, then standard chosen") << 7 << 9 << "optStyle1" << 2 << 1;
    QTest::newRow("both, then scientific chosen") << 7 << 9 << "optStyle0" << 2 << 0;
}

void OptionsTest::storedValuesThatNameNoOption()
{
    QFETCH(int, position);
    QFETCH(int, style);
    QFETCH(QString, click);
    QFETCH(int, appliedPosition);
    QFETCH(int, appliedStyle);

    OptionsFixture f;
    f.load();
    f.settings.intTBPosition = qint16(position);
    f.settings.intCalcStyle = qint16(style);
    f.open();

    // The unknown values alone must not look like a change, although OK will rewrite the position.
    QVERIFY(!f.cmdApply()->isEnabled());
    QCOMPARE(f.option("optTBplace1")->isChecked(), position == 1);
    QCOMPARE(f.option("optTBplace2")->isChecked(), position == 2);
    QCOMPARE(f.option("optStyle0")->isChecked(), style == 0);
    QCOMPARE(f.option("optStyle1")->isChecked(), style == 1);

    if (!click.isEmpty()) {
        f.option(click)->click();
        QVERIFY(f.option(click)->isChecked());
    }
    f.option("cmdOK")->click();
    QCOMPARE(int(f.settings.intTBPosition), appliedPosition);
    QCOMPARE(int(f.settings.intCalcStyle), appliedStyle);
    // Compared with the settings as they are after OK, so the window must follow the rewritten
    // position and not the stored one.
    f.verifyMainWindow(f.settings);
}

void OptionsTest::fillOptionsSetsEveryControlAgain()
{
    OptionsFixture f;
    f.load();
    f.open();
    // Leaves changes on all three tabs unapplied, so the refill has something to overwrite
    // everywhere.
    f.perform({"chkSBvis", "optTBplace2", "optStyle0", "optUseApp", "type:/tmp/typed"});
    f.settings.intTBPosition = 7;
    f.settings.intCalcStyle = 9;

    f.dialog->FillOptions();

    // Qt refuses to uncheck the chosen button of an exclusive group with a plain
    // setChecked(false). Ending with no button checked therefore shows that the refill clears a
    // group even after the user has made a choice in it.
    for (const char *name : {"optTBplace1", "optTBplace2", "optStyle0", "optStyle1"})
        QVERIFY2(!f.option(QLatin1String(name))->isChecked(), name);
    QVERIFY(f.option("chkSBvis")->isChecked());
    QVERIFY(f.option("chkSBdate")->isEnabled());
    QVERIFY(f.option("optUseWinCalc")->isChecked());
    QVERIFY(!f.txtPathName()->isEnabled());
    // The path of the loaded settings comes back, even though the box is disabled again.
    QCOMPARE(f.txtPathName()->text(), QStringLiteral("calc.exe"));
}

void OptionsTest::browse_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("pathAfter");
    QTest::addColumn<bool>("applyEnabled");

    QTest::newRow("a pick") << "/opt/my calc/run"
                            << "/opt/my calc/run" << true;
    QTest::newRow("cancelled") << ""
                               << "/usr/bin/kcalc" << false;
}

void OptionsTest::browse()
{
    QFETCH(QString, answer);
    QFETCH(QString, pathAfter);
    QFETCH(bool, applyEnabled);

    OptionsFixture f;
    f.load();
    f.settings.blnUseWinCalc = false;
    f.settings.strAppPath = QStringLiteral("/usr/bin/kcalc");
    // The answer is prepared in advance: the fixture's file dialog returns it and records each
    // request in shown.
    f.desktop.fileDialog.answer = answer;
    f.open();
    f.option("cmdBrowse")->click();

    QCOMPARE(f.desktop.fileDialog.shown.size(), size_t(1));
    QCOMPARE(f.desktop.fileDialog.shown[0].title, QStringLiteral("Calculator Application"));
    QCOMPARE(f.desktop.fileDialog.shown[0].filter, kExecutablesFilter);
    QCOMPARE(f.txtPathName()->text(), pathAfter);
    QCOMPARE(f.cmdApply()->isEnabled(), applyEnabled);
    // The pick is the dialog's until it is applied.
    QCOMPARE(f.settings.strAppPath, QStringLiteral("/usr/bin/kcalc"));
    // After a cancelled file dialog Apply is disabled, so this click does nothing and the stored
    // path stays. After a pick it hands the new path on.
    f.cmdApply()->click();
    QCOMPARE(f.settings.strAppPath, pathAfter);
}

void OptionsTest::escapeCancelsAndEnterAccepts()
{
    OptionsFixture f;
    f.load();
    // The path box has to be enabled for the typing in the second half, and the path is applied
    // only with the user application chosen.
    f.settings.blnUseWinCalc = false;
    f.open();
    f.option("chkSBvis")->click();
    QTest::keyClick(f.dialog.get(), Qt::Key_Escape);
    QVERIFY(!f.dialog->isVisible());
    QCOMPARE(f.dialog->result(), int(QDialog::Rejected));
    // The status bar box was unchecked before Escape, so a value still true shows that the change
    // was dropped.
    QVERIFY(f.settings.blnSBVisible);

    // Enter in the path box is OK, the default button.
    f.open();
    f.perform({"type:/opt/run"});
    QTest::keyClick(f.txtPathName(), Qt::Key_Return);
    QVERIFY(!f.dialog->isVisible());
    QCOMPARE(f.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(f.settings.strAppPath, QStringLiteral("/opt/run"));
}

void OptionsTest::placedOverTheMainWindow()
{
    OptionsFixture f;
    f.load();
    // Moved before opening, because the dialog is placed relative to where the window stands at
    // that moment.
    f.window->move(200, 150);
    frmOpt *dialog = f.open();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Mensura Options"));
    QCOMPARE(dialog->pos(), f.window->pos() + QPoint(px(1200), px(500)));
    QCOMPARE(dialog->size(), QSize(px(4380), px(2925)));
    QVERIFY(dialog->isModal());

    QStringList tabs;
    for (int i = 0; i < f.tabOpt()->count(); ++i)
        tabs << f.tabOpt()->tabText(i);
    QCOMPARE(tabs, (QStringList{"Status Bar", "Tool Bar", "Calculator"}));
    // One row: every tab lies on the first one's line.
    for (int i = 1; i < f.tabOpt()->count(); ++i)
        QCOMPARE(f.tabOpt()->tabBar()->tabRect(i).top(), f.tabOpt()->tabBar()->tabRect(0).top());
    // A tab's controls count from the tab control's corner, the tab row included.
    QCOMPARE(f.option("optUseWinCalc")->mapTo(f.tabOpt(), QPoint(0, 0)), QPoint(px(105), px(390)));
    QCOMPARE(f.txtPathName()->mapTo(f.tabOpt(), QPoint(0, 0)), QPoint(px(2370), px(1005)));
}

void OptionsTest::frameTitlesLieOnTheirFramesEdge()
{
    struct Title
    {
        Tab tab;
        const char *frame;
        const char *title;
        int width;
    };
    for (const Title t : {Title{StatusBarTab, "fraSBopt", "chkSBvis", 1500},
                          Title{ToolBarTab, "fraTbOpt", "chkTbVis", 1395}}) {
        OptionsFixture f;
        f.open();
        f.userSwitchesTo(t.tab);
        auto *frame = f.control<FrameBox>(t.frame);
        auto *title = f.control<QCheckBox>(t.title);
        const QPoint frameCorner = frame->mapTo(f.dialog.get(), QPoint(0, 0));
        QCOMPARE(title->mapTo(f.dialog.get(), QPoint(0, 0)),
                 frameCorner + QPoint(px(225), px(-60)));
        // At least as wide as given, and never past the frame's end.
        QVERIFY(title->width() >= px(t.width));
        QCOMPARE(title->height(), px(300));
        // Both geometries are in parent coordinates, so comparing them relies on title and frame
        // sharing a parent.
        QVERIFY(title->geometry().right() < frame->geometry().right());
        // Wholly shown: nothing clips the part above the frame's edge.
        QVERIFY(title->isVisible());
        // visibleRegion() is cut off by the widget's ancestors. A title made a child of its frame
        // would lose the strip above the frame's edge and fail here.
        QCOMPARE(title->visibleRegion().boundingRect(), title->rect());
    }
}

void OptionsTest::captionsLieOnTheBorderLine_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("title"); // the check box lying on the edge; empty: the frame's own
    QTest::addColumn<QString>("below"); // the first control inside, clear of the line
    QTest::newRow("Status Bar") << int(StatusBarTab) << "fraSBopt"
                                << "chkSBvis"
                                << "chkSBdate";
    QTest::newRow("Tool Bar") << int(ToolBarTab) << "fraTbOpt"
                              << "chkTbVis"
                              << "optTBplace1";
    QTest::newRow("Style") << int(CalculatorTab) << "fraStyle"
                           << ""
                           << "optStyle0";
}

void OptionsTest::captionsLieOnTheBorderLine()
{
    QFETCH(int, tab);
    QFETCH(QString, frame);
    QFETCH(QString, title);
    QFETCH(QString, below);
    OptionsFixture f;
    f.open();
    if (tab != CalculatorTab)
        f.userSwitchesTo(tab);
    auto *box = f.control<FrameBox>(qPrintable(frame));
    const QImage image = drawn(f.dialog.get());
    const QRect onDialog(box->mapTo(f.dialog.get(), QPoint()), box->size());
    // The page's colour, in the middle of the frame; the top line, found at the frame's right.
    const QRgb page = image.pixel(onDialog.center());
    // Searches downwards in a column 4 pixels inside the right edge, away from both the corner and
    // the caption, and stops at the first pixel that is not page colour.
    int line = -1;
    for (int y = onDialog.top(); y < onDialog.center().y() && line < 0; ++y) {
        if (image.pixel(onDialog.right() - 4, y) != page)
            line = y;
    }
    // Also fails when no line was found, as line is then -1, before it is used as a pixel row. The
    // line must lie below the frame's top because the caption needs room above it.
    QVERIFY(line > onDialog.top());
    const QRgb lineColour = image.pixel(onDialog.right() - 4, line);

    // The gap in the line: from the first column after the frame's corner where the line stops
    // to where it goes on.
    int gapStart = -1;
    int gapEnd = -1;
    for (int x = onDialog.left() + 2; x < onDialog.right() - 4; ++x) {
        const bool onLine = image.pixel(x, line) == lineColour;
        if (!onLine && gapStart < 0)
            gapStart = x;
        // The gap ends one column before the line resumes. If the line stops at column 20 and
        // returns at 80, the gap is 20 to 79.
        if (onLine && gapStart >= 0) {
            gapEnd = x - 1;
            break;
        }
    }
    // Starting the scan already off the line, or a line that does not resume, fails here. The gap
    // must also span more than 20 pixels, so a stray break does not pass for a caption.
    QVERIFY2(gapStart > onDialog.left() + 2 && gapEnd > gapStart + 20,
             qPrintable(QStringLiteral("gap %1-%2").arg(gapStart).arg(gapEnd)));

    // The caption's text lies in that gap and straddles the line.
    QRect text;
    if (title.isEmpty()) {
        // The frame paints this caption itself, so there is no widget to measure. The gap's
        // columns are searched instead, from 8 pixels above the frame to 8 below the line.
        text = QRect(QPoint(gapStart, onDialog.top() - 8), QPoint(gapEnd, line + 8));
    } else {
        auto *check = f.control<QCheckBox>(qPrintable(title));
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        const QRect contents = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option,
                                                              check);
        // The style's contents area can be wider than the words, so the text's own advance gives
        // the width to check.
        const int advance = check->fontMetrics().horizontalAdvance(check->text());
        text = QRect(check->mapTo(f.dialog.get(), contents.topLeft()),
                     QSize(advance, contents.height()));
        // Text wholly inside the gap also keeps the border line out of the area searched below, so
        // the ink found there belongs to the caption.
        QVERIFY2(text.left() > gapStart && text.right() < gapEnd,
                 qPrintable(QStringLiteral("text %1-%2, gap %3-%4")
                                .arg(text.left())
                                .arg(text.right())
                                .arg(gapStart)
                                .arg(gapEnd)));
    }
    const auto [top, bottom] = inkRows(image, text, page);
    // Ink both above and below the line's row is what straddling means here; a result of -1 for no
    // ink at all is refused first.
    QVERIFY2(top >= 0 && top < line && bottom > line,
             qPrintable(QStringLiteral("text %1-%2, line %3").arg(top).arg(bottom).arg(line)));

    // What lies inside is clear of the line.
    auto *inner = f.control<QWidget>(qPrintable(below));
    // A control that draws nothing yields -1 and fails the check below. For a line at row 50, the
    // first ink may come at row 54 at the earliest.
    const int innerTop
        = inkRows(image, QRect(inner->mapTo(f.dialog.get(), QPoint()), inner->size()), page).first;
    QVERIFY2(innerTop > line + 3,
             qPrintable(QStringLiteral("%1 at %2, line %3").arg(below).arg(innerTop).arg(line)));
}

void OptionsTest::titleBoxesShowThePageBehindThem()
{
    for (const auto &[tab, name] :
         {std::pair{StatusBarTab, "chkSBvis"}, std::pair{ToolBarTab, "chkTbVis"}}) {
        OptionsFixture f;
        f.open();
        f.userSwitchesTo(tab);
        auto *title = f.control<QCheckBox>(name);
        const QImage image = drawn(f.dialog.get());
        const QRect onDialog(title->mapTo(f.dialog.get(), QPoint()), title->size());
        // The page left of the frame, and the title's top row, above its box and its text.
        const QRgb page = image.pixel(onDialog.left() - 30, onDialog.top());
        // Every column is checked, so a title that filled its box with a colour of its own would
        // fail at the first pixel.
        for (int x = onDialog.left(); x <= onDialog.right(); ++x)
            QCOMPARE(image.pixel(x, onDialog.top()), page);
    }
}

void OptionsTest::tabLandsOnTheChosenOptionAndArrowsMoveWithin()
{
    OptionsFixture f;
    f.load();
    // The second button is the chosen one, so a Tab that simply went to the group's first button
    // would be noticed below.
    f.settings.intTBPosition = 2;
    f.open(); // Calculator tab; "Standard" and "Use Windows Calculator" chosen
    const auto focused = [] {
        return QApplication::focusWidget()->objectName();
    };
    // Keys go to whichever widget has the focus at that moment, so each call continues from where
    // the one before it ended.
    const auto key = [](int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), m);
    };
    f.tabOpt()->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("optStyle1"));
    key(Qt::Key_Up);
    QCOMPARE(focused(), QStringLiteral("optStyle0"));
    QVERIFY(f.option("optStyle0")->isChecked());
    QVERIFY(f.cmdApply()->isEnabled());
    key(Qt::Key_Up); // the group's end: the choice stays
    QCOMPARE(focused(), QStringLiteral("optStyle0"));
    // The group is a single tab stop: Tab leaves it at once, and Shift+Tab returns to the button
    // chosen last, not to the one chosen when the dialog opened.
    key(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("optUseWinCalc"));
    key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), QStringLiteral("optStyle0"));
    key(Qt::Key_Down);
    QCOMPARE(focused(), QStringLiteral("optStyle1"));
    QVERIFY(f.option("optStyle1")->isChecked());

    // The toolbar's place: Tab from the title lands on the chosen place, the bottom.
    f.userSwitchesTo(ToolBarTab);
    f.option("chkTbVis")->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("optTBplace2"));
    key(Qt::Key_Up);
    QCOMPARE(focused(), QStringLiteral("optTBplace1"));
    QVERIFY(f.option("optTBplace1")->isChecked());
    // From the top position Tab goes past optTBplace2, which would be next, because arrows and not
    // Tab move within a group.
    key(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("chkToolTip"));
}

void OptionsTest::everyCaptionShowsWholeAndNothingOverlaps()
{
    OptionsFixture f;
    f.open();
    // The search is recursive and includes the tabs that are not showing, so one pass covers the
    // whole dialog.
    const QList<QWidget *> controls = f.dialog->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (control->objectName().isEmpty())
            continue;
        const QString name = control->objectName();
        // Where the style draws the caption, measured by the style itself.
        QRect textArea;
        QString text;
        // Check boxes, radio buttons and labels are measured; other named widgets, push buttons
        // among them, are skipped by the final branch.
        if (auto *button = qobject_cast<QAbstractButton *>(control);
            button && (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            textArea = button->style()->subElementRect(qobject_cast<QCheckBox *>(button)
                                                           ? QStyle::SE_CheckBoxContents
                                                           : QStyle::SE_RadioButtonContents,
                                                       &option, button);
            text = button->text();
        } else if (auto *label = qobject_cast<QLabel *>(control)) {
            textArea = label->contentsRect();
            text = label->text();
        } else {
            continue;
        }
        QVERIFY2(control->fontMetrics().horizontalAdvance(text) <= textArea.width(),
                 qPrintable(name));
        QVERIFY2(control->fontMetrics().height() <= textArea.height(), qPrintable(name));
        // geometry() is in the parent's coordinates and so comparable with the parent's rect(): no
        // part of the control may stick out and be clipped.
        QVERIFY2(control->parentWidget()->rect().contains(control->geometry()), qPrintable(name));
        // No neighbour underneath, but for the frame a title lies on.
        for (QObject *child : control->parentWidget()->children()) {
            auto *other = qobject_cast<QWidget *>(child);
            // Siblings that are not widgets are passed over, and frames too, since a title is
            // meant to overlap the frame whose edge it lies on.
            if (!other || other == control || qobject_cast<FrameBox *>(other))
                continue;
            QVERIFY2(!other->geometry().intersects(control->geometry()),
                     qPrintable(name + u'/' + other->objectName()));
        }
    }
}

void OptionsTest::optionsCommandOpensTheDialogModally()
{
    WindowFixture f;
    f.load();
    f.window->move(100, 100);
    // Shows that the callback ran. Without it, a command that opened no dialog would skip the
    // checks inside unnoticed.
    bool seen = false;
    const auto expected = f.expectModal();
    // Has to be set up before the action is triggered, because a modal dialog holds trigger()
    // until it closes. The callback clicks OK, which lets the test go on.
    whenModalShows<frmOpt>([&](frmOpt *dialog) {
        seen = true;
        QCOMPARE(dialog->parentWidget(), f.window.get());
        QCOMPARE(dialog->pos(), QPoint(100 + px(1200), 100 + px(500)));
        dialog->findChild<QCheckBox *>(QStringLiteral("chkTbVis"))->click();
        dialog->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
    });
    f.action(QStringLiteral("mnuFileItem4"))->trigger();
    QVERIFY(seen);
    QVERIFY(!f.settings.blnTBVisible);
    // Destroyed when it closes.
    QVERIFY(!f.window->findChild<frmOpt *>());
}

void OptionsTest::calculatorCommandUsesTheLauncher()
{
    WindowFixture f;
    f.load();
    // Drops whatever was recorded while loading, so the comparison below sees only what this
    // command writes.
    f.desktop.profile.writes.clear();
    f.settings.intCalcStyle = 0;
    f.action(QStringLiteral("mnuFileItem2"))->trigger();
    // The chosen style is written to the calculator's profile and also passed to the start, hence
    // the 0 in both records.
    QCOMPARE(f.desktop.profile.writes, QStringList{"SciCalc/layout=0"});
    QCOMPARE(f.desktop.process.started, QStringList{"system:0"});
    QCOMPARE(f.desktop.process.activated, std::vector<qint64>{4242});

    // A failed start, OK, and a pick in the main window's own file dialog.
    f.desktop.process.systemCalculator = false;
    f.desktop.fileDialog.answer = QStringLiteral("/usr/bin/kcalc");
    f.action(QStringLiteral("mnuFileItem2"))->trigger();
    QCOMPARE(f.desktop.messageBox.shown.size(), size_t(1));
    QCOMPARE(f.desktop.messageBox.shown[0].title, QStringLiteral("Cannot find Calculator"));
    QCOMPARE(f.desktop.fileDialog.shown.size(), size_t(1));
    QCOMPARE(f.desktop.fileDialog.shown[0].title, QStringLiteral("Find Application"));
    QCOMPARE(f.desktop.fileDialog.shown[0].filter, kExecutablesFilter);
    // Unlike a pick in the options dialog, this one goes straight into the settings, without an
    // apply.
    QCOMPARE(f.settings.strAppPath, QStringLiteral("/usr/bin/kcalc"));
    // The pick fills in the path only; the choice of the system calculator stays as it was.
    QVERIFY(f.settings.blnUseWinCalc);
}

// The include after it is needed because a class with Q_OBJECT is defined in a source file and not
// in a header; without it the class's meta-object code would be missing when linking.
MENSURA_TEST_MAIN(OptionsTest)
#include "options_test.moc"
