#pragma once

#include <QWidget>

// Tells a screen reader of a change away from the keyboard focus (the result of Calculate, what
// Paste put into the box, that Clear emptied it), the way desktop notifications are told: an
// object of the notification role that comes into view is read out at once, wherever the focus
// is. It never shows anything: it has no size and takes neither the mouse nor the focus.
class Announcer final : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    // Says text; the same text again is said again.
    void announce(const QString &text);
};
