#pragma once

class QWidget;

// Mouse capture: while a widget holds it, every mouse move goes to that widget, also the moves
// that leave it.
class MouseCapture
{
public:
    virtual ~MouseCapture() = default;
    // Sends every mouse move to widget from now on.
    virtual void sendMovesTo(QWidget *widget) = 0;
    // Sends the moves to whatever is under the mouse again, whoever had them.
    virtual void stopSendingMoves() = 0;
};
