#include "test_main.h"
#include "window_fixture.h"

#include "ui/panel3d.h"
#include "ui/twips.h"

#include <QFontInfo>
#include <QPainter>

#include <cstdlib>

namespace {

void moveOn(QWidget *widget, QPoint local)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(widget->mapToGlobal(local)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void fire(QTimer *timer)
{
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

// The box of the pixels in area that differ from the background.
QRect inkIn(const QImage &image, const QRect &area, QRgb background)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != background)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace

class ToolbarStatusTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tipsOffNeverCapture();
    void restingOnAButtonShowsItsTip();
    void tipPlacement_data();
    void tipPlacement();
    void leavingBeforeTheDelayShowsNothing();
    void movingOntoANeighbour();
    void clickDismissesTheTipBeforeTheCommand_data();
    void clickDismissesTheTipBeforeTheCommand();
    void backgroundListsAndFreeBarHideTheTip();
    void aDialogTakingOverReleasesTheCapture();
    void leavingTheButtonTheBarOrTheWindowHidesTheTip_data();
    void leavingTheButtonTheBarOrTheWindowHidesTheTip();
    void buttonsRunTheirCommands();
    void clockFollowsTheFlags();
    void clockUpdatesHiddenPanels();
    void minuteAndDayChangesShowOnTheNextTick();
    void longClockTextsFitTheirPanels_data();
    void longClockTextsFitTheirPanels();
};

void ToolbarStatusTest::tipsOffNeverCapture()
{
    WindowFixture f;
    f.store("ToolBar/ToolTips", "False");
    f.load();
    moveOn(f.button(0), QPoint(10, 10));
    QVERIFY(!f.find<QTimer>("Timer3")->isActive());
    QCOMPARE(f.desktop.capture.sets, 0);
    QVERIFY(f.find<Panel3D>("ToolTip")->isHidden());
}

void ToolbarStatusTest::restingOnAButtonShowsItsTip()
{
    WindowFixture f;
    f.load();
    auto *tip = f.find<Panel3D>("ToolTip");
    auto *timer = f.find<QTimer>("Timer3");
    QCOMPARE(timer->interval(), 500);

    moveOn(f.button(3), QPoint(5, 5));
    // Armed: placed and captioned, but not yet visible.
    QVERIFY(timer->isActive());
    QCOMPARE(f.desktop.capture.holder.data(), f.button(3));
    QVERIFY(tip->isHidden());
    QCOMPARE(tip->caption(), QStringLiteral("Calculator"));
    QVERIFY(tip->width() >= tip->captionWidth());
    QVERIFY(tip->font().bold());

    // Moves within the armed button repeat the arming with the same result, and leave the
    // countdown running: the tip shows 500 ms after the mouse came, however it moves meanwhile.
    const int remaining = timer->remainingTime();
    // No events run meanwhile, so the timer cannot fire. A coarse timer may be set 5 % early or
    // late, 25 ms either way: a countdown started again ends 60 ms later than this one at least.
    QTest::qSleep(100);
    moveOn(f.button(3), QPoint(20, 30));
    QVERIFY(timer->isActive());
    QCOMPARE(f.desktop.capture.holder.data(), f.button(3));
    QVERIFY2(timer->remainingTime() <= remaining - 60,
             qPrintable(QStringLiteral("%1 ms left before the move, %2 after")
                            .arg(remaining)
                            .arg(timer->remainingTime())));

    fire(timer);
    QVERIFY(tip->isVisible());
    QVERIFY(!timer->isActive());
    QCOMPARE(f.desktop.capture.holder.data(), f.button(3));

    // Shown: a move within the button changes nothing; the edge still counts as inside.
    const int sets = f.desktop.capture.sets;
    moveOn(f.button(3), QPoint(40, 40));
    QVERIFY(tip->isVisible());
    QVERIFY(!timer->isActive());
    QCOMPARE(f.desktop.capture.sets, sets);
    QCOMPARE(f.desktop.capture.releases, 0);
}

void ToolbarStatusTest::tipPlacement_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<bool>("atTheEdge"); // moved back from the window's edge to show whole
    QTest::newRow("exit, bar on top") << "1" << 5 << QPoint(3190, 715) << false;
    QTest::newRow("exit, bar at the bottom") << "2" << 5 << QPoint(3190, 2915) << false;
    QTest::newRow("copy, bar on top") << "1" << 7 << QPoint(6565, 715) << true;
    QTest::newRow("position 5 places as the bottom") << "5" << 0 << QPoint(115, 2915) << false;
}

