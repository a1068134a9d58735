// The two lists by keyboard and mouse, Return in the input box, and the labels lying under the
// lists: all through real key and mouse events.
#include "test_main.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QSignalSpy>

namespace {

QPoint rowCentre(QListWidget *list, int row)
{
    return list->visualItemRect(list->item(row)).center();
}

// What a Click of either list changes, to see that none happened.
struct Shown
{
    int groupRow, groupCurrent, typeRow, typeCurrent, typeCount;
    QString input, output, source, target;
    bool operator==(const Shown &) const = default;
};

Shown shown(const WindowFixture &f)
{
    const auto selectedRow = [](QListWidget *list) {
        const QList<QListWidgetItem *> items = list->selectedItems();
        return items.isEmpty() ? -1 : list->row(items.first());
    };
    return {
        selectedRow(f.lstGroup()),    f.lstGroup()->currentRow(),  selectedRow(f.lstType()),
        f.lstType()->currentRow(),    f.lstType()->count(),        f.txtInput()->text(),
        f.label("lblOutput")->text(), f.label("lblInput")->text(), f.label("lblResult")->text()};
}

} // namespace

class ListsAndKeysTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothingIsCurrentUntilTheUserPicks();
    void firstKeyOnAListWithNothingChosen_data();
    void firstKeyOnAListWithNothingChosen();
    void otherButtonsChooseNothing_data();
    void otherButtonsChooseNothing();
    void leftButtonChooses();
    void returnRunsCalculate_data();
    void returnRunsCalculate();
    void noMenuShowsReturn();
    void longResultRunsUnderTheTypeList();
    void theKeyboardWayTheManualTells();
    void aPickThroughTheAccessibleListMovesTheKeys_data();
    void aPickThroughTheAccessibleListMovesTheKeys();
};

void ListsAndKeysTest::nothingIsCurrentUntilTheUserPicks()
{
    WindowFixture f;
    frmMain *w = f.load();
    QCOMPARE(f.lstGroup()->currentRow(), -1);
    // The focus coming in by the access key chooses nothing either.
    QTest::keyClick(w, Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), f.lstGroup());
    QCOMPARE(f.lstGroup()->currentRow(), -1);
    QVERIFY(f.lstGroup()->selectedItems().isEmpty());

    // The group click empties the type list; coming into it then finds nothing current.
    QTest::keyClick(f.lstGroup(), Qt::Key_Down);
    QTest::keyClick(w, Qt::Key_T, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), f.lstType());
    QTest::keyClick(f.lstType(), Qt::Key_End);
    QCOMPARE(f.lstType()->currentRow(), 11);
    QTest::keyClick(w, Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), f.lstGroup());
    QTest::keyClick(f.lstGroup(), Qt::Key_Down);
    QCOMPARE(f.lstType()->count(), 12);
    QTest::keyClick(w, Qt::Key_T, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), f.lstType());
    QCOMPARE(f.lstType()->currentRow(), -1);
    QVERIFY(f.lstType()->selectedItems().isEmpty());
}

void ListsAndKeysTest::firstKeyOnAListWithNothingChosen_data()
{
    QTest::addColumn<bool>("typeList"); // else the group list
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("source"); // the unit shown for the type list
    QTest::newRow("group Down") << false << int(Qt::Key_Down) << 0 << "";
    QTest::newRow("group Home") << false << int(Qt::Key_Home) << 0 << "";
    QTest::newRow("group End") << false << int(Qt::Key_End) << 4 << "";
    QTest::newRow("type Down") << true << int(Qt::Key_Down) << 0 << "Feet";
    QTest::newRow("type Home") << true << int(Qt::Key_Home) << 0 << "Feet";
    QTest::newRow("type End") << true << int(Qt::Key_End) << 11 << "Kilometers";
}

void ListsAndKeysTest::firstKeyOnAListWithNothingChosen()
{
    QFETCH(bool, typeList);
    QFETCH(int, key);
    QFETCH(int, chosen);
    QFETCH(QString, source);
    WindowFixture f;
    frmMain *w = f.load();
    if (typeList) {
        QTest::keyClick(w, Qt::Key_G, Qt::AltModifier);
        QTest::keyClick(f.lstGroup(), Qt::Key_Down);
        QTest::keyClick(f.lstGroup(), Qt::Key_Down); // Length Conversions
    }
    QListWidget *list = typeList ? f.lstType() : f.lstGroup();
    QTest::keyClick(w, typeList ? Qt::Key_T : Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), list);

    QTest::keyClick(list, Qt::Key(key));
    QCOMPARE(list->currentRow(), chosen);
    QCOMPARE(list->selectedItems().size(), 1);
    QCOMPARE(list->row(list->selectedItems().first()), chosen);
    // The choice is a Click: the group fills the type list, the type shows its units.
    if (typeList) {
        QCOMPARE(f.label("lblInput")->text(), source);
        QVERIFY(f.txtInput()->isEnabled());
    } else {
        QVERIFY(f.lstType()->count() > 0);
    }
}

