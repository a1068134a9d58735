/*
 * Drives the main window's menus, popup, shortcuts, clipboard commands and dialogs over the
 * fixture's fake desktop, then reads the outcome from the widgets and the fakes. Tests build their
 * own WindowFixture, so no window or clipboard content passes from one to the next; after loading,
 * many pick a group and a type, without which nothing can be pasted. Enabled states and check
 * marks are brought up to date when a menu opens, so a test that looks at them opens the menu
 * first. A modal dialog blocks the command that shows it, so its checks are queued on a timer
 * before the command runs.
 */
#include "window_fixture.h"

#include "platform/qt/help_viewer.h"
#include "ui/about_dialog.h"
#include "ui/twips.h"

#include <QDialog>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWindow>

namespace {

// The point is in the widget's own coordinates, and the events go straight to that widget. The
// caller looks at the popup after both calls return, so opening it must not block.
void rightClick(QWidget *widget, QPoint local)
{
    QTest::mousePress(widget, Qt::RightButton, Qt::NoModifier, local);
    QTest::mouseRelease(widget, Qt::RightButton, Qt::NoModifier, local);
}

} // namespace

class CommandsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menusAsDrawn();
    void atStartEveryItemIsEnabledAndNoneChecked();
    void fileMenuRefresh_data();
    void fileMenuRefresh();
    void editMenuRefresh_data();
    void editMenuRefresh();
    void popupRefreshAndDefault();
    void popupOpensOnlyOnTheSurface_data();
    void popupOpensOnlyOnTheSurface();
    void popupItemsCallTheMenuHandlers();
    void shortcutsActInTheInputBoxAndLists();
    void shortcutsFireWhileTheirItemShowsDisabled();
    void ctrlXCloses();
    void paste_data();
    void paste();
    void pasteWithoutAType();
    void copy();
    void aboutBox();
    void fixedDialogsStayInTheirNormalState_data();
    void fixedDialogsStayInTheirNormalState();
    void helpRequests();
    void realHelpViewerOpensAndClosesWithTheWindow();
};

// The order matters beyond looks: items are named by their place in the menu, separators included.
// In the File menu Calculate is mnuFileItem0, the first separator takes 3, Options is mnuFileItem4
// and Exit is mnuFileItem6.
void CommandsTest::menusAsDrawn()
{
    WindowFixture f;
    frmMain *w = f.load();
    QStringList titles;
    for (QAction *menu : w->menuBar()->actions())
        titles << menu->text();
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "&Help"}));

    // Writes an item as its text, a bar and its shortcut, so an item without a shortcut ends in a
    // bare bar. Precision appears among the Edit items because a submenu is an action of its
    // parent menu.
    const auto items = [](QMenu *menu) {
        QStringList texts;
        for (QAction *a : menu->actions())
            texts << (a->isSeparator() ? QStringLiteral("-")
                                       : a->text() + u'|' + a->shortcut().toString());
        return texts;
    };
    QCOMPARE(items(f.menu("mnuFile")),
             (QStringList{"Ca&lculate|Ctrl+L", "&Clear|Ctrl+C", "&Windows Calculator|Ctrl+W", "-",
                          "O&ptions...|Ctrl+P", "-", "E&xit|Ctrl+X"}));
    QCOMPARE(items(f.menu("mnuEdit")),
             (QStringList{"&Paste|Ctrl+V", "C&opy|Ctrl+O", "&Precision|"}));
    QCOMPARE(items(f.menu("mnuDecimal")),
             (QStringList{"Two Decimal Places|", "Three Decimal Places|", "Four Decimal Places|",
                          "Five Decimal Places|", "Six Decimal Places|", "Seven Decimal Places|"}));
    QCOMPARE(items(f.menu("mnuHelp")), (QStringList{"&Contents...|F1", "-", "&About...|"}));
    // The popup repeats commands of the other menus but carries no shortcuts. In Qt, two enabled
    // actions with the same key in one window make it ambiguous, and neither is triggered.
    QCOMPARE(items(f.menu("mnuPop")),
             (QStringList{"Ca&lculate|", "&Clear|", "&Paste|", "C&opy|", "-", "&Options...|"}));
}

