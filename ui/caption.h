#pragma once

#include <QString>

class QLabel;

// Sets a label's caption and sizes the label to it; a screen reader hears the change.
void setLabelCaption(QLabel *label, const QString &caption);
