/*
 * Runs the converter's main window as a user would, by list choices, typed text, access keys and
 * menu actions, and compares what the controls then show. Each test but the rounding one builds
 * its own WindowFixture and loads the window from it, so no choice, result or precision carries
 * over to the next. The usual order is group, then type, then input, because the type list stays
 * empty until a group is chosen and the input box stays disabled until a type is. Message boxes go
 * to a recording fake in the fixture, where the tests count and read them.
 */
#include "test_main.h"
#include "window_fixture.h"

#include "ui/panel3d.h"
#include "ui/twips.h"

// Qt Test calls the private slots itself. A slot whose name ends in _data only fills the table for
// the slot of the same name, which then runs once for each row, so the two names must change
// together.
class MainWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsWithEmptyListsAndADisabledInput();
    void twipsRoundToTheNearestPixel_data();
    void twipsRoundToTheNearestPixel();
    void controlsSitAtTheirPlaces_data();
    void controlsSitAtTheirPlaces();
    void accessKeysFocusTheLists();
    void groupAndTypeClicks();
    void keyboardSelectionIsAClick();
    void calculate_data();
    void calculate();
    void inputThatIsNoNumberDoesNothing_data();
    void inputThatIsNoNumberDoesNothing();
    void overflowIsAnInputError();
    void precisionAppliesFromTheNextCalculate();
    void clearAndItsConditions();
    void inputBoxLimitsTypingAndSelectsOnFocus();
};

void MainWindowTest::twipsRoundToTheNearestPixel_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    // 15 twips a pixel: a remainder up to 7 rounds down, from 8 up; the same below zero.
    const QList<std::pair<int, int>> rows{
        {0, 0},   {7, 0},     {8, 1},     {14, 1},      {22, 1},        {23, 2},        {100, 7},
        {128, 9}, {1234, 82}, {1237, 82}, {1238, 83},   {2915, 194},    {6565, 438},    {-7, 0},
        {-8, -1}, {-22, -1},  {-23, -2},  {-1238, -83}, {100012, 6667}, {100013, 6668},
    };
    // As 15 is odd, no whole twip count lies halfway between two pixels, so no rule for ties is
    // needed. The neighbours 22 and 23 sit on either side of the step: 22 / 15 is 1.47 and gives
    // 1, 23 / 15 is 1.53 and gives 2.
    for (const auto &[twips, pixels] : rows)
        QTest::addRow("%d", twips) << twips << pixels;
}

void MainWindowTest::twipsRoundToTheNearestPixel()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(px(twips), pixels);
    // The rectangle must round its corner just as px() does, and alike on both sides of zero: 23
    // twips gives the corner (2, -2). The width, negative in some rows, plays no part in the
    // comparison.
    QCOMPARE(twipsRect(twips, -twips, twips, 15).topLeft(), QPoint(pixels, -pixels));
}

void MainWindowTest::startsWithEmptyListsAndADisabledInput()
{
    WindowFixture f;
    frmMain *w = f.load();
    QCOMPARE(w->windowTitle(), QStringLiteral("Mensura"));
    QVERIFY(!w->windowIcon().isNull());
    QVERIFY(!f.txtInput()->isEnabled());
    QCOMPARE(f.lstType()->count(), 0);
    QVERIFY(f.lstGroup()->selectedItems().isEmpty());
    QStringList groups;
    for (int i = 0; i < f.lstGroup()->count(); ++i)
        groups << f.lstGroup()->item(i)->text();
    // The order counts beyond this test, since the others choose a group by its row: 1 is the
    // lengths, 4 the temperatures.
    QCOMPARE(groups, (QStringList{"Area Conversions", "Length Conversions", "Mass Conversion",
                                  "Volume Conversion", "Other Conversions"}));
    QVERIFY(f.label("lblOutput")->text().isEmpty());
    QVERIFY(f.label("lblInput")->text().isEmpty());
    QVERIFY(f.label("lblResult")->text().isEmpty());
    // isHidden() asks for the control's own state; isVisible() would also be false whenever the
    // window itself is not showing.
    QVERIFY(f.find<Panel3D>("ToolTip")->isHidden());
    QCOMPARE(f.find<Panel3D>("pnlStatus")->caption(), QStringLiteral(" Mensura"));
    QVERIFY(f.find<QTimer>("Timer1")->isActive());
    QVERIFY(!f.find<QTimer>("Timer3")->isActive());

    // A fixed window: the client area below the menu bar is 7095 x 4170 twips.
    QCOMPARE(f.find<QWidget>("client")->size(), QSize(473, 278));
    // Equal smallest and largest sizes are what keep the user from resizing the window.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
}