// Looks before any menu has been opened: even Calculate is enabled then, although the input box is
// empty. The first refresh changes that.
void CommandsTest::atStartEveryItemIsEnabledAndNoneChecked()
{
    WindowFixture f;
    f.load();
    for (const char *menu : {"mnuFile", "mnuEdit", "mnuDecimal", "mnuHelp", "mnuPop"}) {
        for (QAction *a : f.menu(menu)->actions()) {
            QVERIFY2(a->isEnabled(), qPrintable(a->text()));
            QVERIFY2(!a->isChecked(), qPrintable(a->text()));
        }
    }
    // The first opening of the Edit menu checks four places.
    f.openAndClose(f.menu("mnuEdit"));
    // Item i stands for i + 2 decimal places, so index 2 is the four places expected here.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(f.action(QStringLiteral("mnuDecimalItem%1").arg(i))->isChecked(), i == 2);
}

// Calculate needs a number in the box, while Clear needs only something to remove, be it text or a
// result. Hence "abc" enables Clear alone.
void CommandsTest::fileMenuRefresh_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("calculated");
    QTest::addColumn<bool>("calculate");
    QTest::addColumn<bool>("clear");
    QTest::newRow("empty") << "" << false << false << false;
    QTest::newRow("number with blanks") << " 7 " << false << true << true;
    QTest::newRow("letters") << "abc" << false << false << true;
    // The test calculates first and then empties the box, so only the old result is left for
    // Clear.
    QTest::newRow("result only") << "" << true << false << true;
}

void CommandsTest::fileMenuRefresh()
{
    QFETCH(QString, input);
    QFETCH(bool, calculated);
    QFETCH(bool, calculate);
    QFETCH(bool, clear);
    WindowFixture f;
    f.load();
    f.pick(1, 0);
    if (calculated) {
        f.calculate("1");
        // Emptying the box from code leaves the result label as it was, which is the state this
        // row needs.
        f.txtInput()->clear();
    }
    QTest::keyClicks(f.txtInput(), input);
    f.openAndClose(f.menu("mnuFile"));
    QCOMPARE(f.action("mnuFileItem0")->isEnabled(), calculate);
    QCOMPARE(f.action("mnuFileItem1")->isEnabled(), clear);
    // The other items are left alone.
    QVERIFY(f.action("mnuFileItem2")->isEnabled());
    QVERIFY(f.action("mnuFileItem6")->isEnabled());
}

// Paste depends on the clipboard and on a picked type; Copy depends only on a result. The
// clipboard text must be a number once a single line feed or CRLF at its end is dropped, so
// "12.5\r\n" passes while "12.5\n\n" and "12.5\r" do not.
void CommandsTest::editMenuRefresh_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("typePicked");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<bool>("copy");
    QTest::newRow("number, box enabled") << "12.5" << true << false << true << false;
    QTest::newRow("number, no type") << "12.5" << false << false << false << false;
    QTest::newRow("empty clipboard") << "" << true << true << false << true;
    QTest::newRow("words") << "twelve" << true << true << false << true;
    // The length of 4 keeps the nul inside the string: 1, 2, nul, 5. The literal is split because
    // "\05" in one piece would be read as a single octal escape.
    QTest::newRow("nul inside") << QString::fromLatin1("12\0"
                                                       "5",
                                                       4)
                                << true << false << false << false;
    QTest::newRow("number and a newline") << "12.5\n" << true << false << true << false;
    QTest::newRow("number and CRLF") << "12.5\r\n" << true << false << true << false;
    QTest::newRow("number and two newlines") << "12.5\n\n" << true << false << false << false;
    QTest::newRow("number and a carriage return") << "12.5\r" << true << false << false << false;
    QTest::newRow("a newline, no type") << "12.5\n" << false << false << false << false;
    // 1 << 20 is 1,048,576 characters, so the refresh also meets a clipboard far larger than any
    // number.
    QTest::newRow("a megabyte of words")
        << QString(1 << 20, u'x') << true << false << false << false;
}

