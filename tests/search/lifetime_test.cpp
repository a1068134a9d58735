// When the search helper ends: the timers' ends are handed in by calling the slots they
// drive, so no test waits for time to pass.
#include "search/lifetime.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

class LifetimeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endsWhenItShould_data();
    void endsWhenItShould();
};

void LifetimeTest::endsWhenItShould_data()
{
    // Steps: c a call, h text copied, r the selections taken by others, i the idle time
    // passed, H the hold time passed. ended: after how many steps the helper ends (0: never).
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("ended");

    QTest::newRow("started and never called") << "i" << 1;
    QTest::newRow("calls, then idle") << "cci" << 3;
    QTest::newRow("copied: idle is not enough") << "chi" << 0;
    QTest::newRow("copied, idle, then taken by others") << "chir" << 4;
    QTest::newRow("taken by others before the idle time") << "chri" << 4;
    QTest::newRow("taken by others, then called again") << "chrci" << 5;
    QTest::newRow("copied, idle, then the hold time") << "chiH" << 4;
    QTest::newRow("the hold time while still called") << "chHi" << 4;
    QTest::newRow("copied again after the hold time") << "chHhi" << 0;
    QTest::newRow("a call after the idle time, while held") << "chicr" << 0;
}

void LifetimeTest::endsWhenItShould()
{
    QFETCH(QString, steps);
    QFETCH(int, ended);

    search::Lifetime lifetime(30s, 60min);
    QSignalSpy expired(&lifetime, &search::Lifetime::expired);
    int endedAt = 0;
    for (int i = 0; i < steps.size(); ++i) {
        switch (steps.at(i).unicode()) {
        case 'c':
            lifetime.touch();
            break;
        case 'h':
            lifetime.hold();
            break;
        case 'r':
            lifetime.release();
            break;
        case 'i':
            lifetime.idleElapsed();
            break;
        case 'H':
            lifetime.holdElapsed();
            break;
        default:
            QFAIL("unknown step");
        }
        if (endedAt == 0 && expired.count() > 0)
            endedAt = i + 1;
    }
    QCOMPARE(endedAt, ended);
    QVERIFY(expired.count() <= 1);
}

QTEST_GUILESS_MAIN(LifetimeTest)
#include "lifetime_test.moc"