void MainWindowTest::controlsSitAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // Twips / 15, rounded.
    QTest::newRow("lstType") << "lstType" << QRect(200, 146, 267, 108);
    QTest::newRow("lstGroup") << "lstGroup" << QRect(200, 60, 267, 69);
    QTest::newRow("txtInput") << "txtInput" << QRect(3, 90, 100, 19);
    QTest::newRow("pnlTBar") << "pnlTBar" << QRect(0, 0, 473, 42);
    QTest::newRow("cmdTBar0") << "cmdTBar0" << QRect(1, 1, 40, 40);
    // Buttons are 40 pixels wide and start 41 apart, so number 5 starts at 1 + 5 * 41 = 206.
    // Numbers 6 and 7 form a pair at the right end, with 431 + 40 = 471 of the bar's 473 pixels.
    QTest::newRow("cmdTBar5") << "cmdTBar5" << QRect(206, 1, 40, 40);
    QTest::newRow("cmdTBar6") << "cmdTBar6" << QRect(390, 1, 40, 40);
    QTest::newRow("cmdTBar7") << "cmdTBar7" << QRect(431, 1, 40, 40);
    QTest::newRow("pnlStatus") << "pnlStatus" << QRect(0, 257, 186, 20);
    QTest::newRow("pnlTime") << "pnlTime" << QRect(188, 257, 74, 20);
    QTest::newRow("pnlDate") << "pnlDate" << QRect(264, 257, 208, 20);
    QTest::newRow("Image1") << "Image1" << QRect(21, 114, 32, 32);
}

void MainWindowTest::controlsSitAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    WindowFixture f;
    f.load();
    // geometry() is relative to the parent widget, so moving a control into another container
    // changes the numbers expected here even if it looks the same on the screen.
    QCOMPARE(f.find<QWidget>(name)->geometry(), pixels);
}

void MainWindowTest::accessKeysFocusTheLists()
{
    WindowFixture f;
    frmMain *w = f.load();
    // The key goes to the window and not to a list, so only a working access key can move the
    // focus.
    QTest::keyClick(w, Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), f.lstGroup());
    QTest::keyClick(w, Qt::Key_T, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), f.lstType());
    // The labels sit where they were drawn and carry the access keys.
    QCOMPARE(f.label("lblGroup")->pos(), QPoint(200, 45));
    QCOMPARE(f.label("lblType")->text(), QStringLiteral("Conversion &Type"));
}

void MainWindowTest::groupAndTypeClicks()
{
    WindowFixture f;
    f.load();
    f.lstGroup()->setCurrentRow(1);
    QStringList types;
    for (int i = 0; i < f.lstType()->count(); ++i)
        types << f.lstType()->item(i)->text();
    QCOMPARE(types.size(), 12);
    QCOMPARE(types.first(), QStringLiteral("Feet to Meters"));
    QCOMPARE(types.last(), QStringLiteral("Kilometers to Miles"));
    // A group alone gives no units to convert between, so the input must wait for a type.
    QVERIFY(!f.txtInput()->isEnabled());

    f.lstType()->setCurrentRow(0);
    QCOMPARE(f.label("lblInput")->text(), QStringLiteral("Feet"));
    QCOMPARE(f.label("lblResult")->text(), QStringLiteral("Meters"));
    QVERIFY(f.txtInput()->isEnabled());
    // Choosing a type enables the input box but must not take the focus, or moving through the
    // list by keyboard would end at the first entry.
    QCOMPARE(QApplication::focusWidget() == f.txtInput(), false);

    f.calculate("10");
    QCOMPARE(f.label("lblOutput")->text(), QStringLiteral("3.048"));

    // Another type of the same group: new units, input and result emptied.
    f.lstType()->setCurrentRow(2);
    QCOMPARE(f.label("lblInput")->text(), QStringLiteral("Meters"));
    QCOMPARE(f.label("lblResult")->text(), QStringLiteral("Feet"));
    QVERIFY(f.txtInput()->text().isEmpty());
    QVERIFY(f.label("lblOutput")->text().isEmpty());

    // Another group: everything emptied and the input disabled again.
    QTest::keyClicks(f.txtInput(), "5");
    f.lstGroup()->setCurrentRow(4);
    QCOMPARE(f.lstType()->count(), 2);
    QVERIFY(f.lstType()->selectedItems().isEmpty());
    QVERIFY(f.label("lblInput")->text().isEmpty());
    QVERIFY(f.label("lblResult")->text().isEmpty());
    QVERIFY(f.txtInput()->text().isEmpty());
    QVERIFY(!f.txtInput()->isEnabled());
}

