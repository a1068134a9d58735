#include "ui/caption.h"

#include <QLabel>

void setLabelCaption(QLabel *label, const QString &caption)
{
    if (label->text() == caption)
        return;
    // QLabel tells a screen reader of the new text itself.
    label->setText(caption);
    // A label sized to its text keeps its left edge, or under a right-to-left layout its right.
    const int right = label->geometry().right();
    label->adjustSize();
    if (label->isRightToLeft())
        label->move(right + 1 - label->width(), label->y());
}