void CommandsTest::editMenuRefresh()
{
    QFETCH(QString, clipboard);
    QFETCH(bool, typePicked);
    QFETCH(bool, result);
    QFETCH(bool, paste);
    QFETCH(bool, copy);
    WindowFixture f;
    f.load();
    // -1 leaves the group picked but no type.
    f.pick(1, typePicked ? 0 : -1);
    if (result)
        f.calculate("1");
    f.desktop.clipboard.content = clipboard;
    // Chooses six places before the menu opens, so the refresh has to show the current choice,
    // index 4, and not the four places of the start.
    f.action("mnuDecimalItem4")->trigger();
    f.openAndClose(f.menu("mnuEdit"));
    QCOMPARE(f.action("mnuEditItem0")->isEnabled(), paste);
    QCOMPARE(f.action("mnuEditItem1")->isEnabled(), copy);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(f.action(QStringLiteral("mnuDecimalItem%1").arg(i))->isChecked(), i == 4);
}

// Opens the same popup twice, with nothing entered and then with a number and its result, to show
// that each opening works the states out again.
void CommandsTest::popupRefreshAndDefault()
{
    WindowFixture f;
    f.load();
    f.pick(1, 0);
    f.desktop.clipboard.content = QStringLiteral("3");
    QMenu *pop = f.menu("mnuPop");
    // The default item is in place before the popup first opens, so it does not depend on a
    // refresh.
    QCOMPARE(pop->defaultAction(), f.action("mnuPopItem0"));
    f.openAndClose(pop);
    QVERIFY(!f.action("mnuPopItem0")->isEnabled()); // nothing to calculate
    QVERIFY(!f.action("mnuPopItem1")->isEnabled()); // nothing to clear
    QVERIFY(f.action("mnuPopItem2")->isEnabled()); // paste
    QVERIFY(!f.action("mnuPopItem3")->isEnabled()); // no result to copy
    QVERIFY(f.action("mnuPopItem5")->isEnabled()); // options, always
    // Leaves 4 in the box and a result beside it, which meets the conditions of Calculate, Clear
    // and Copy at once.
    f.calculate("4");
    f.openAndClose(pop);
    QVERIFY(f.action("mnuPopItem0")->isEnabled());
    QVERIFY(f.action("mnuPopItem1")->isEnabled());
    QVERIFY(f.action("mnuPopItem3")->isEnabled());
}

// Only the bare surface of the window and of the toolbar opens the popup; a control lying on
// either does not.
void CommandsTest::popupOpensOnlyOnTheSurface_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("opens");
    QTest::newRow("window background") << "client" << QPoint(150, 240) << true;
    QTest::newRow("toolbar's free area") << "pnlTBar" << QPoint(300, 20) << true;
    QTest::newRow("group list") << "lstGroup" << QPoint(5, 5) << false;
    QTest::newRow("type list") << "lstType" << QPoint(5, 5) << false;
    QTest::newRow("input box") << "txtInput" << QPoint(5, 5) << false;
    QTest::newRow("toolbar button") << "cmdTBar3" << QPoint(5, 5) << false;
    QTest::newRow("group caption") << "lblGroup" << QPoint(3, 3) << false;
    QTest::newRow("status panel") << "pnlDate" << QPoint(3, 3) << false;
}

void CommandsTest::popupOpensOnlyOnTheSurface()
{
    QFETCH(QString, where);
    QFETCH(QPoint, at);
    QFETCH(bool, opens);
    WindowFixture f;
    f.load();
    f.pick(1, 0); // the input box is enabled
    QWidget *target = f.find<QWidget>(where);
    // A scroll area gets its mouse events through its viewport, so for the two lists the click
    // must go there.
    if (auto *list = qobject_cast<QAbstractScrollArea *>(target))
        target = list->viewport();
    rightClick(target, at);
    QMenu *pop = f.menu("mnuPop");
    QCOMPARE(pop->isVisible(), opens);
    // Hidden first, so that the check after the left click sees only what that click did.
    pop->hide();
    // Other buttons never open it.
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(!pop->isVisible());
}