void MainWindowTest::keyboardSelectionIsAClick()
{
    WindowFixture f;
    f.load();
    f.lstGroup()->setFocus();
    // Which row the key lands on is left open; it is enough that types appear as they do after a
    // click.
    QTest::keyClick(f.lstGroup(), Qt::Key_Down);
    QVERIFY(f.lstType()->count() > 0);
    f.lstType()->setFocus();
    QTest::keyClick(f.lstType(), Qt::Key_Down);
    QVERIFY(f.txtInput()->isEnabled());
    QVERIFY(!f.label("lblInput")->text().isEmpty());
}

void MainWindowTest::calculate_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("type");
    // Index 0 stands for two decimals and index 5 for seven, as the rows with 3.28 and 1.0000488
    // show.
    QTest::addColumn<int>("precision"); // menu index; -1 keeps four decimals
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    QTest::newRow("feet to meters") << 1 << 0 << -1 << "10"
                                    << "3.048";
    QTest::newRow("meters to feet, two places") << 1 << 2 << 0 << "1"
                                                << "3.28";
    // 0.5 * 0.3048 is 0.1524, cut to two places; a result below one is shown without a zero before
    // the point.
    QTest::newRow("half a foot, two places") << 1 << 0 << 0 << "0.5"
                                             << ".15";
    QTest::newRow("blanks around") << 1 << 0 << -1 << " 12 "
                                   << "3.6576";
    QTest::newRow("zero") << 0 << 3 << -1 << "0"
                          << "0";
    // A whole result other than zero keeps its point, here "32.", while zero is shown as a plain
    // "0".
    QTest::newRow("zero centigrade") << 4 << 0 << -1 << "0"
                                     << "32.";
    // -40 is the same temperature on both scales, so this row checks the sign and the closing
    // point but not the direction of the conversion.
    QTest::newRow("minus forty") << 4 << 1 << -1 << "-40"
                                 << "-40.";
    QTest::newRow("boiling") << 4 << 0 << -1 << "100"
                             << "212.";
    QTest::newRow("troy ounces") << 2 << 1 << -1 << "1"
                                 << "31.1035";
    QTest::newRow("pints") << 3 << 5 << -1 << "1"
                           << ".5506";
    QTest::newRow("square feet") << 0 << 4 << -1 << "5"
                                 << "4645.";
    // The way back multiplies by the rounded factor 3.281 and not by 1 / 0.3048: .3048 * 3.281 =
    // 1.0000488. It takes seven places to see the difference.
    QTest::newRow("there and back") << 1 << 2 << 5 << ".3048"
                                    << "1.0000488";
    QTest::newRow("exponent") << 1 << 0 << -1 << "1e3"
                              << "304.8";
    // 1e-9 * 0.3048 vanishes at four places and must leave a "0", not a lone point.
    QTest::newRow("rounds to nothing") << 1 << 0 << -1 << "1e-9"
                                       << "0";
}

void MainWindowTest::calculate()
{
    QFETCH(int, group);
    QFETCH(int, type);
    QFETCH(int, precision);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    WindowFixture f;
    f.load();
    // The precision has to be set before the calculation, as a result already shown is not
    // formatted anew.
    if (precision >= 0)
        f.action(QStringLiteral("mnuDecimalItem%1").arg(precision))->trigger();
    f.pick(group, type);
    f.calculate(input);
    QCOMPARE(f.label("lblOutput")->text(), shown);
    QVERIFY(f.desktop.messageBox.shown.empty());
    // Calculate touches nothing but the result.
    QCOMPARE(f.txtInput()->text(), input);
    QVERIFY(!f.label("lblInput")->text().isEmpty());
}

void MainWindowTest::inputThatIsNoNumberDoesNothing_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("empty") << "";
    QTest::newRow("letters") << "abc";
    QTest::newRow("blanks") << "   ";
    QTest::newRow("grouping") << "1,000";
    QTest::newRow("two points") << "1.2.3";
    QTest::newRow("inf") << "inf";
}

void MainWindowTest::inputThatIsNoNumberDoesNothing()
{
    QFETCH(QString, input);
    WindowFixture f;
    f.load();
    f.pick(1, 0);
    // A good result comes first, so that "nothing happens" can be seen: 3.048 must still stand
    // there beside the unusable text.
    f.calculate("10");
    f.calculate(input);
    QCOMPARE(f.label("lblOutput")->text(), QStringLiteral("3.048"));
    QCOMPARE(f.txtInput()->text(), input);
    QVERIFY(f.desktop.messageBox.shown.empty());
}

