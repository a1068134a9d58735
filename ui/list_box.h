#pragma once

#include <QListWidget>

// A single-selection list that behaves as a plain list box. No entry is current until the user
// picks one, so the focus coming in (by Tab, an access key or the window's activation) chooses
// nothing, and with nothing chosen Down and Home take the first entry and End the last. Only the
// left button chooses: right and middle presses leave the selection and the current entry as
// they are, so they raise no Click. While the list has the focus it draws a dotted focus
// rectangle on its current entry, or on the first entry when none is current (without choosing
// it), in a colour that stands out from the entry's background. The current entry follows every
// choice, also one made through the accessibility interface (a screen reader or a switch
// device), so that the keys go on from the chosen entry.
class ListBox final : public QListWidget
{
    Q_OBJECT

public:
    explicit ListBox(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // Where the focus rectangle goes, in the viewport: the current entry, else the first, else
    // the place of a first entry in an empty list.
    QRect focusEntryRect() const;
};
