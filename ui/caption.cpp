#include "ui/caption.h"

#include <QLabel>

void setLabelCaption(QLabel *label, const QString &caption)
{
    if (label->text() == caption)
        return;
    // QLabel tells a screen reader of the new text itself.
    label->setText(caption);
    label->adjustSize();
}