void ListsAndKeysTest::otherButtonsChooseNothing_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("typeChosen"); // a type and a result are shown before the press
    QTest::newRow("right, nothing chosen") << int(Qt::RightButton) << false;
    QTest::newRow("middle, nothing chosen") << int(Qt::MiddleButton) << false;
    QTest::newRow("right, a type chosen") << int(Qt::RightButton) << true;
    QTest::newRow("middle, a type chosen") << int(Qt::MiddleButton) << true;
}

void ListsAndKeysTest::otherButtonsChooseNothing()
{
    QFETCH(int, button);
    QFETCH(bool, typeChosen);
    WindowFixture f;
    f.load();
    if (typeChosen) {
        f.pick(1, 2); // Meters to Feet
        f.calculate("2");
    }
    const Shown before = shown(f);
    QSignalSpy groupClicks(f.lstGroup(), &QListWidget::itemSelectionChanged);
    QSignalSpy typeClicks(f.lstType(), &QListWidget::itemSelectionChanged);

    const auto b = Qt::MouseButton(button);
    for (QListWidget *list : {f.lstGroup(), f.lstType()}) {
        if (list->count() < 2)
            continue;
        const QPoint at = rowCentre(list, 1 + int(!typeChosen)); // never the chosen row
        QTest::mouseClick(list->viewport(), b, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), b, Qt::NoModifier, at);
    }
    QCOMPARE(shown(f), before);
    QCOMPARE(groupClicks.count(), 0);
    QCOMPARE(typeClicks.count(), 0);
    // No popup on a list either.
    QVERIFY(!f.menu("mnuPop")->isVisible());
}

void ListsAndKeysTest::leftButtonChooses()
{
    WindowFixture f;
    f.load();
    QTest::mouseClick(f.lstGroup()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      rowCentre(f.lstGroup(), 2));
    QCOMPARE(f.lstGroup()->currentRow(), 2);
    QCOMPARE(f.lstType()->count(), 7); // Mass Conversion
    QTest::mouseClick(f.lstType()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      rowCentre(f.lstType(), 1));
    QCOMPARE(f.label("lblInput")->text(), QStringLiteral("Ounces"));
}

void ListsAndKeysTest::returnRunsCalculate_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("messages");
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << "10"
                            << "3.048" << 0;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << "10"
                                  << "3.048" << 0;
    // Where Calculate does nothing, Return does nothing: the earlier result stays.
    QTest::newRow("no number") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << "abc"
                               << "1.524" << 0;
    QTest::newRow("empty") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << ""
                           << "1.524" << 0;
    // And where it fails, the same message and the same clearing.
    QTest::newRow("overflow") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << "1e309"
                              << "" << 1;
}

void ListsAndKeysTest::returnRunsCalculate()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(int, messages);
    WindowFixture f;
    f.load();
    f.pick(1, 0); // Feet to Meters
    f.calculate("5");
    QCOMPARE(f.label("lblOutput")->text(), QStringLiteral("1.524"));
    f.txtInput()->clear();
    QTest::keyClicks(f.txtInput(), input);
    QTest::keyClick(f.txtInput(), Qt::Key(key), modifiers);
    QCOMPARE(f.label("lblOutput")->text(), output);
    QCOMPARE(int(f.desktop.messageBox.shown.size()), messages);
    if (messages)
        QCOMPARE(f.desktop.messageBox.shown.front().title, QStringLiteral("Input Error"));
}

void ListsAndKeysTest::noMenuShowsReturn()
{
    WindowFixture f;
    frmMain *w = f.load();
    for (QAction *action : w->findChildren<QAction *>()) {
        for (const QKeySequence &key : action->shortcuts()) {
            QVERIFY2(key != QKeySequence(Qt::Key_Return) && key != QKeySequence(Qt::Key_Enter),
                     qPrintable(action->objectName()));
        }
    }
    // Return in a list is no Calculate.
    f.pick(1, 0);
    QTest::keyClicks(f.txtInput(), "10");
    f.lstType()->setFocus();
    QTest::keyClick(f.lstType(), Qt::Key_Return);
    QVERIFY(f.label("lblOutput")->text().isEmpty());
}

