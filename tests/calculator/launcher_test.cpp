/*
 * Checks StartCalculator and BrowseForApplication against fakes that record profile reads and
 * writes, program starts, message boxes and file dialogs. A launch test fills in a Launch, calls
 * run and compares those records and the settings left behind. The sequence under test is this:
 * the layout entry is written before the system calculator starts, a failed start brings up a
 * message box, and OK there opens the file dialog, whose pick becomes the stored program path. No
 * pick leads to a second start within the same run.
 */
#include "calculator/launcher.h"
#include "fakes.h"
#include "settings/app_settings.h"
#include "test_main.h"

#include <QTest>

namespace {

// failedStart compares the whole text, so the CR LF pair counts as much as the words.
const QString kNotFoundText = QStringLiteral(
    "Mensura cannot find the Calculator Application.\r\nPress OK to find the Application.");

// The calculator command on fake desktop services.
struct Launch
{
    FakeDesktop desktop;
    // As start-up leaves the record when the system calculator is in use: a layout remembered.
    AppSettings settings = [] {
        AppSettings s;
        // With a value present the launcher has no need to read the profile entry;
        // firstWriteRemembersTheLayoutFound resets it to bring that read about.
        s.intOrigLayout = 1;
        return s;
    }();
    CommonDialog cdlMain{QStringLiteral("Find Application"), kExecutablesFilter};

    // Settings, fakes and dialog record live on between calls, so a second run starts from what
    // the first one left. A process passed in takes the place of the fake, whose own lists then
    // stay empty.
    void run(ProcessServices *process = nullptr)
    {
        StartCalculator(settings, desktop.profile, process ? *process : desktop.process,
                        desktop.messageBox, desktop.fileDialog, cdlMain, nullptr);
    }
};

// Notes what the layout entry holds at the moment the system calculator starts.
class LayoutWitness final : public ProcessServices
{
public:
    // Keeps a reference, so the profile must outlive the witness; the test declares its Launch
    // first for that reason.
    explicit LayoutWitness(FakeSystemProfile &profile)
        : m_profile(profile)
    { }

    // Any value in the optional means a successful start, which keeps the message box out of the
    // test.
    std::optional<qint64> startProgram(const QString &) override { return 1; }
    std::optional<qint64> startSystemCalculator(std::optional<CalculatorLayout> layout) override
    {
        // A missing entry reads as empty text. With style 0 already written the note is "0/0"; a
        // write that came after the start would give "/0" on a fresh profile.
        seen << m_profile.entries.value(QStringLiteral("SciCalc/layout")) + u'/'
                    + (layout ? QString::number(int(*layout)) : QString());
        return 1;
    }
    void activateWindow(qint64) override { }

    QStringList seen; // "entry/layout asked for"

private:
    FakeSystemProfile &m_profile;
};

} // namespace

class LauncherTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void successfulStart_data();
    void successfulStart();
    void layoutIsWrittenBeforeEachStart();
    void firstWriteRemembersTheLayoutFound_data();
    void firstWriteRemembersTheLayoutFound();
    void failedStart_data();
    void failedStart();
    void aPickedPathDoesNotTurnOffTheSystemCalculator();
    void browseShowsTheDialogAndKeepsThePick_data();
    void browseShowsTheDialogAndKeepsThePick();
};

void LauncherTest::successfulStart_data()
{
    QTest::addColumn<bool>("useWinCalc");
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("profileWrites");
    QTest::addColumn<QStringList>("started");
    QTest::addColumn<bool>("activated");

    QTest::newRow("system calculator, scientific")
        << true << 0 << QStringList{"SciCalc/layout=0"} << QStringList{"system:0"} << true;
    QTest::newRow("system calculator, standard")
        << true << 1 << QStringList{"SciCalc/layout=1"} << QStringList{"system:1"} << true;
    // A style the options dialog cannot set, from a file edited by hand: the calculator starts
    // in the layout it keeps itself.
    QTest::newRow("system calculator, no such style")
        << true << 7 << QStringList{"SciCalc/layout=7"} << QStringList{"system:"} << true;
    // The style is 0 here too, yet no write is expected: the layout entry belongs to the system
    // calculator's branch alone.
    QTest::newRow("user program") << false << 0 << QStringList{} << QStringList{"/opt/my calc"}
                                  << false;
}

