#include "ui/list_box.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QMouseEvent>

namespace {

// A press, release or double click of any but the left button is taken and goes no further.
bool swallowsButton(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        return false;
    event->accept();
    return true;
}

} // namespace

ListBox::ListBox(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ListBox::focusInEvent(QFocusEvent *event)
{
    // The item view's own focus-in makes the first entry current when none is, which a later
    // Down would then skip. What is left of it: the entries are never edited in place, and the
    // focus is drawn anew.
    QAbstractScrollArea::focusInEvent(event);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->update();
    // A screen reader hears the chosen entry as the focus comes in, not only the list: once the
    // list has been told as focused, the focus is told as the current entry's, as the view tells
    // it when the entry changes.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!hasFocus() || !currentIndex().isValid())
                return;
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(currentIndex().row());
            QAccessible::updateAccessibility(&focus);
        },
        Qt::QueuedConnection);
}

QModelIndex ListBox::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // With no current entry the list view starts every move at the first entry; End goes to
    // the last one.
    if (!currentIndex().isValid() && cursorAction == MoveEnd && count() > 0)
        return indexFromItem(item(count() - 1));
    return QListWidget::moveCursor(cursorAction, modifiers);
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    if (!swallowsButton(event))
        QListWidget::mousePressEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (!swallowsButton(event))
        QListWidget::mouseReleaseEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!swallowsButton(event))
        QListWidget::mouseDoubleClickEvent(event);
}

void ListBox::mouseMoveEvent(QMouseEvent *event)
{
    // A drag with the right or middle button held selects nothing either.
    if (event->buttons() != Qt::NoButton && !(event->buttons() & Qt::LeftButton)) {
        event->accept();
        return;
    }
    QListWidget::mouseMoveEvent(event);
}
