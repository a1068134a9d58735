#include "ui/list_box.h"

#include "ui/readable_colour.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// A press, release or double click of any but the left button is taken and goes no further.
bool swallowsButton(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        return false;
    event->accept();
    return true;
}

// The list draws its focus rectangle itself, also where no entry is current; a style's own
// focus frame on the current entry would be a second one, and some draw theirs faint.
class EntryDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem entry(option);
        entry.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, entry, index);
    }
};

} // namespace

ListBox::ListBox(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new EntryDelegate(this));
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

void ListBox::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QListWidget::currentChanged(current, previous);
    // The rectangle leaves the first entry, which the view does not know it was drawn on.
    if (!previous.isValid())
        viewport()->update();
}

void ListBox::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QListWidget::selectionChanged(selected, deselected);
    // A choice made without the keys or the mouse (Qt's accessible list selects a row and
    // leaves the current entry where it was) moves the current entry to it, the choice kept.
    const QModelIndexList chosen = selectionModel()->selectedIndexes();
    if (chosen.size() == 1 && chosen.first() != currentIndex())
        selectionModel()->setCurrentIndex(chosen.first(), QItemSelectionModel::NoUpdate);
}

QRect ListBox::focusEntryRect() const
{
    if (QListWidgetItem *entry = currentItem() ? currentItem() : item(0))
        return visualItemRect(entry);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("X");
    const int height
        = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, {}, this).height();
    return QRect(0, 0, viewport()->width(), height);
}

void ListBox::paintEvent(QPaintEvent *event)
{
    QListWidget::paintEvent(event);
    if (!hasFocus())
        return;
    // As the plain list box draws it: every other pixel, one pixel inside the entry, so that
    // all that lies next to it is the entry's own background.
    const bool chosen = currentItem() && currentItem()->isSelected();
    const QColor background = palette().color(chosen ? QPalette::Highlight : QPalette::Base);
    const QColor wanted = palette().color(chosen ? QPalette::HighlightedText : QPalette::Text);
    QPen pen(markColourOn(background, wanted), 1);
    pen.setDashPattern({1, 1});
    QPainter painter(viewport());
    painter.setPen(pen);
    painter.drawRect(focusEntryRect().adjusted(1, 1, -2, -2));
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
