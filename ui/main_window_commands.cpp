// The menus, the popup menu and the commands behind them. The popup and the toolbar carry no
// logic of their own: each item calls a menu item handler by index through a table.
#include "ui/main_window.h"

#include "conversion/catalogue.h"
#include "platform/clipboard.h"
#include "platform/help_engine.h"
#include "ui/about_dialog.h"
#include "ui/announcer.h"
#include "ui/input_box.h"
#include "ui/menu_item_accessible.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

using conversion::kPrecisions;

namespace {
// How many characters of the clipboard's text a paste takes.
constexpr int kPasteLimit = 20;
} // namespace

// Where a popup item or a toolbar button leads: a menu item handler and its index.
struct frmMain::Route
{
    // A null handler marks a row that leads nowhere. Only mnuPopItem_Click tests for it, so every
    // toolbar row needs a real handler.
    void (frmMain::*handler)(int);
    int index;
};

// Rows are indexed by popup item number, so their order must match the captions in createPopup,
// separator included. Popup item 5, for example, calls mnuFileItem_Click(4), which opens the
// options.
const std::array<frmMain::Route, 6> frmMain::kPopRoutes{{
    {&frmMain::mnuFileItem_Click, 0}, // Calculate
    {&frmMain::mnuFileItem_Click, 1}, // Clear
    {&frmMain::mnuEditItem_Click, 0}, // Paste
    {&frmMain::mnuEditItem_Click, 1}, // Copy
    {nullptr, 0}, // separator
    {&frmMain::mnuFileItem_Click, 4}, // Options
}};

// Rows are indexed by button number, and the second value is the item's place in its own menu.
// Button 5 calls mnuFileItem_Click(6), which closes the window.
const std::array<frmMain::Route, 8> frmMain::kToolbarRoutes{{
    {&frmMain::mnuFileItem_Click, 0}, // Calculate
    {&frmMain::mnuFileItem_Click, 1}, // Clear
    {&frmMain::mnuHelpItem_Click, 2}, // About
    {&frmMain::mnuFileItem_Click, 2}, // Calculator
    {&frmMain::mnuHelpItem_Click, 0}, // Help
    {&frmMain::mnuFileItem_Click, 6}, // Exit
    {&frmMain::mnuEditItem_Click, 0}, // Paste
    {&frmMain::mnuEditItem_Click, 1}, // Copy
}};

QAction *frmMain::addItem(QMenu *menu, const QString &name, const QString &caption,
                          const QKeySequence &shortcut)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        // A command keeps its key while its item shows disabled from the last time its menu
        // opened: every command checks its own conditions. The stand-in key is live exactly
        // while the item is disabled, so the two never compete.
        auto *standIn = new QShortcut(shortcut, this);
        standIn->setEnabled(false);
        connect(standIn, &QShortcut::activated, action, [action] {
            // The item's handler runs as if the item had been chosen.
            action->setEnabled(true);
            action->trigger();
            action->setEnabled(false);
        });
        m_standIns.insert(action, standIn);
    }
    return action;
}

void frmMain::setItemEnabled(QAction *action, bool enabled)
{
    action->setEnabled(enabled);
    if (QShortcut *standIn = m_standIns.value(action))
        standIn->setEnabled(!enabled);
}

