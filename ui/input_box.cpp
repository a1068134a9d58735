/*
 * Filters events before QLineEdit handles them. The menu's key combinations are refused both as
 * shortcut overrides and as key presses, and middle clicks are swallowed. Typed and composed text
 * must pass one shared length check.
 */
#include "ui/input_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

bool isMenuKey(const QKeyEvent *key)
{
    const QKeyCombination combination = key->keyCombination();
    return combination == QKeyCombination(Qt::ControlModifier, Qt::Key_C)
           || combination == QKeyCombination(Qt::ControlModifier, Qt::Key_V)
           || combination == QKeyCombination(Qt::ControlModifier, Qt::Key_X);
}

} // namespace

InputBox::InputBox(QWidget *parent)
    : QLineEdit(parent)
{
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
}

bool InputBox::fits(const QString &inserted) const
{
    // The selection counts as free room because the insertion replaces it: with limit 10, 10
    // characters and 3 selected, up to 3 fit.
    return text().size() - selectedText().size() + inserted.size() <= m_lengthLimit;
}

bool InputBox::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride && isMenuKey(static_cast<QKeyEvent *>(event))) {
        // Not ours: the menu shortcut has it.
        event->ignore();
        // Returning here keeps QLineEdit from accepting the override, which would deliver the key
        // to the box instead.
        return true;
    }
    return QLineEdit::event(event);
}

void InputBox::keyPressEvent(QKeyEvent *event)
{
    // The box never copies, pastes or cuts on the menu's keys, nor pastes past the Paste command.
    if (isMenuKey(event) || event->matches(QKeySequence::Paste)) {
        event->ignore();
        return;
    }
    const QString typed = event->text();
    // Backspace, Enter and other control characters are not printable, so they still work when the
    // box is full.
    if (!typed.isEmpty() && typed.at(0).isPrint() && !fits(typed)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void InputBox::inputMethodEvent(QInputMethodEvent *event)
{
    // An empty commit string, as during composition, passes unchecked.
    if (!event->commitString().isEmpty() && !fits(event->commitString())) {
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void InputBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void InputBox::mouseReleaseEvent(QMouseEvent *event)
{
    // X11 pastes the selection on a middle click's release.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}
