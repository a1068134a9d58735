// The window fixture itself: what goes wrong around a test is reported, and the test goes on.
#include "test_main.h"
#include "when_modal_shows.h"
#include "window_fixture.h"

#include <QMessageBox>
#include <QProcess>

namespace {

// A fixture whose reports are kept instead of failing the test.
struct Recorded
{
    QStringList reports;
    // The returned function captures this, so a Recorded must outlive every fixture or handler
    // that holds it; the tests therefore declare it ahead of the fixture.
    TestReport recorder()
    {
        return [this](const QString &message) {
            reports << message;
        };
    }
};

} // namespace

// Except for the last test, which runs another program, each test hands its fixture a recorder, so
// a report that would otherwise fail the test becomes text to compare.
class WindowFixtureTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anUnexpectedModalDialogIsClosedAndReported();
    void modalDialogsTheTestAsksForAreLeftAlone();
    void aMissingControlIsReportedAndStoodInFor();
    void aWindowThatNeverBecomesActiveIsReported();
    void aModalDialogLeftOpenIsReported();
    void whenModalShowsLetsOnlyItsOwnKindThrough();
    void whenModalShowsGivesUpAfterItsTimeout();
    void theSharedMainFailsATestThatMeetsADialogAndRunsTheNext();
};

void WindowFixtureTest::anUnexpectedModalDialogIsClosedAndReported()
{
    Recorded recorded;
    {
        // The fixture has a scope of its own because its end can report as well: the count below
        // is taken once nothing more can be added.
        WindowFixture f(recorded.recorder());
        f.load();
        // Without the watchdog this box would wait for a click that never comes.
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Surprise"), QStringLiteral("Hello"),
                        QMessageBox::Ok, f.window.get());
        box.setObjectName(QStringLiteral("surprise"));
        // Rejected means the box was closed from outside; a click on OK would make exec() return
        // QMessageBox::Ok instead.
        QCOMPARE(box.exec(), int(QDialog::Rejected));
    }
    QCOMPARE(recorded.reports.size(), 1);
    // The report names the dialog by class, window title and, in brackets, object name.
    QVERIFY2(recorded.reports[0].contains(QStringLiteral("QMessageBox \"Surprise\" (surprise)")),
             qPrintable(recorded.reports[0]));
}

void WindowFixtureTest::modalDialogsTheTestAsksForAreLeftAlone()
{
    Recorded recorded;
    {
        WindowFixture f(recorded.recorder());
        f.load();
        QDialog kept(f.window.get());
        kept.setModal(true);
        // Allowed before it is shown, so there is no moment at which the watchdog could meet it as
        // unexpected.
        f.watchdog.allow(&kept);
        kept.show();
        // Runs the event loop until the dialog is the active modal one; check() would otherwise
        // have nothing to judge.
        QTRY_COMPARE(QApplication::activeModalWidget(), &kept);
        f.watchdog.check();
        QVERIFY(kept.isVisible());
        kept.close();

        QDialog handled(f.window.get());
        const auto expected = f.expectModal();
        bool checked = false;
        // The timer fires only once exec() runs its event loop, so check() meets the dialog while
        // it is open.
        QTimer::singleShot(0, &handled, [&] {
            f.watchdog.check();
            checked = handled.isVisible();
            handled.accept();
        });
        QCOMPARE(handled.exec(), int(QDialog::Accepted));
        // Accepted alone would not prove this, since accept() runs after the check even if the
        // check had closed the dialog.
        QVERIFY(checked);
    }
    QCOMPARE(recorded.reports, QStringList());
}

void WindowFixtureTest::aMissingControlIsReportedAndStoodInFor()
{
    Recorded recorded;
    WindowFixture f(recorded.recorder());
    f.load();
    QLabel *missing = f.label("lblNoSuchLabel");
    // A failed lookup still returns a usable control, so a test can go on without a null check.
    QVERIFY(missing);
    QVERIFY(missing->window() != f.window.get());
    QVERIFY(f.findIn<QAbstractButton>(f.window.get(), QStringLiteral("noSuchButton")));
    QCOMPARE(recorded.reports, (QStringList{"no QLabel named lblNoSuchLabel",
                                            "no QAbstractButton named noSuchButton"}));
    // And a control that is there is found as before.
    QCOMPARE(f.txtInput()->objectName(), QStringLiteral("txtInput"));
    // Still the two from before: a lookup that succeeds adds no report.
    QCOMPARE(recorded.reports.size(), 2);
}

void WindowFixtureTest::aWindowThatNeverBecomesActiveIsReported()
{
    Recorded recorded;
    WindowFixture f(recorded.recorder());
    // Never shown, so it cannot become active, and activate() has to come back with a report.
    QWidget hidden;
    hidden.setObjectName(QStringLiteral("hidden"));
    f.activate(&hidden, 100);
    QCOMPARE(recorded.reports, QStringList{"the window hidden did not become active"});
}

