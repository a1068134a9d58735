// The window fixture itself: what goes wrong around a test is reported, and the test goes on.
#include "window_fixture.h"

#include <QMessageBox>

namespace {

// A fixture whose reports are kept instead of failing the test.
struct Recorded
{
    QStringList reports;
    TestReport recorder()
    {
        return [this](const QString &message) {
            reports << message;
        };
    }
};

} // namespace

class WindowFixtureTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anUnexpectedModalDialogIsClosedAndReported();
    void modalDialogsTheTestAsksForAreLeftAlone();
    void aMissingControlIsReportedAndStoodInFor();
    void aWindowThatNeverBecomesActiveIsReported();
    void aModalDialogLeftOpenIsReported();
};

void WindowFixtureTest::anUnexpectedModalDialogIsClosedAndReported()
{
    Recorded recorded;
    {
        WindowFixture f(recorded.recorder());
        f.load();
        // Without the watchdog this box would wait for a click that never comes.
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Surprise"), QStringLiteral("Hello"),
                        QMessageBox::Ok, f.window.get());
        box.setObjectName(QStringLiteral("surprise"));
        QCOMPARE(box.exec(), int(QDialog::Rejected));
    }
    QCOMPARE(recorded.reports.size(), 1);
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
        f.watchdog.allow(&kept);
        kept.show();
        QTRY_COMPARE(QApplication::activeModalWidget(), &kept);
        f.watchdog.check();
        QVERIFY(kept.isVisible());
        kept.close();

        QDialog handled(f.window.get());
        const auto expected = f.expectModal();
        bool checked = false;
        QTimer::singleShot(0, &handled, [&] {
            f.watchdog.check();
            checked = handled.isVisible();
            handled.accept();
        });
        QCOMPARE(handled.exec(), int(QDialog::Accepted));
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
    QVERIFY(missing);
    QVERIFY(missing->window() != f.window.get());
    QVERIFY(f.findIn<QAbstractButton>(f.window.get(), QStringLiteral("noSuchButton")));
    QCOMPARE(recorded.reports, (QStringList{"no QLabel named lblNoSuchLabel",
                                            "no QAbstractButton named noSuchButton"}));
    // And a control that is there is found as before.
    QCOMPARE(f.txtInput()->objectName(), QStringLiteral("txtInput"));
    QCOMPARE(recorded.reports.size(), 2);
}

void WindowFixtureTest::aWindowThatNeverBecomesActiveIsReported()
{
    Recorded recorded;
    WindowFixture f(recorded.recorder());
    QWidget hidden;
    hidden.setObjectName(QStringLiteral("hidden"));
    f.activate(&hidden, 100);
    QCOMPARE(recorded.reports, QStringList{"the window hidden did not become active"});
}

void WindowFixtureTest::aModalDialogLeftOpenIsReported()
{
    Recorded recorded;
    QDialog left;
    left.setModal(true);
    {
        WindowFixture f(recorded.recorder());
        f.watchdog.allow(&left);
        left.show();
        QTRY_COMPARE(QApplication::activeModalWidget(), &left);
    }
    QVERIFY(!left.isVisible());
    QCOMPARE(recorded.reports, QStringList{"a modal dialog was left open"});
}

QTEST_MAIN(WindowFixtureTest)
#include "window_fixture_test.moc"