void ListsAndKeysTest::longResultRunsUnderTheTypeList()
{
    WindowFixture f;
    frmMain *w = f.load();
    f.pick(1, 2); // Meters to Feet
    f.calculate("1e300");
    QLabel *output = f.label("lblOutput");
    QVERIFY(output->text().size() > 300);
    QListWidget *types = f.lstType();
    QVERIFY(output->geometry().intersects(types->geometry()));

    // Where the two overlap, the list is what is there: seen, clicked and drawn.
    QWidget *client = f.find<QWidget>(QStringLiteral("client"));
    const QPoint inBoth = QRect(output->geometry() & types->geometry()).center();
    QWidget *top = client->childAt(inBoth);
    QVERIFY(top == types || types->isAncestorOf(top));
    // The window shows the list there exactly as the list draws itself.
    const QRect overlap = output->geometry() & types->geometry();
    const QImage window = w->grab(QRect(client->mapTo(w, overlap.topLeft()), overlap.size()))
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    const QImage list = types->grab(overlap.translated(-types->pos()))
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(window, list);
    // Each label lies under the lists and the input box.
    const QObjectList order = client->children();
    for (const char *name : {"lblInput", "lblOutput", "lblResult", "lblGroup", "lblType"}) {
        for (QWidget *control : std::initializer_list<QWidget *>{f.lstGroup(), types, f.txtInput()})
            QVERIFY2(order.indexOf(f.label(name)) < order.indexOf(control), name);
    }

    // Copy takes the whole result, not what is left in sight.
    f.action(QStringLiteral("mnuEditItem1"))->trigger();
    QCOMPARE(f.desktop.clipboard.content, output->text());
}

void ListsAndKeysTest::theKeyboardWayTheManualTells()
{
    // Alt+G and the arrows, Alt+T and the arrows, Shift+Tab back to the box, the number, Return.
    WindowFixture f;
    frmMain *w = f.load();
    QTest::keyClick(w, Qt::Key_G, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(w, Qt::Key_T, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(f.label("lblInput")->text(), QStringLiteral("Feet"));
    QCOMPARE(QApplication::focusWidget(), f.lstType());
    // Tab goes on to the toolbar; Shift+Tab goes back through the group list to the box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.button(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f.lstType());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f.lstGroup());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f.txtInput());
    QTest::keyClicks(f.txtInput(), "10");
    QTest::keyClick(f.txtInput(), Qt::Key_Return);
    QCOMPARE(f.label("lblOutput")->text(), QStringLiteral("3.048"));
    // The group list kept its pick on the way through, and so did the type list.
    QCOMPARE(f.lstGroup()->currentRow(), 1);
    QCOMPARE(f.lstType()->currentRow(), 0);
}

void ListsAndKeysTest::aPickThroughTheAccessibleListMovesTheKeys_data()
{
    QTest::addColumn<bool>("typeList"); // else the group list
    QTest::addColumn<bool>("byCell"); // the entry's own toggle, else the list's row selection
    QTest::addColumn<int>("before"); // the current entry before the pick, or none
    QTest::addColumn<int>("picked");
    QTest::newRow("group, the list selects") << false << false << -1 << 2;
    QTest::newRow("group, the entry toggles") << false << true << -1 << 2;
    QTest::newRow("group, away from the current") << false << false << 0 << 2;
    // The last types lie below the list's visible part.
    QTest::newRow("type, scrolled into view") << true << false << 1 << 10;
    QTest::newRow("type, the entry toggles") << true << true << -1 << 9;
}

void ListsAndKeysTest::aPickThroughTheAccessibleListMovesTheKeys()
{
    // A screen reader or a switch device picks an entry through the accessibility interface;
    // the keys then go on from that entry, and the focus mark is on it.
    QFETCH(bool, typeList);
    QFETCH(bool, byCell);
    QFETCH(int, before);
    QFETCH(int, picked);
    WindowFixture f;
    frmMain *w = f.load();
    if (typeList)
        f.pick(1, -1); // Length Conversions
    QListWidget *list = typeList ? f.lstType() : f.lstGroup();
    if (before >= 0)
        list->setCurrentRow(before);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(list);
    QVERIFY(accessible && accessible->tableInterface());
    if (byCell) {
        QAccessibleInterface *cell = accessible->tableInterface()->cellAt(picked, 0);
        QVERIFY(cell && cell->actionInterface());
        cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    } else {
        QVERIFY(accessible->tableInterface()->selectRow(picked));
    }
    QCOMPARE(list->row(list->selectedItems().value(0)), picked);
    QCOMPARE(list->currentRow(), picked);
    if (typeList)
        QCOMPARE(f.label("lblInput")->text(), f.lstType()->item(picked)->text().section(' ', 0, 0));
    else
        QVERIFY(f.lstType()->count() > 0);

    QTest::keyClick(w, typeList ? Qt::Key_T : Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->currentRow(), picked);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentRow(), picked + 1);
    QCOMPARE(list->row(list->selectedItems().value(0)), picked + 1);
}

MENSURA_TEST_MAIN(ListsAndKeysTest)
#include "lists_and_keys_test.moc"