void LauncherTest::successfulStart()
{
    QFETCH(bool, useWinCalc);
    QFETCH(int, style);
    QFETCH(QStringList, profileWrites);
    QFETCH(QStringList, started);
    QFETCH(bool, activated);

    Launch l;
    l.settings.blnUseWinCalc = useWinCalc;
    l.settings.intCalcStyle = qint16(style);
    // The blank in the path must survive: the record has to show one whole path, not a program and
    // an argument.
    l.settings.strAppPath = QStringLiteral("/opt/my calc");
    l.desktop.process.startable << QStringLiteral("/opt/my calc");
    // A successful start must leave the settings as they were. This can hold for the system
    // calculator because Launch already has a layout remembered.
    const AppSettings before = l.settings;

    l.run();

    QCOMPARE(l.desktop.profile.writes, profileWrites);
    QCOMPARE(l.desktop.process.started, started);
    // The task that the start returned, and only on the system calculator's branch.
    QCOMPARE(l.desktop.process.activated,
             activated ? std::vector<qint64>{4242} : std::vector<qint64>{});
    QVERIFY(l.desktop.messageBox.shown.empty());
    QVERIFY(l.desktop.fileDialog.shown.empty());
    QVERIFY(l.settings == before);
}

void LauncherTest::layoutIsWrittenBeforeEachStart()
{
    Launch l;
    LayoutWitness witness(l.desktop.profile);
    l.settings.intCalcStyle = 0;
    l.run(&witness);
    // The style changes between starts so that an entry left over from the run before would show:
    // a late write would be noted as "0/1".
    l.settings.intCalcStyle = 1;
    l.run(&witness);
    // The same style once more: the entry must still hold 1 at a repeated start.
    l.run(&witness);
    QCOMPARE(witness.seen, (QStringList{"0/0", "1/1", "1/1"}));
}

void LauncherTest::firstWriteRemembersTheLayoutFound_data()
{
    QTest::addColumn<QString>("found"); // empty: no entry
    QTest::addColumn<int>("remembered");
    QTest::newRow("scientific found") << "0" << 0;
    QTest::newRow("standard found") << "1" << 1;
    // Without an entry the standard layout, 1, is taken as the one found.
    QTest::newRow("no entry") << "" << 1;
}

void LauncherTest::firstWriteRemembersTheLayoutFound()
{
    QFETCH(QString, found);
    QFETCH(int, remembered);
    // Nothing remembered at start-up: the user's own calculator was chosen then.
    Launch l;
    l.settings.intOrigLayout.reset();
    // The entry is left out altogether for the empty row, so the launcher meets a missing key and
    // not an empty value.
    if (!found.isEmpty())
        l.desktop.profile.entries[QStringLiteral("SciCalc/layout")] = found;
    // The opposite of the layout found, so that the two can be told apart: with "0" found, style 1
    // is written, and remembering after that write would give 1 instead of 0.
    l.settings.intCalcStyle = qint16(1 - remembered);
    l.run();
    QCOMPARE(l.settings.intOrigLayout, std::optional<qint16>(qint16(remembered)));
    // Later starts keep what was found before the first write, not what that write put there.
    l.settings.intCalcStyle = qint16(remembered);
    l.run();
    QCOMPARE(l.settings.intOrigLayout, std::optional<qint16>(qint16(remembered)));
    // One read over both runs: the second finds a layout remembered and does not ask the profile
    // again.
    QCOMPARE(l.desktop.profile.reads, QStringList{"SciCalc/layout"});

    // And the launcher's read of the entry never comes after one of its own writes.
    l.settings.intOrigLayout = 0;
    l.desktop.profile.reads.clear();
    l.run();
    QVERIFY(l.desktop.profile.reads.isEmpty());
}

void LauncherTest::failedStart_data()
{
    QTest::addColumn<bool>("useWinCalc");
    QTest::addColumn<QString>("appPath");
    QTest::addColumn<MessageBox::Button>("answer");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QStringList>("profileWrites");
    QTest::addColumn<bool>("dialogShown");
    QTest::addColumn<QString>("appPathAfter");

    const MessageBox::Button ok = MessageBox::Button::Ok;
    const MessageBox::Button cancel = MessageBox::Button::Cancel;
    const QStringList layout1{"SciCalc/layout=1"};
    // The dialog has "/picked" ready although it must not open; if it did, the path afterwards
    // would give it away.
    QTest::newRow("no system calculator, Cancel")
        << true << "calc.exe" << cancel << "/picked" << layout1 << false << "calc.exe";
    QTest::newRow("no system calculator, OK and a pick")
        << true << "calc.exe" << ok << "/usr/bin/kcalc" << layout1 << true << "/usr/bin/kcalc";
    // An empty pick stands for a cancelled dialog and must not overwrite the path already stored.
    QTest::newRow("no system calculator, OK and no pick")
        << true << "calc.exe" << ok << "" << layout1 << true << "calc.exe";
    // An empty path takes the same way through message and dialog as a wrong one.
    QTest::newRow("empty user path, OK and a pick")
        << false << "" << ok << "/usr/bin/kcalc" << QStringList{} << true << "/usr/bin/kcalc";
    QTest::newRow("wrong user path, Cancel") << false << "/no/such/calc" << cancel << "/picked"
                                             << QStringList{} << false << "/no/such/calc";
    QTest::newRow("wrong user path, OK and no pick")
        << false << "/no/such/calc" << ok << "" << QStringList{} << true << "/no/such/calc";
}

