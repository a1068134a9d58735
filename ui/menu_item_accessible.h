#pragma once

#include <QAccessible>

class QAction;
class QWidget;

// What assistive tools see of an item of a menu or of the menu bar. Qt 6.4's own interface gives
// the item's shortcut as a bare "Ctrl+L", which screen readers take for a path of access keys
// and leave unspoken, and it does not say that the precision items can be checked. This one
// tells the keys in the form screen readers read ("l;;<Control>l": access key, path, shortcut)
// and the item's checkable and checked state; it is otherwise what Qt's interface is.
class MenuItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    MenuItemAccessible(QWidget *owner, QAction *action);

    // Puts this interface in front of Qt's for the items of every menu and menu bar; a later
    // call changes nothing.
    static void install();

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QWidget *m_owner;
    QAction *m_action;
};