void MainWindowTest::overflowIsAnInputError()
{
    WindowFixture f;
    f.load();
    f.pick(0, 1); // Sq. Inches to Sq. Millimeters
    f.calculate("2");
    QCOMPARE(f.label("lblOutput")->text(), QStringLiteral("1290.4"));
    // 1e308 itself fits a double, but times 645.2 it passes the largest one, about 1.8e308. The
    // error therefore comes from the result and not from reading the input.
    f.calculate("1e308");
    QCOMPARE(f.desktop.messageBox.shown.size(), size_t(1));
    const FakeMessageBox::Shown &box = f.desktop.messageBox.shown.front();
    QCOMPARE(box.title, QStringLiteral("Input Error"));
    QCOMPARE(box.icon, MessageBox::Icon::Exclamation);
    QCOMPARE(box.buttons, MessageBox::Buttons::Ok);
    QCOMPARE(box.text, QStringLiteral("You have entered invalid data in the input box.\r\n"
                                      "Please enter numbers, up to ten digits"));
    // Then Clear: both fields empty and the focus in the input box.
    QVERIFY(f.txtInput()->text().isEmpty());
    QVERIFY(f.label("lblOutput")->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), f.txtInput());

    // The last good result is kept: a run without a computation shows it again.
    f.calculate("1e999");
    QCOMPARE(f.desktop.messageBox.shown.size(), size_t(2));
    f.calculate("1");
    QCOMPARE(f.label("lblOutput")->text(), QStringLiteral("645.2"));
}

void MainWindowTest::precisionAppliesFromTheNextCalculate()
{
    WindowFixture f;
    f.load();
    f.pick(1, 0);
    // 1.111 * 0.3048 = 0.3386328, which has exactly seven decimals, so two, four and seven places
    // each show a different text.
    f.calculate("1.111");
    QCOMPARE(f.label("lblOutput")->text(), QStringLiteral(".3386"));
    f.action(QStringLiteral("mnuDecimalItem0"))->trigger();
    QCOMPARE(f.label("lblOutput")->text(), QStringLiteral(".3386"));
    f.action(QStringLiteral("mnuFileItem0"))->trigger();
    QCOMPARE(f.label("lblOutput")->text(), QStringLiteral(".34"));
    f.action(QStringLiteral("mnuDecimalItem5"))->trigger();
    f.action(QStringLiteral("mnuFileItem0"))->trigger();
    // The seven places can only come from the input converted again; the .34 on show has lost
    // them.
    QCOMPARE(f.label("lblOutput")->text(), QStringLiteral(".3386328"));
}

void MainWindowTest::clearAndItsConditions()
{
    WindowFixture f;
    f.load();
    f.pick(1, 0);
    // Nothing to clear: nothing happens, the focus stays where it is.
    f.lstType()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), f.lstType());
    f.action(QStringLiteral("mnuFileItem1"))->trigger();
    QCOMPARE(QApplication::focusWidget(), f.lstType());

    f.calculate("10");
    f.lstType()->setFocus();
    f.action(QStringLiteral("mnuFileItem1"))->trigger();
    QVERIFY(f.txtInput()->text().isEmpty());
    QVERIFY(f.label("lblOutput")->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), f.txtInput());
    // The units and the selection stay.
    QCOMPARE(f.label("lblInput")->text(), QStringLiteral("Feet"));
    QCOMPARE(f.lstType()->currentRow(), 0);
}

void MainWindowTest::inputBoxLimitsTypingAndSelectsOnFocus()
{
    WindowFixture f;
    f.load();
    f.pick(1, 0);
    // Eleven digits are typed and the last is dropped, as the box holds ten.
    QTest::keyClicks(f.txtInput(), "12345678901");
    QCOMPARE(f.txtInput()->text(), QStringLiteral("1234567890"));

    f.lstType()->setFocus();
    f.txtInput()->setFocus(Qt::TabFocusReason);
    QCOMPARE(f.txtInput()->selectedText(), QStringLiteral("1234567890"));
    // With the whole text selected, one key replaces it; without the selection the full box would
    // have no room for the 7.
    QTest::keyClicks(f.txtInput(), "7");
    QCOMPARE(f.txtInput()->text(), QStringLiteral("7"));
    QCOMPARE(f.txtInput()->palette().color(QPalette::Base), QColor(192, 192, 192));
}

// The Q_OBJECT class is defined in this source file, so its generated moc code has to be included
// after it, or the program does not link.
MENSURA_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