void ToolbarStatusTest::tipPlacement()
{
    QFETCH(QString, position);
    QFETCH(int, button);
    QFETCH(QPoint, twips);
    QFETCH(bool, atTheEdge);
    WindowFixture f;
    f.store("ToolBar/Position", position);
    f.load();
    moveOn(f.button(button), QPoint(1, 1));
    fire(f.find<QTimer>("Timer3"));
    auto *tip = f.find<Panel3D>("ToolTip");
    const int edge = tip->parentWidget()->width();
    if (atTheEdge) {
        QVERIFY(px(twips.x()) + tip->width() > edge);
        QCOMPARE(tip->pos(), QPoint(edge - tip->width(), px(twips.y())));
    } else {
        QCOMPARE(tip->pos(), QPoint(px(twips.x()), px(twips.y())));
    }
    QCOMPARE(tip->height(), px(240));
    // Above the lists and labels.
    QCOMPARE(tip->parentWidget()->children().last(), tip);
}

void ToolbarStatusTest::leavingBeforeTheDelayShowsNothing()
{
    WindowFixture f;
    f.load();
    auto *timer = f.find<QTimer>("Timer3");
    moveOn(f.button(0), QPoint(5, 5));
    QVERIFY(timer->isActive());
    // The button holds the capture, so it sees the move that leaves it.
    moveOn(f.button(0), QPoint(5, -1));
    QVERIFY(!timer->isActive());
    QVERIFY(f.desktop.capture.holder.isNull());
    QVERIFY(f.find<Panel3D>("ToolTip")->isHidden());
}

void ToolbarStatusTest::movingOntoANeighbour()
{
    WindowFixture f;
    f.load();
    auto *tip = f.find<Panel3D>("ToolTip");
    moveOn(f.button(0), QPoint(20, 20));
    fire(f.find<QTimer>("Timer3"));
    QVERIFY(tip->isVisible());
    // One pixel into the next button is outside this one.
    moveOn(f.button(0), QPoint(f.button(1)->x() - f.button(0)->x() + 1, 20));
    QVERIFY(tip->isHidden());
    QCOMPARE(f.desktop.capture.releases, 1);
    moveOn(f.button(1), QPoint(1, 20));
    QCOMPARE(f.desktop.capture.holder.data(), f.button(1));
    QCOMPARE(tip->caption(), QStringLiteral("Clear"));
    QVERIFY(tip->isHidden());
}

void ToolbarStatusTest::clickDismissesTheTipBeforeTheCommand_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("armed") << false;
    QTest::newRow("shown") << true;
}

void ToolbarStatusTest::clickDismissesTheTipBeforeTheCommand()
{
    QFETCH(bool, shown);
    WindowFixture f;
    f.load();
    f.pick(1, 0);
    QTest::keyClicks(f.txtInput(), "10");
    auto *timer = f.find<QTimer>("Timer3");
    moveOn(f.button(0), QPoint(20, 20));
    if (shown)
        fire(timer);
    QTest::mouseClick(f.button(0), Qt::LeftButton);
    QVERIFY(!timer->isActive());
    QVERIFY(f.desktop.capture.holder.isNull());
    QVERIFY(f.find<Panel3D>("ToolTip")->isHidden());
    QCOMPARE(f.label("lblOutput")->text(), QStringLiteral("3.048"));
}

void ToolbarStatusTest::backgroundListsAndFreeBarHideTheTip()
{
    const char *places[] = {"client", "pnlTBar", "lstGroup", "lstType"};
    for (const char *place : places) {
        WindowFixture f;
        f.load();
        moveOn(f.button(2), QPoint(5, 5));
        fire(f.find<QTimer>("Timer3"));
        QWidget *target = f.find<QWidget>(QLatin1String(place));
        if (auto *list = qobject_cast<QAbstractScrollArea *>(target))
            target = list->viewport();
        // A free spot: the bar between the Exit and Paste buttons, the client's lower left.
        const QPoint spot = QLatin1String(place) == "pnlTBar"  ? QPoint(300, 20)
                            : QLatin1String(place) == "client" ? QPoint(150, 240)
                                                               : QPoint(5, 5);
        moveOn(target, spot);
        QVERIFY2(f.find<Panel3D>("ToolTip")->isHidden(), place);
        // Only the tip: the capture is a button's to release.
        QCOMPARE(f.desktop.capture.releases, 0);
    }
}