// An item's place in its array is the number its handler switches on, and separators use up
// numbers too. Adding or moving an item therefore means changing the switch cases and both route
// tables as well.
void frmMain::createMenus()
{
    // Screen readers hear the items with their keys and check marks.
    MenuItemAccessible::install();
    mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileItem[0] = addItem(mnuFile, QStringLiteral("mnuFileItem0"), tr("Ca&lculate"),
                             QKeySequence(Qt::CTRL | Qt::Key_L));
    mnuFileItem[1] = addItem(mnuFile, QStringLiteral("mnuFileItem1"), tr("&Clear"),
                             QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuFileItem[2] = addItem(mnuFile, QStringLiteral("mnuFileItem2"), tr("&Windows Calculator"),
                             QKeySequence(Qt::CTRL | Qt::Key_W));
    mnuFileItem[3] = mnuFile->addSeparator();
    mnuFileItem[4] = addItem(mnuFile, QStringLiteral("mnuFileItem4"), tr("O&ptions..."),
                             QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuFileItem[5] = mnuFile->addSeparator();
    mnuFileItem[6] = addItem(mnuFile, QStringLiteral("mnuFileItem6"), tr("E&xit"),
                             QKeySequence(Qt::CTRL | Qt::Key_X));

    mnuEdit = menuBar()->addMenu(tr("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuEditItem[0] = addItem(mnuEdit, QStringLiteral("mnuEditItem0"), tr("&Paste"),
                             QKeySequence(Qt::CTRL | Qt::Key_V));
    mnuEditItem[1] = addItem(mnuEdit, QStringLiteral("mnuEditItem1"), tr("C&opy"),
                             QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuDecimal = mnuEdit->addMenu(tr("&Precision"));
    mnuDecimal->setObjectName(QStringLiteral("mnuDecimal"));
    // The submenu's own action fills slot 2, so the Precision entry counts as an Edit item
    // although it runs no command.
    mnuEditItem[2] = mnuDecimal->menuAction();
    mnuEditItem[2]->setObjectName(QStringLiteral("mnuEditItem2"));
    // Item i stands for row i of the precision table, the same index that m_precision holds.
    for (size_t i = 0; i < kPrecisions.size(); ++i) {
        const std::string caption(kPrecisions[i].caption);
        mnuDecimalItem[i] = mnuDecimal->addAction(tr(caption.c_str()));
        mnuDecimalItem[i]->setObjectName(QStringLiteral("mnuDecimalItem%1").arg(i));
        mnuDecimalItem[i]->setCheckable(true);
    }

    mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpItem[0] = addItem(mnuHelp, QStringLiteral("mnuHelpItem0"), tr("&Contents..."),
                             QKeySequence(Qt::Key_F1));
    mnuHelpItem[1] = mnuHelp->addSeparator();
    mnuHelpItem[2] = addItem(mnuHelp, QStringLiteral("mnuHelpItem2"), tr("&About..."));

    connect(mnuFile, &QMenu::aboutToShow, this, &frmMain::mnuFile_Click);
    connect(mnuEdit, &QMenu::aboutToShow, this, &frmMain::mnuEdit_Click);
    const auto connectItems = [this](auto &items, void (frmMain::*handler)(int)) {
        for (size_t i = 0; i < items.size(); ++i) {
            // Separators and the Precision submenu have no command of their own, so they are left
            // unconnected.
            if (!items[i]->isSeparator() && !items[i]->menu())
                connect(items[i], &QAction::triggered, this,
                        [this, handler, i] { (this->*handler)(int(i)); });
        }
    };
    connectItems(mnuFileItem, &frmMain::mnuFileItem_Click);
    connectItems(mnuEditItem, &frmMain::mnuEditItem_Click);
    connectItems(mnuHelpItem, &frmMain::mnuHelpItem_Click);
    for (size_t i = 0; i < mnuDecimalItem.size(); ++i) {
        // triggered passes the state after the toggle. Choosing unmarked item 2 arrives with
        // checked true, is set back to false, and m_precision becomes 2; the mark moves when the
        // Edit menu next opens. setChecked does not emit triggered, so this cannot loop.
        connect(mnuDecimalItem[i], &QAction::triggered, this, [this, i](bool checked) {
            // Check marks are set only when the Edit menu opens; undo Qt's own toggle.
            mnuDecimalItem[i]->setChecked(!checked);
            mnuDecimalItem_Click(int(i));
        });
    }
}

void frmMain::createPopup()
{
    mnuPop = new QMenu(tr("Popup Menu"), this);
    mnuPop->setObjectName(QStringLiteral("mnuPop"));
    static const char *const captions[] = {QT_TR_NOOP("Ca&lculate"),
                                           QT_TR_NOOP("&Clear"),
                                           QT_TR_NOOP("&Paste"),
                                           QT_TR_NOOP("C&opy"),
                                           nullptr,
                                           QT_TR_NOOP("&Options...")};
    for (size_t i = 0; i < mnuPopItem.size(); ++i) {
        mnuPopItem[i] = captions[i] ? mnuPop->addAction(tr(captions[i])) : mnuPop->addSeparator();
        mnuPopItem[i]->setObjectName(QStringLiteral("mnuPopItem%1").arg(i));
        // The separator is connected as well; its null route makes mnuPopItem_Click return.
        connect(mnuPopItem[i], &QAction::triggered, this, [this, i] { mnuPopItem_Click(int(i)); });
    }
    mnuPop->setDefaultAction(mnuPopItem[0]);
    connect(mnuPop, &QMenu::aboutToShow, this, &frmMain::mnuPop_Click);
}

// Runs just before the menu shows. Only Calculate and Clear depend on the fields; the other File
// items stay enabled.
void frmMain::mnuFile_Click()
{
    setItemEnabled(mnuFileItem[0], inputReady());
    setItemEnabled(mnuFileItem[1], somethingToClear());
}

void frmMain::mnuEdit_Click()
{
    setItemEnabled(mnuEditItem[0], pasteAllowed());
    setItemEnabled(mnuEditItem[1], !lblOutput->text().isEmpty());
    setPrecisionChecks();
}

// Applies the same conditions as the File and Edit menus, so a change to one belongs in the other.
// Plain setEnabled is enough because these items have no keys.
void frmMain::mnuPop_Click()
{
    mnuPopItem[2]->setEnabled(pasteAllowed());
    mnuPopItem[3]->setEnabled(!lblOutput->text().isEmpty());
    mnuPopItem[0]->setEnabled(inputReady());
    mnuPopItem[1]->setEnabled(somethingToClear());
}

// The items form no exclusive group, so all marks are cleared before one is set. m_precision is
// used as an index unchecked and must be a valid row.
void frmMain::setPrecisionChecks()
{
    for (QAction *item : mnuDecimalItem)
        item->setChecked(false);
    mnuDecimalItem[m_precision]->setChecked(true);
}

// Reached from the menu, its keys, the popup and the toolbar, so an item's enabled state is no
// guarantee here. Separators 3 and 5 would fall to the default.
void frmMain::mnuFileItem_Click(int index)
{
    switch (index) {
    case 0:
        Calculate();
        break;
    case 1:
        Clear();
        break;
    case 2:
        StartCalculator();
        break;
    case 4:
        showOptions();
        break;
    case 6:
        // close() sends a close event, so Exit passes through closeEvent like any other closing of
        // the window.
        close();
        break;
    default:
        break;
    }
}

void frmMain::mnuEditItem_Click(int index)
{
    switch (index) {
    case 0:
        Paste();
        break;
    case 1:
        Copy();
        break;
    default:
        break;
    }
}

// Only the choice is stored. A result already shown keeps its old format until the next Calculate;
// an index outside the table is ignored.
void frmMain::mnuDecimalItem_Click(int index)
{
    if (index >= 0 && index < int(kPrecisions.size()))
        m_precision = size_t(index);
}

void frmMain::mnuHelpItem_Click(int index)
{
    switch (index) {
    case 0:
        ShowHelpContents();
        break;
    case 2:
        showAbout();
        break;
    default:
        break;
    }
}

void frmMain::mnuPopItem_Click(int index)
{
    // The range is tested while the index is still signed, since a negative one cast to size_t
    // would become huge.
    if (index < 0 || index >= int(kPopRoutes.size()) || !kPopRoutes[size_t(index)].handler)
        return;
    const Route &route = kPopRoutes[size_t(index)];
    (this->*route.handler)(route.index);
}

void frmMain::cmdTBar_Click(int index)
{
    // The tip goes first: timer, capture, tip.
    hideTip();
    // The index is not checked: callers must pass 0 to 7.
    const Route &route = kToolbarRoutes[size_t(index)];
    (this->*route.handler)(route.index);
}

QString frmMain::clipboardNumber() const
{
    // A spreadsheet cell or a terminal line comes with the line break that ended it.
    QString text = m_services.clipboard.text();
    // CRLF is tested first because it also ends in LF; the other order would leave a stray CR.
    // Only one break goes, so "12\n\n" becomes "12\n".
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    else if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

// Decides whether the menus offer Paste. Paste() makes the same two tests itself, so keep them in
// step.
bool frmMain::pasteAllowed() const
{
    return txtInput->isEnabled()
           && conversion::isNumeric(clipboardNumber().toStdString(), m_decimal);
}

void frmMain::Paste()
{
    if (!txtInput->isEnabled())
        return;
    // The clipboard is read once, so the text tested is the text pasted.
    const QString text = clipboardNumber();
    if (!conversion::isNumeric(text.toStdString(), m_decimal))
        return;
    // Removes the old result, which would not belong to the new input, and moves the focus to the
    // box.
    ClearFields();
    // Pasting takes up to 20 characters: the box's limit of 10 binds typing only.
    txtInput->setText(text.left(kPasteLimit));
    // Reads the text back from the box, so what is announced is what the box holds after any cut.
    m_announcer->announce(txtInput->text() + QLatin1Char(' ') + lblInput->text());
}

void frmMain::Copy()
{
    // Copies the formatted text as displayed, not dblResult. With no result the clipboard keeps
    // its contents.
    if (!lblOutput->text().isEmpty())
        m_services.clipboard.setText(lblOutput->text());
}

void frmMain::showPopup(const QPoint &globalPos)
{
    // popup() returns at once, unlike exec(). aboutToShow runs mnuPop_Click first, and a choice
    // arrives later through triggered.
    mnuPop->popup(globalPos);
}

void frmMain::ShowHelpContents()
{
    m_services.help.showContents(this, QStringLiteral("metrika.hlp"));
}

void frmMain::showAbout()
{
    frmAbout about(this);
    // exec() returns only when the dialog closes, so the dialog can live on the stack.
    about.exec();
}
