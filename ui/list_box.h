#pragma once

#include <QListWidget>

// A single-selection list that behaves as a plain list box. No entry is current until the user
// picks one, so the focus coming in (by Tab, an access key or the window's activation) chooses
// nothing, and with nothing chosen Down and Home take the first entry and End the last. Only the
// left button chooses: right and middle presses leave the selection and the current entry as
// they are, so they raise no Click.
class ListBox final : public QListWidget
{
    Q_OBJECT

public:
    explicit ListBox(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};