void WindowFixtureTest::aModalDialogLeftOpenIsReported()
{
    Recorded recorded;
    // Declared outside the fixture's scope so that it is still there to be looked at after the
    // fixture has ended.
    QDialog left;
    left.setModal(true);
    {
        WindowFixture f(recorded.recorder());
        // Allowed, so that it stays open during the test and the one report is about its being
        // left over, not about its being unexpected.
        f.watchdog.allow(&left);
        left.show();
        QTRY_COMPARE(QApplication::activeModalWidget(), &left);
    }
    // The fixture's end takes the dialog off the screen besides reporting it, so it cannot block
    // the next test.
    QVERIFY(!left.isVisible());
    QCOMPARE(recorded.reports, QStringList{"a modal dialog was left open"});
}

void WindowFixtureTest::whenModalShowsLetsOnlyItsOwnKindThrough()
{
    Recorded recorded;
    {
        WindowFixture f(recorded.recorder());
        f.load();
        bool answered = false;
        // This returns at once and the handler runs later, inside a box's exec(), so what it
        // captures by reference must live until then.
        whenModalShows<QMessageBox>([&](QMessageBox *box) {
            answered = true;
            box->accept();
        });
        // Another dialog while it waits is still one the test did not ask for.
        QDialog about(f.window.get());
        about.setWindowTitle(QStringLiteral("About"));
        QCOMPARE(about.exec(), int(QDialog::Rejected));
        QVERIFY(!answered);
        QMessageBox box(QMessageBox::Information, QStringLiteral("Asked for"),
                        QStringLiteral("Hello"), QMessageBox::Ok, f.window.get());
        // Accepted comes from the handler's own accept() call; a click on OK would have given
        // QMessageBox::Ok.
        QCOMPARE(box.exec(), int(QDialog::Accepted));
        QVERIFY(answered);
        // Once handled, the next one of that kind is unexpected again.
        QMessageBox again(QMessageBox::Information, QStringLiteral("Again"),
                          QStringLiteral("Hello"), QMessageBox::Ok, f.window.get());
        again.exec();
    }
    // One report for About and one for Again; the box that was asked for adds none.
    QCOMPARE(recorded.reports.size(), 2);
    QVERIFY2(recorded.reports[0].contains(QStringLiteral("QDialog \"About\"")),
             qPrintable(recorded.reports[0]));
    QVERIFY2(recorded.reports[1].contains(QStringLiteral("QMessageBox \"Again\"")),
             qPrintable(recorded.reports[1]));
}

void WindowFixtureTest::whenModalShowsGivesUpAfterItsTimeout()
{
    Recorded recorded;
    {
        WindowFixture f(recorded.recorder());
        f.load();
        bool answered = false;
        // The handler's timeout reports into the same list as the fixture, so both kinds of report
        // can be counted together.
        whenModalShows<QMessageBox>([&](QMessageBox *) { answered = true; },
                                    std::chrono::milliseconds(50), recorded.recorder());
        // The timeout needs a running event loop, which this wait provides.
        QTRY_VERIFY(!recorded.reports.isEmpty());
        QCOMPARE(recorded.reports, QStringList{"no modal QMessageBox showed within 50 ms"});
        // A box after the timeout is the watchdog's, not the handler's.
        QMessageBox late(QMessageBox::Information, QStringLiteral("Late"), QStringLiteral("Hello"),
                         QMessageBox::Ok, f.window.get());
        QCOMPARE(late.exec(), int(QDialog::Rejected));
        QVERIFY(!answered);
    }
    // The timeout's report and the watchdog's report of the late box.
    QCOMPARE(recorded.reports.size(), 2);
}

void WindowFixtureTest::theSharedMainFailsATestThatMeetsADialogAndRunsTheNext()
{
    QProcess probe;
    // These arguments make Qt Test write its plain text log to standard output, where it can be
    // read back.
    probe.start(QStringLiteral(MENSURA_UNEXPECTED_DIALOG_PROBE), {"-o", "-,txt"});
    // Without the watchdog the probe waits in its About box for good.
    const bool finished = probe.waitForFinished(60000);
    // Read before the first check, so that a probe that hangs or fails shows what it had written
    // so far.
    const QString output = QString::fromUtf8(probe.readAllStandardOutput());
    QVERIFY2(finished, qPrintable(output));
    // Checked ahead of the exit code, which means nothing after a crash.
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    // Qt Test's exit code counts the failed tests, so 1 says that the dialog failed its own test
    // and no other.
    QCOMPARE(probe.exitCode(), 1);
    QVERIFY2(output.contains(QStringLiteral("FAIL!  : UnexpectedDialogProbe::opensAnAboutBox() "
                                            "an unexpected modal dialog opened: QMessageBox "
                                            "\"About\"")),
             qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("PASS   : UnexpectedDialogProbe::theNextTestRuns()")),
             qPrintable(output));
}

MENSURA_TEST_MAIN(WindowFixtureTest)
#include "window_fixture_test.moc"
