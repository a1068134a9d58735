#pragma once

#include <QGroupBox>
#include <QPointer>

// An etched frame whose top line runs through the middle of the caption's line, so that the
// caption lies on the border, cut into it, whatever the style would draw: the dialogs place
// their controls in twips from the frame's top edge. The caption is the box's own title, or a
// control that lies on the top edge in the frame's container (a check box that serves as the
// frame's title); the line leaves a gap for it, so that it needs no background of its own and
// shows what lies behind the frame.
class FrameBox final : public QGroupBox
{
    Q_OBJECT

public:
    explicit FrameBox(const QString &caption = {}, QWidget *parent = nullptr);

    // The control that lies on the top edge as the frame's title.
    void setTitleControl(QWidget *title);

    // Where the top line runs, from the frame's top.
    int borderTop() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect captionRect() const;

    QPointer<QWidget> m_title;
};