// Triggers the items without opening the popup, so they are still enabled from the start;
// trigger() on a disabled action would do nothing. The steps build on each other: the pasted 10 is
// calculated as 10 * 0.3048 = 3.048, that result is copied, and then the box is cleared.
void CommandsTest::popupItemsCallTheMenuHandlers()
{
    WindowFixture f;
    f.load();
    f.pick(1, 0);
    f.desktop.clipboard.content = QStringLiteral("10");
    f.action("mnuPopItem2")->trigger();
    QCOMPARE(f.txtInput()->text(), QStringLiteral("10"));
    f.action("mnuPopItem0")->trigger();
    QCOMPARE(f.label("lblOutput")->text(), QStringLiteral("3.048"));
    f.desktop.clipboard.content.clear();
    f.action("mnuPopItem3")->trigger();
    QCOMPARE(f.desktop.clipboard.content, QStringLiteral("3.048"));
    f.action("mnuPopItem1")->trigger();
    QVERIFY(f.txtInput()->text().isEmpty());
    f.action("mnuPopItem4")->trigger(); // the separator does nothing
}

// Line edits and lists have key handling of their own, and Ctrl+C and Ctrl+V already mean
// something in a line edit. The window's commands must win over it wherever the focus is.
void CommandsTest::shortcutsActInTheInputBoxAndLists()
{
    WindowFixture f;
    f.load();
    f.pick(1, 0);
    f.txtInput()->setFocus();
    QTest::keyClicks(f.txtInput(), "10");
    QTest::keyClick(f.txtInput(), Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(f.label("lblOutput")->text(), QStringLiteral("3.048"));
    QTest::keyClick(f.txtInput(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(f.desktop.clipboard.content, QStringLiteral("3.048"));
    // With the text selected, the line edit's own Ctrl+C would have something to copy. The emptied
    // box and result show that Clear took the key.
    f.txtInput()->selectAll();
    QTest::keyClick(f.txtInput(), Qt::Key_C, Qt::ControlModifier); // Clear, not copy
    QVERIFY(f.txtInput()->text().isEmpty());
    QVERIFY(f.label("lblOutput")->text().isEmpty());
    // The one write is that of Ctrl+O above; Ctrl+C added none.
    QCOMPARE(f.desktop.clipboard.sets, 1);
    f.desktop.clipboard.content = QStringLiteral("-4");
    // The "-4" is only in the fake clipboard, so its arrival in the box shows that the window's
    // Paste ran and not the line edit's own.
    QTest::keyClick(f.txtInput(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.txtInput()->text(), QStringLiteral("-4"));

    // In a list.
    f.lstType()->setFocus();
    QTest::keyClick(f.lstType(), Qt::Key_L, Qt::ControlModifier);
    // -4 * 0.3048 is -1.2192, calculated from the box although the list has the focus.
    QCOMPARE(f.label("lblOutput")->text(), QStringLiteral("-1.2192"));
    QTest::keyClick(f.lstType(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(f.label("lblOutput")->text().isEmpty());
    QCOMPARE(f.desktop.clipboard.content, QStringLiteral("-4"));
}

// Typing does not refresh a menu, so Calculate can still show disabled when there is a number to
// calculate. A disabled QAction does not answer its own shortcut, so the key must reach the
// command without relying on the item's state.
void CommandsTest::shortcutsFireWhileTheirItemShowsDisabled()
{
    WindowFixture f;
    f.load();
    f.pick(1, 0);
    f.openAndClose(f.menu("mnuFile"));
    QVERIFY(!f.action("mnuFileItem0")->isEnabled());
    QTest::keyClicks(f.txtInput(), "1");
    QTest::keyClick(f.txtInput(), Qt::Key_L, Qt::ControlModifier);
    // A result below one is written without a leading zero: 1 * 0.3048 reads ".3048".
    QCOMPARE(f.label("lblOutput")->text(), QStringLiteral(".3048"));
    // The item keeps the state of its last refresh.
    QVERIFY(!f.action("mnuFileItem0")->isEnabled());
    f.openAndClose(f.menu("mnuFile"));
    QVERIFY(f.action("mnuFileItem0")->isEnabled());
    // Once more with the item enabled: the key has to work in both states.
    QTest::keyClick(f.txtInput(), Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(f.label("lblOutput")->text(), QStringLiteral(".3048"));
}

void CommandsTest::ctrlXCloses()
{
    WindowFixture f;
    frmMain *w = f.load();
    f.pick(1, 0);
    QTest::keyClicks(f.txtInput(), "12");
    // Selected text is what the line edit's own Ctrl+X would cut. The window must close instead.
    f.txtInput()->selectAll();
    QTest::keyClick(f.txtInput(), Qt::Key_X, Qt::ControlModifier);
    QVERIFY(!w->isVisible());
    // Closing syncs the settings store exactly once.
    QCOMPARE(f.desktop.store.syncs, 1);
    QCOMPARE(f.desktop.clipboard.sets, 0);
}

// The test puts "5" in the box beforehand, so a row that expects "5" is one whose paste is
// refused. An accepted text is kept as it is, blanks included, apart from one line break at its
// end and whatever exceeds twenty characters.
void CommandsTest::paste_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("box");
    QTest::newRow("a number") << "12.5"
                              << "12.5";
    QTest::newRow("blanks kept") << " 12 "
                                 << " 12 ";
    QTest::newRow("fifteen digits") << "123456789012345"
                                    << "123456789012345";
    // 25 digits come in and the first 20 stay, twice as many as typing allows.
    QTest::newRow("over twenty") << "1234567890123456789012345"
                                 << "12345678901234567890";
    QTest::newRow("a megabyte") << QString(1 << 20, u'7') << "77777777777777777777";
    QTest::newRow("one line feed dropped") << "12.5\n"
                                           << "12.5";
    QTest::newRow("one CRLF dropped") << "12.5\r\n"
                                      << "12.5";
    // Only the line break goes; the blanks on both sides of the number remain, so the box holds
    // six characters.
    QTest::newRow("blanks before the line break kept") << " 12.5 \n"
                                                       << " 12.5 ";
    // One line feed is dropped and the other stays, which leaves a text that is not a number.
    QTest::newRow("only one line break dropped") << "12.5\n\n"
                                                 << "5";
    QTest::newRow("a lone carriage return") << "12.5\r"
                                            << "5";
    // Dropping the line feed leaves an empty text, which is refused like an empty clipboard.
    QTest::newRow("a line break alone") << "\n"
                                        << "5";
    QTest::newRow("a leading line break") << "\n12.5"
                                          << "5";
    QTest::newRow("two lines") << "12.5\n3\n"
                               << "5";
    QTest::newRow("not a number") << "12 apples"
                                  << "5";
    QTest::newRow("empty") << ""
                           << "5";
}

void CommandsTest::paste()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, box);
    WindowFixture f;
    f.load();
    f.pick(1, 0);
    // Leaves both a number and a result, so the checks can tell a refused paste, which changes
    // neither, from an accepted one, which replaces the number and empties the result.
    f.calculate("5");
    f.desktop.clipboard.content = clipboard;
    f.action("mnuEditItem0")->trigger();
    QCOMPARE(f.txtInput()->text(), box);
    // Works only while no row pastes "5" itself: such a row would count as refused.
    const bool pasted = box != QStringLiteral("5");
    QCOMPARE(f.label("lblOutput")->text().isEmpty(), pasted);
    if (pasted) {
        // Nothing is calculated, and typing is limited to ten characters again.
        QCOMPARE(QApplication::focusWidget(), f.txtInput());
        // Puts the cursor at the end without a selection, so the typed 9 is added and replaces
        // nothing.
        f.txtInput()->end(false);
        QTest::keyClicks(f.txtInput(), "9");
        // "12.5" has room and becomes "12.59". The fifteen pasted digits are already over ten, so
        // the 9 is refused, but the digits are not cut back.
        QCOMPARE(f.txtInput()->text(), box.size() < 10 ? box + u'9' : box);
    }
}

// The clipboard holds a number, so only the lack of a type can stop the paste. The toolbar button
// must leave the box empty, and the popup must show Paste disabled.
void CommandsTest::pasteWithoutAType()
{
    WindowFixture f;
    f.load();
    f.pick(1, -1);
    f.desktop.clipboard.content = QStringLiteral("12.5");
    QTest::mouseClick(f.button(6), Qt::LeftButton);
    QVERIFY(f.txtInput()->text().isEmpty());
    f.openAndClose(f.menu("mnuPop"));
    QVERIFY(!f.action("mnuPopItem2")->isEnabled());
}

void CommandsTest::copy()
{
    WindowFixture f;
    f.load();
    // Set directly in the fake, which does not count as a write. The counter below therefore shows
    // only what the window itself wrote.
    f.desktop.clipboard.content = QStringLiteral("untouched");
    // No menu has been opened yet, so the item is still enabled and the command really runs.
    // Without a result it must leave the clipboard alone.
    f.action("mnuEditItem1")->trigger();
    QCOMPARE(f.desktop.clipboard.content, QStringLiteral("untouched"));
    QCOMPARE(f.desktop.clipboard.sets, 0);
    f.pick(4, 0);
    f.calculate("-40");
    f.action("mnuEditItem1")->trigger();
    // A whole result keeps its decimal point, and the copied text is the same: "-40." and not
    // "-40".
    QCOMPARE(f.desktop.clipboard.content, QStringLiteral("-40."));
}

void CommandsTest::aboutBox()
{
    WindowFixture f;
    frmMain *w = f.load();
    // Fixes the owner's place, so the dialog's can be foretold: the expected 1200 and 1500 lie 200
    // to the right of this point and 500 below it.
    w->move(px(1000), px(1000));
    // Held in a variable so that it lives through both rounds of the loop; an unnamed return value
    // would be destroyed at the end of this statement.
    const auto expected = f.expectModal();
    // Both keys must close the box: Return through the default button and Escape as a dialog's
    // cancel key.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        // A failed check inside the lambda returns only from the lambda. The flag tells the test
        // outside whether the checks on the dialog were reached and passed.
        bool checked = false;
        // Queued before the click, because the click does not return until the box closes. The
        // timer fires in the dialog's own event loop, when the box is the active modal widget.
        QTimer::singleShot(0, w, [&] {
            auto *about = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(about);
            // Whatever is found below, the box must not stay open.
            const auto closer = qScopeGuard([about] { about->reject(); });
            QCOMPARE(about->objectName(), QStringLiteral("frmAbout"));
            QCOMPARE(about->windowTitle(), QStringLiteral("About Mensura"));
            QCOMPARE(about->pos(), QPoint(px(1200), px(1500)));
            QCOMPARE(about->size(), QSize(px(6810), px(2400)));
            QCOMPARE(about->findChild<QLabel *>("Label7")->text(),
                     QStringLiteral("Febuary 25, 1996"));
            QCOMPARE(about->findChild<QLabel *>("Label8")->text(), QStringLiteral("1.8.0"));
            QCOMPARE(about->findChild<QLabel *>("Label1")->font().pointSizeF(), 24.0);
            QCOMPARE(about->findChild<QLabel *>("Label1")->palette().color(QPalette::WindowText),
                     QColor(128, 0, 0));
            auto *ok = about->findChild<QPushButton *>("cmdOk");
            QVERIFY(ok->isDefault());
            QCOMPARE(about->focusWidget(), ok);
            checked = true;
            QTest::keyClick(ok, key);
            QVERIFY(about->isHidden());
        });
        QTest::mouseClick(f.button(2), Qt::LeftButton);
        QVERIFY(checked);
        QVERIFY(!QApplication::activeModalWidget());
    }
}

// For both dialogs, a request to maximise is undone and one to minimise closes the dialog. The
// state travels as an int and is turned back into window states in the test.
void CommandsTest::fixedDialogsStayInTheirNormalState_data()
{
    // A title bar that offers the boxes anyway (Qt's own, on Wayland) asks for these states.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("staysOpen");
    const QString about = QStringLiteral("mnuHelpItem2");
    const QString options = QStringLiteral("mnuFileItem4");
    QTest::newRow("about, maximised") << about << "frmAbout" << int(Qt::WindowMaximized) << true;
    QTest::newRow("about, minimised") << about << "frmAbout" << int(Qt::WindowMinimized) << false;
    QTest::newRow("options, maximised") << options << "frmOpt" << int(Qt::WindowMaximized) << true;
    QTest::newRow("options, minimised") << options << "frmOpt" << int(Qt::WindowMinimized) << false;
}

void CommandsTest::fixedDialogsStayInTheirNormalState()
{
    QFETCH(QString, command);
    QFETCH(QString, dialog);
    QFETCH(int, state);
    QFETCH(bool, staysOpen);
    WindowFixture f;
    frmMain *w = f.load();
    const auto expected = f.expectModal();
    bool checked = false;
    // Has to be queued before the command is triggered, which returns only once the dialog is
    // gone.
    QTimer::singleShot(0, w, [&] {
        auto *shown = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(shown);
        // Closes the dialog when a check returns early; otherwise trigger() below would never come
        // back.
        const auto closer = qScopeGuard([shown] { shown->reject(); });
        QCOMPARE(shown->objectName(), dialog);
        // Taken before the state is asked for, to compare with the size after the return to
        // normal.
        const QSize size = shown->size();
        // As the title bar asks: on the window, behind the widget's back.
        shown->windowHandle()->setWindowStates(Qt::WindowStates(state));
        if (staysOpen) {
            // Back to normal, at its fixed size, and still the modal dialog.
            QTRY_COMPARE(shown->windowState(), Qt::WindowNoState);
            QCOMPARE(shown->size(), size);
            QCOMPARE(QApplication::activeModalWidget(), shown);
        } else {
            // An icon of a modal dialog would block its owner out of sight: it goes as its
            // close box makes it go.
            QTRY_VERIFY(shown->isHidden());
        }
        checked = true;
    });
    f.action(command)->trigger();
    QVERIFY(checked);
    QVERIFY(!QApplication::activeModalWidget());
}

// Each press of F1 sends a request of its own, even when help was asked for before. Closing the
// window ends with a request to close the help.
void CommandsTest::helpRequests()
{
    WindowFixture f;
    frmMain *w = f.load();
    f.lstGroup()->setFocus();
    QTest::keyClick(f.lstGroup(), Qt::Key_F1);
    QTest::keyClick(f.lstGroup(), Qt::Key_F1);
    QCOMPARE(f.desktop.help.requests.size(), size_t(2));
    for (const FakeHelpEngine::Request &r : f.desktop.help.requests) {
        QCOMPARE(r.file, QStringLiteral("metrika.hlp"));
        QCOMPARE(r.asked, FakeHelpEngine::Asked::Contents);
    }
    w->close();
    QCOMPARE(f.desktop.help.requests.back().asked, FakeHelpEngine::Asked::Close);
}

// Uses the real viewer in place of the fake, with a manual written to a temporary folder, to
// follow one help window from its opening to its deletion.
void CommandsTest::realHelpViewerOpensAndClosesWithTheWindow()
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("metrika.hlp")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<html><head><title>Mensura Help</title></head><body><h1>Contents</h1>"
               "<a href='#units'>Units</a><h2 id='units'>Units</h2></body></html>");
    // Closing flushes the text to disk before the viewer reads the file.
    file.close();

    // Declared before the fixture, so the viewer outlives the window that refers to it.
    HelpViewer viewer({folder.path()});
    WindowFixture f;
    Services services = f.desktop.services;
    // The members are filled by position: the viewer takes the place of the help engine, between
    // the clipboard and the clock, and the rest stay the fixture's fakes.
    Services withViewer{services.store,   services.profile,   services.messageBox,
                        services.capture, services.clipboard, viewer,
                        services.clock,   services.process,   services.fileDialog};
    // Built by hand because the window needs the changed services. Form_Load() must then be called
    // here too, since load() is not used.
    f.window = std::make_unique<frmMain>(f.settings, withViewer);
    f.window->Form_Load();
    f.window->activateWindow();
    // Shortcuts work only in an active window, so F1 has to wait for the activation.
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTest::keyClick(f.window.get(), Qt::Key_F1);
    // A QPointer turns null when its widget is deleted, which is what the last check waits for.
    QPointer<QWidget> help = viewer.window();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("Mensura Help"));
    QVERIFY(help->findChild<QTextBrowser *>()->toPlainText().contains(QStringLiteral("Units")));
    // Again: the same window, shown again.
    help->hide();
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTest::keyClick(f.window.get(), Qt::Key_F1);
    QCOMPARE(viewer.window(), help.data());
    QVERIFY(help->isVisible());

    f.window->close();
    // The help window must be deleted, not just hidden. The check runs the event loop while it
    // waits, so a deletion left to that loop counts too.
    QTRY_VERIFY(!help);
}

QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
