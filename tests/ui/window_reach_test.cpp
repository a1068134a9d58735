// A window kept at a position from an earlier run opens there again while its title bar can be
// reached on one of the screens, and in the nearest screen when not.
#include "test_main.h"

#include "ui/window_reach.h"

#include <QTest>

using Areas = QList<QRect>;

class WindowReachTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keptWhereReachableMovedWhereNot_data();
    void keptWhereReachableMovedWhereNot();
};

void WindowReachTest::keptWhereReachableMovedWhereNot_data()
{
    // The main window's client area, 473 x 343 pixels, under a title bar 20 pixels high.
    QTest::addColumn<QPoint>("kept");
    QTest::addColumn<Areas>("available");
    QTest::addColumn<QPoint>("placed");
    const QRect screen(0, 0, 1280, 1024);
    const Areas one{screen};
    // A wide monitor with a smaller one on its right, their tops in line.
    const Areas two{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    const Areas leftOfPrimary{QRect(0, 0, 1280, 1024), QRect(-1280, 0, 1280, 1024)};

    QTest::newRow("the default place") << QPoint(67, 67) << one << QPoint(67, 67);
    QTest::newRow("the range's low end") << QPoint(-2185, -2185) << one << QPoint(0, 20);
    QTest::newRow("the range's high end") << QPoint(2184, 2184) << one << QPoint(807, 681);
    QTest::newRow("the range's high end on a large screen")
        << QPoint(2184, 2184) << Areas{QRect(0, 0, 3840, 2400)} << QPoint(2184, 2184);
    QTest::newRow("half off the left edge, the title bar in reach")
        << QPoint(-400, 100) << one << QPoint(-400, 100);
    QTest::newRow("a sliver of the title bar left") << QPoint(-460, 100) << one << QPoint(0, 100);
    QTest::newRow("the title bar half above the top") << QPoint(300, 10) << one << QPoint(300, 10);
    QTest::newRow("the title bar mostly above the top") << QPoint(300, 9) << one << QPoint(300, 20);
    QTest::newRow("the title bar under a panel at the top")
        << QPoint(300, 30) << Areas{QRect(0, 28, 1280, 996)} << QPoint(300, 48);
    QTest::newRow("off the bottom, the body out of sight")
        << QPoint(300, 1014) << one << QPoint(300, 1014);
    QTest::newRow("below the bottom") << QPoint(300, 1040) << one << QPoint(300, 681);
    QTest::newRow("on the second monitor") << QPoint(2500, 300) << two << QPoint(2500, 300);
    QTest::newRow("the second monitor unplugged") << QPoint(2500, 300) << one << QPoint(807, 300);
    QTest::newRow("under the smaller monitor, beside the larger")
        << QPoint(2000, 1050) << two << QPoint(2000, 681);
    QTest::newRow("on a monitor left of the primary")
        << QPoint(-1000, 100) << leftOfPrimary << QPoint(-1000, 100);
    QTest::newRow("left of every monitor")
        << QPoint(-3000, 100) << leftOfPrimary << QPoint(-1280, 100);
    QTest::newRow("a screen smaller than the window")
        << QPoint(1000, 1000) << Areas{QRect(0, 0, 400, 300)} << QPoint(0, 20);
    QTest::newRow("no screen at all") << QPoint(-2185, -2185) << Areas{} << QPoint(-2185, -2185);
}

void WindowReachTest::keptWhereReachableMovedWhereNot()
{
    QFETCH(QPoint, kept);
    QFETCH(Areas, available);
    QFETCH(QPoint, placed);
    QCOMPARE(reachablePosition(kept, QSize(473, 343), QMargins(0, 20, 0, 0), available), placed);
}

MENSURA_TEST_MAIN(WindowReachTest)
#include "window_reach_test.moc"
