#include "ui/caption.h"

#include <QAccessible>
#include <QLabel>

void SetCaption(QLabel *label, const QString &caption)
{
    if (label->text() == caption)
        return;
    label->setText(caption);
    label->adjustSize();
    QAccessibleEvent event(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}