void LauncherTest::failedStart()
{
    QFETCH(bool, useWinCalc);
    QFETCH(QString, appPath);
    QFETCH(MessageBox::Button, answer);
    QFETCH(QString, picked);
    QFETCH(QStringList, profileWrites);
    QFETCH(bool, dialogShown);
    QFETCH(QString, appPathAfter);

    Launch l;
    l.settings.blnUseWinCalc = useWinCalc;
    l.settings.strAppPath = appPath;
    // Makes the system calculator's start fail. The user paths fail because none of them is
    // entered in the fake's startable list.
    l.desktop.process.systemCalculator = false;
    l.desktop.messageBox.answers = {answer};
    l.desktop.fileDialog.answer = picked;
    // Copied before the run with just the path replaced, so the last comparison also catches a
    // change to any other compared setting, such as the choice of calculator.
    AppSettings expected = l.settings;
    expected.strAppPath = appPathAfter;

    l.run();

    // The size comes first because a failing QCOMPARE leaves the test, which keeps the index 0
    // below in range.
    QCOMPARE(l.desktop.messageBox.shown.size(), size_t(1));
    QCOMPARE(l.desktop.messageBox.shown[0].text, kNotFoundText);
    QCOMPARE(l.desktop.messageBox.shown[0].icon, MessageBox::Icon::Stop);
    QCOMPARE(l.desktop.messageBox.shown[0].buttons, MessageBox::Buttons::OkCancel);
    QCOMPARE(l.desktop.messageBox.shown[0].title, QStringLiteral("Cannot find Calculator"));
    // The layout entry was written before the failed start and stays written.
    QCOMPARE(l.desktop.profile.writes, profileWrites);
    QCOMPARE(l.desktop.fileDialog.shown.size(), size_t(dialogShown ? 1 : 0));
    if (dialogShown) {
        QCOMPARE(l.desktop.fileDialog.shown[0].title, QStringLiteral("Find Application"));
        QCOMPARE(l.desktop.fileDialog.shown[0].filter, kExecutablesFilter);
    }
    // One try, and nothing started after a pick.
    QCOMPARE(l.desktop.process.started.size(), 1);
    QVERIFY(l.desktop.process.activated.empty());
    QVERIFY(l.settings == expected);
}

void LauncherTest::aPickedPathDoesNotTurnOffTheSystemCalculator()
{
    Launch l;
    l.desktop.process.systemCalculator = false;
    l.desktop.fileDialog.answer = QStringLiteral("/usr/bin/kcalc");
    // The pick could be started, so a second run that had switched to the user's program would
    // succeed without a message.
    l.desktop.process.startable << l.desktop.fileDialog.answer;
    l.run();
    // The first run stores the pick; the second must try the system calculator again and fail
    // again, hence two starts and two messages below.
    l.run();
    QCOMPARE(l.settings.strAppPath, QStringLiteral("/usr/bin/kcalc"));
    QVERIFY(l.settings.blnUseWinCalc);
    QCOMPARE(l.desktop.process.started, (QStringList{"system:1", "system:1"}));
    QCOMPARE(l.desktop.messageBox.shown.size(), size_t(2));
}

void LauncherTest::browseShowsTheDialogAndKeepsThePick_data()
{
    QTest::addColumn<QString>("fileNameBefore");
    QTest::addColumn<QString>("answer");

    QTest::newRow("a pick") << ""
                            << "/usr/bin/kcalc";
    QTest::newRow("cancelled") << ""
                               << "";
    // The earlier name must not pass for a new pick: after a cancel both the result and the
    // record's file name are empty.
    QTest::newRow("cancelled, after an earlier pick") << "/usr/bin/xcalc"
                                                      << "";
    QTest::newRow("a path with blanks") << ""
                                        << "/opt/a b/c d";
}

void LauncherTest::browseShowsTheDialogAndKeepsThePick()
{
    QFETCH(QString, fileNameBefore);
    QFETCH(QString, answer);

    FakeFileDialog dialog;
    dialog.answer = answer;
    // Title and filter differ from those used by the launch tests, which shows that they come from
    // the record and not from constants.
    CommonDialog record{QStringLiteral("A title"), QStringLiteral("Programs|*.bin;*.exe|")};
    record.fileName = fileNameBefore;

    QCOMPARE(BrowseForApplication(record, dialog, nullptr), answer);

    QCOMPARE(dialog.shown.size(), size_t(1));
    QCOMPARE(dialog.shown[0].title, QStringLiteral("A title"));
    QCOMPARE(dialog.shown[0].filter, QStringLiteral("Programs|*.bin;*.exe|"));
    // The answer arrives twice, as the return value and in the record, and an empty one replaces
    // the old name as well.
    QCOMPARE(record.fileName, answer);
}

MENSURA_TEST_MAIN(LauncherTest)

#include "launcher_test.moc"