void ToolbarStatusTest::aDialogTakingOverReleasesTheCapture()
{
    WindowFixture f;
    frmMain *w = f.load();
    moveOn(f.button(4), QPoint(5, 5));
    fire(f.find<QTimer>("Timer3"));
    QVERIFY(f.desktop.capture.holder);
    // The about box opened from the keyboard while the tip shows.
    bool blocked = false;
    const auto expected = f.expectModal();
    QTimer::singleShot(0, w, [&] {
        blocked = f.desktop.capture.holder.isNull() && f.find<Panel3D>("ToolTip")->isHidden();
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    f.action("mnuHelpItem2")->trigger();
    QVERIFY(blocked);
}

void ToolbarStatusTest::leavingTheButtonTheBarOrTheWindowHidesTheTip_data()
{
    // Where the mouse cannot be held, no move outside the button arrives: only the leaves.
    QTest::addColumn<QString>("left"); // the button, "pnlTBar" or "frmMain"
    QTest::addColumn<bool>("shown"); // the tip shown, or only armed
    for (const bool shown : {false, true}) {
        const char *state = shown ? "shown" : "armed";
        QTest::addRow("button, %s", state) << "button" << shown;
        QTest::addRow("toolbar, %s", state) << "pnlTBar" << shown;
        QTest::addRow("window, %s", state) << "frmMain" << shown;
    }
}

void ToolbarStatusTest::leavingTheButtonTheBarOrTheWindowHidesTheTip()
{
    QFETCH(QString, left);
    QFETCH(bool, shown);
    WindowFixture f;
    frmMain *w = f.load();
    auto *timer = f.find<QTimer>("Timer3");
    moveOn(f.button(1), QPoint(5, 5));
    if (shown)
        fire(timer);
    QCOMPARE(f.find<Panel3D>("ToolTip")->isVisible(), shown);
    QWidget *target = left == QLatin1String("button")    ? f.button(1)
                      : left == QLatin1String("frmMain") ? static_cast<QWidget *>(w)
                                                         : f.find<QWidget>(left);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(target, &leave);
    QVERIFY(f.find<Panel3D>("ToolTip")->isHidden());
    QVERIFY(!timer->isActive());
    QVERIFY(f.desktop.capture.holder.isNull());
    QCOMPARE(f.desktop.capture.releases, 1);
}

void ToolbarStatusTest::buttonsRunTheirCommands()
{
    WindowFixture f;
    frmMain *w = f.load();
    f.pick(1, 0);
    f.desktop.clipboard.content = QStringLiteral("2");
    QTest::mouseClick(f.button(6), Qt::LeftButton); // Paste
    QCOMPARE(f.txtInput()->text(), QStringLiteral("2"));
    QTest::mouseClick(f.button(0), Qt::LeftButton); // Calculate
    QCOMPARE(f.label("lblOutput")->text(), QStringLiteral(".6096"));
    QTest::mouseClick(f.button(7), Qt::LeftButton); // Copy
    QCOMPARE(f.desktop.clipboard.content, QStringLiteral(".6096"));
    QTest::mouseClick(f.button(4), Qt::LeftButton); // Help
    QCOMPARE(f.desktop.help.requests.back().asked, FakeHelpEngine::Asked::Contents);
    QCOMPARE(f.desktop.help.requests.back().file, QStringLiteral("metrika.hlp"));
    QTest::mouseClick(f.button(1), Qt::LeftButton); // Clear
    QVERIFY(f.label("lblOutput")->text().isEmpty());
    QTest::mouseClick(f.button(5), Qt::LeftButton); // Exit
    QVERIFY(!w->isVisible());
    QVERIFY(f.desktop.store.syncs == 1);
}

void ToolbarStatusTest::clockFollowsTheFlags()
{
    WindowFixture f;
    f.store("StatusBar/Time", "False");
    f.load();
    auto *time = f.find<Panel3D>("pnlTime");
    auto *date = f.find<Panel3D>("pnlDate");
    QVERIFY(time->isVisible());
    QCOMPARE(time->caption(), QString());
    f.desktop.clock.time = QDateTime(QDate(2027, 1, 1), QTime(23, 59));
    fire(f.find<QTimer>("Timer1"));
    QCOMPARE(time->caption(), QString());
    QCOMPARE(date->caption(), longDate(QDate(2027, 1, 1)));
    QCOMPARE(f.find<Panel3D>("pnlStatus")->caption(), QStringLiteral(" Mensura"));
    QCOMPARE(f.find<Panel3D>("pnlStatus")->x(), 0);
}

void ToolbarStatusTest::clockUpdatesHiddenPanels()
{
    WindowFixture f;
    f.store("StatusBar/Visible", "False");
    f.load();
    auto *time = f.find<Panel3D>("pnlTime");
    QVERIFY(time->isHidden());
    fire(f.find<QTimer>("Timer1"));
    QCOMPARE(time->caption(), QStringLiteral("9:05 AM"));
    QVERIFY(time->isHidden());
}

void ToolbarStatusTest::minuteAndDayChangesShowOnTheNextTick()
{
    WindowFixture f;
    f.load();
    auto *time = f.find<Panel3D>("pnlTime");
    auto *date = f.find<Panel3D>("pnlDate");
    QCOMPARE(f.find<QTimer>("Timer1")->interval(), 1000);
    f.desktop.clock.time = QDateTime(QDate(2026, 12, 22), QTime(12, 0, 59));
    fire(f.find<QTimer>("Timer1"));
    QCOMPARE(time->caption(), QStringLiteral("12:00 PM"));
    f.desktop.clock.time = QDateTime(QDate(2026, 12, 23), QTime(0, 1));
    fire(f.find<QTimer>("Timer1"));
    QCOMPARE(time->caption(), QStringLiteral("12:01 AM"));
    QCOMPARE(date->caption(), longDate(QDate(2026, 12, 23)));
    QVERIFY(date->caption().contains(QStringLiteral("23")));
}

void ToolbarStatusTest::longClockTextsFitTheirPanels_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("text");
    QTest::newRow("es_ES date") << "es_ES"
                                << "pnlDate"
                                << QString::fromUtf8("miércoles, 30 de septiembre de 2026");
    QTest::newRow("pt_BR date") << "pt_BR"
                                << "pnlDate"
                                << QString::fromUtf8("quarta-feira, 30 de setembro de 2026");
    QTest::newRow("he_IL time") << "he_IL"
                                << "pnlTime"
                                << QString::fromUtf8("10:30 \u05d0\u05d7\u05d4\u05f4\u05e6");
    QTest::newRow("es_ES time") << "es_ES"
                                << "pnlTime" << QString::fromUtf8("10:30 p.\u00a0m.");
    // Texts that fit keep the panel's own font.
    QTest::newRow("en_US date") << "en_US"
                                << "pnlDate"
                                << "Wednesday, September 30, 2026";
    QTest::newRow("en_US time") << "en_US"
                                << "pnlTime"
                                << "10:30 PM";
}

void ToolbarStatusTest::longClockTextsFitTheirPanels()
{
    // A text too wide for its panel is drawn whole in a smaller size of the same font; the
    // panel keeps its size. Measured by what is drawn: the text's ink lies inside the panel's
    // edge and is as wide as the whole text drawn in that font without any bounds.
    QFETCH(QString, locale);
    QFETCH(QString, panel);
    QFETCH(QString, text);
    WindowFixture f;
    frmMain *w = f.load();
    w->setLocale(QLocale(locale));
    auto *shown = f.find<Panel3D>(panel);
    const QRect place = shown->geometry();
    f.desktop.clock.time = QDateTime(QDate(2026, 9, 30), QTime(22, 30));
    fire(f.find<QTimer>("Timer1"));
    QCOMPARE(shown->caption(), text);
    QCOMPARE(shown->geometry(), place);

    const QImage drawn = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = drawn.pixel(2, 2);
    // Inside the bevel, one pixel of the panel's own colour clear of it.
    const QRect inside = shown->rect().adjusted(2, 2, -2, -2);
    const QRect ink = inkIn(drawn, shown->rect().adjusted(1, 1, -1, -1), background);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(inside.contains(ink), qPrintable(QStringLiteral("ink at %1 to %2 of %3")
                                                  .arg(ink.left())
                                                  .arg(ink.right())
                                                  .arg(shown->width())));

    const QFont font = shown->captionFont();
    QCOMPARE(font.family(), shown->font().family());
    QCOMPARE(font.bold(), shown->font().bold());
    const auto unbounded = [&](const QFont &in) {
        QImage free(shown->width() * 4, shown->height() * 2, QImage::Format_RGB32);
        free.fill(background);
        QPainter painter(&free);
        painter.setFont(in);
        painter.setPen(Qt::black);
        painter.drawText(free.rect(), Qt::AlignCenter | Qt::TextSingleLine, text);
        painter.end();
        return inkIn(free, free.rect(), background).width();
    };
    const int whole = unbounded(font);
    const int full = unbounded(shown->font());
    qInfo("%s drawn %d of %d pixels wide at %.2f points, %d at the panel's %.2f, in %d",
          qPrintable(panel), ink.width(), whole, QFontInfo(font).pointSizeF(), full,
          QFontInfo(shown->font()).pointSizeF(), inside.width());
    // Nothing of the text is cut off.
    QVERIFY2(std::abs(ink.width() - whole) <= 1, qPrintable(QString::number(whole)));
    // A text that fits with room to spare keeps the panel's font; a smaller one is no smaller
    // than it needs to be: the text still takes most of the panel.
    if (full <= inside.width() * 9 / 10)
        QCOMPARE(font, shown->font());
    if (font != shown->font()) {
        QVERIFY(QFontInfo(font).pointSizeF() < QFontInfo(shown->font()).pointSizeF());
        QVERIFY(whole >= inside.width() * 4 / 5);
    }
}

MENSURA_TEST_MAIN(ToolbarStatusTest)
#include "toolbar_status_test.moc"
