// The save on the display's loss: run by the program's exit while the window lives, and never
// once the window is gone, as at every normal end.
#include "platform/qt/session_end.h"

#include <QObject>
#include <QTest>

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Set in the children: the test library's watchdog thread is not in them, and what it held
// would pass for leaks there. A read of a window that is gone is still found.
bool g_child = false;

} // namespace

// The leak checker's own question, whether to look for leaks at the end.
extern "C" int __lsan_is_turned_off()
{
    return g_child ? 1 : 0;
}

class DisplayLossEndTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void savesOnceWhileTheWindowLives();
    void goesWithTheWindow();
    void anExit_data();
    void anExit();
};

void DisplayLossEndTest::savesOnceWhileTheWindowLives()
{
    QObject window;
    int saves = 0;
    auto *end = new DisplayLossEnd(&window, [&saves] { ++saves; });
    QVERIFY(end->isArmed());
    // Only one is armed at a time.
    int others = 0;
    auto *second = new DisplayLossEnd(&window, [&others] { ++others; });
    QVERIFY(!second->isArmed());
    runDisplayLossEnd();
    runDisplayLossEnd();
    QCOMPARE(saves, 1);
    QCOMPARE(others, 0);
    QVERIFY(!end->isArmed());
}

void DisplayLossEndTest::goesWithTheWindow()
{
    int saves = 0;
    {
        QObject window;
        new DisplayLossEnd(&window, [&saves] { ++saves; });
    }
    runDisplayLossEnd();
    QCOMPARE(saves, 0);
    // A later window is armed again.
    QObject window;
    const auto *end = new DisplayLossEnd(&window, [&saves] { ++saves; });
    QVERIFY(end->isArmed());
    delete end;
    runDisplayLossEnd();
    QCOMPARE(saves, 0);
}

void DisplayLossEndTest::anExit_data()
{
    QTest::addColumn<bool>("windowGone");
    QTest::addColumn<int>("status"); // the child's
    // Qt's X11 plugin calls exit(1) with the window up: the save runs (and says so by ending
    // with 4).
    QTest::newRow("the display lost, the window up") << false << 4;
    // A normal end destroys the window first, then returns from main.
    QTest::newRow("a normal end") << true << 0;
}

// In a child of its own, which ends through exit() as the program does.
void DisplayLossEndTest::anExit()
{
    QFETCH(bool, windowGone);
    QFETCH(int, status);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        g_child = true;
        auto *window = new QObject;
        new DisplayLossEnd(window, [] { ::_exit(4); });
        if (windowGone) {
            delete window;
            std::exit(0);
        }
        std::exit(1);
    }
    int result = 0;
    QCOMPARE(::waitpid(child, &result, 0), child);
    QVERIFY(WIFEXITED(result));
    QCOMPARE(WEXITSTATUS(result), status);
}

QTEST_APPLESS_MAIN(DisplayLossEndTest)
#include "display_loss_end_test.moc"
