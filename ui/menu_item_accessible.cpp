/*
 * Answers assistive tools' questions about a menu or menu bar item by reading its QAction and the
 * widget that shows it. A factory, once installed, finds that widget and builds the interface; the
 * factory passes over actions shown in no menu. Nothing is cached: captions, keys, geometry and
 * state are read from the action and the owner at each call, so they follow later changes. Key
 * texts are built by the helpers that split a caption into its plain text and its access key.
 */
#include "ui/menu_item_accessible.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

namespace {

// The menu or menu bar that shows the action as one of its items.
QWidget *ownerOf(QAction *action)
{
    // An action can be associated with widgets of other kinds too, so only a menu or menu bar
    // listing it counts. The first match wins if several show it.
    for (QObject *object : action->associatedObjects()) {
        auto *widget = qobject_cast<QWidget *>(object);
        if ((qobject_cast<QMenu *>(widget) || qobject_cast<QMenuBar *>(widget))
            && widget->actions().contains(action))
            return widget;
    }
    return nullptr;
}

QAccessibleInterface *menuItemFactory(const QString &, QObject *object)
{
    auto *action = qobject_cast<QAction *>(object);
    if (!action)
        return nullptr;
    // Returning null leaves the object to the other accessibility factories.
    QWidget *owner = ownerOf(action);
    return owner ? new MenuItemAccessible(owner, action) : nullptr;
}

// The caption without its access-key marks: "Ca&lculate" is "Calculate", "&&" one "&".
QString withoutMarks(const QString &caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The character after a mark is copied unseen, so the second "&" of a pair survives:
        // "A&&B" becomes "A&B". An "&" at the very end marks nothing and stays.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

// The access key of a caption, in lower case: "l" for "Ca&lculate"; none for "Two Decimal
// Places".
QString accessKey(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toLower();
        // Steps over the second "&" of a pair, or it would be taken for a mark: "A&&B" would give
        // the key "b".
        ++i;
    }
    return QString();
}

// A key in the notation of the desktop's accelerators, which screen readers read: "<Control>l",
// "F1".
QString acceleratorText(const QKeySequence &sequence)
{
    if (sequence.isEmpty())
        return QString();
    // Only the first combination of a multi-key shortcut is told.
    const QKeyCombination combination = sequence[0];
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    QString text;
    if (modifiers & Qt::ControlModifier)
        text += QStringLiteral("<Control>");
    if (modifiers & Qt::ShiftModifier)
        text += QStringLiteral("<Shift>");
    if (modifiers & Qt::AltModifier)
        text += QStringLiteral("<Alt>");
    if (modifiers & Qt::MetaModifier)
        text += QStringLiteral("<Super>");
    const Qt::Key key = combination.key();
    // Letters and digits go in lower case, since Shift is already spelled out: Ctrl+Shift+S gives
    // "<Control><Shift>s". Other keys keep their portable names.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        text += QChar(key).toLower();
    else
        text += QKeySequence(key).toString(QKeySequence::PortableText);
    return text;
}

} // namespace

MenuItemAccessible::MenuItemAccessible(QWidget *owner, QAction *action)
    : m_owner(owner)
    , m_action(action)
{ }

void MenuItemAccessible::install()
{
    // Qt installs a factory once, however often it is asked to.
    QAccessible::installFactory(menuItemFactory);
}

bool MenuItemAccessible::isValid() const
{
    return m_action && m_owner;
}

QObject *MenuItemAccessible::object() const
{
    return m_action;
}

QWindow *MenuItemAccessible::window() const
{
    QWidget *widget = m_owner;
    // A widget embedded in a window may have no native window of its own, so the search climbs to
    // the nearest ancestor with one; null if there is none.
    while (widget && !widget->windowHandle())
        widget = widget->parentWidget();
    return widget ? widget->windowHandle() : nullptr;
}

QAccessibleInterface *MenuItemAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_owner);
}

QAccessibleInterface *MenuItemAccessible::child(int index) const
{
    // A submenu's item holds the submenu.
    if (index == 0 && m_action->menu())
        return QAccessible::queryAccessibleInterface(m_action->menu());
    return nullptr;
}

int MenuItemAccessible::childCount() const
{
    return m_action->menu() ? 1 : 0;
}

int MenuItemAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Compares the objects behind the interfaces, so the answer does not depend on which interface
    // instance is passed.
    return child && m_action->menu() && child->object() == m_action->menu() ? 0 : -1;
}

QAccessibleInterface *MenuItemAccessible::childAt(int x, int y) const
{
    QAccessibleInterface *submenu = child(0);
    return submenu && submenu->rect().contains(x, y) ? submenu : nullptr;
}

QString MenuItemAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return withoutMarks(m_action->text());
    case QAccessible::Accelerator: {
        const QKeySequence shortcut = m_action->shortcut();
        if (!shortcut.isEmpty())
            return shortcut.toString(QKeySequence::NativeText);
        // Without a shortcut, the access key stands in, combined with Alt: "&File" gives "f",
        // which is parsed back to a key and becomes Alt+F.
        const QString key = accessKey(m_action->text());
        return key.isEmpty() ? QString()
                             : QKeySequence(Qt::ALT | QKeySequence(key)[0].key())
                                   .toString(QKeySequence::NativeText);
    }
    default:
        return QString();
    }
}

void MenuItemAccessible::setText(QAccessible::Text, const QString &)
{
    // An item's caption is the program's own.
}

QRect MenuItemAccessible::rect() const
{
    QRect geometry;
    if (auto *bar = qobject_cast<QMenuBar *>(m_owner))
        geometry = bar->actionGeometry(m_action);
    else if (auto *menu = qobject_cast<QMenu *>(m_owner))
        geometry = menu->actionGeometry(m_action);
    // actionGeometry counts from the owner's corner, while accessibility rectangles are in screen
    // coordinates.
    return geometry.translated(m_owner->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role MenuItemAccessible::role() const
{
    return m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

QAccessible::State MenuItemAccessible::state() const
{
    QAccessible::State state;
    // An item of a closed menu is invisible even if its action is not.
    state.invisible = !m_owner->isVisible() || !m_action->isVisible();
    QAction *active = nullptr;
    if (auto *bar = qobject_cast<QMenuBar *>(m_owner))
        active = bar->activeAction();
    else if (auto *menu = qobject_cast<QMenu *>(m_owner))
        active = menu->activeAction();
    state.focusable = !m_action->isSeparator();
    state.focused = active == m_action;
    state.hotTracked = m_owner->style()->styleHint(QStyle::SH_Menu_MouseTracking);
    state.disabled = m_action->isSeparator() || !m_action->isEnabled();
    state.checkable = m_action->isCheckable();
    state.checked = m_action->isChecked();
    state.hasPopup = m_action->menu() != nullptr;
    return state;
}

void *MenuItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast picks the action base's own address; with two base classes, a plain "this" turned
    // into void* could point at the wrong one.
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList MenuItemAccessible::actionNames() const
{
    if (m_action->isSeparator())
        return {};
    // Exactly one action is offered, and the name depends on whether there is a submenu;
    // keyBindingsForAction accepts only that name.
    return {m_action->menu() ? showMenuAction() : pressAction()};
}

void MenuItemAccessible::doAction(const QString &actionName)
{
    if (!m_action->isEnabled())
        return;
    if (actionName == pressAction()) {
        m_action->trigger();
    } else if (actionName == showMenuAction()) {
        // The same action closes a submenu that is open; otherwise the owner makes the item its
        // active one.
        if (m_action->menu() && m_action->menu()->isVisible())
            m_action->menu()->hide();
        else if (auto *bar = qobject_cast<QMenuBar *>(m_owner))
            bar->setActiveAction(m_action);
        else if (auto *menu = qobject_cast<QMenu *>(m_owner))
            menu->setActiveAction(m_action);
    }
}

QStringList MenuItemAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (!actionNames().contains(actionName))
        return {};
    // In the menu bar the access key goes with Alt; in an open menu it is pressed alone.
    QString key = accessKey(m_action->text());
    if (!key.isEmpty() && qobject_cast<QMenuBar *>(m_owner))
        key.prepend(QStringLiteral("<Alt>"));
    const QString shortcut = acceleratorText(m_action->shortcut());
    if (key.isEmpty() && shortcut.isEmpty())
        return {};
    // The separators stay even when one part is empty, so each part keeps its position: "<Alt>f;;"
    // has no shortcut, ";;F1" no access key.
    return {key + QStringLiteral(";;") + shortcut};
}
