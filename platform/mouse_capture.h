#pragma once

class QWidget;

// Mouse capture: while a widget holds it, every mouse move goes to that widget.
class MouseCapture
{
public:
    virtual ~MouseCapture() = default;
    // Gives the capture to widget.
    virtual void SetCapture(QWidget *widget) = 0;
    // Ends the capture, whoever holds it.
    virtual void ReleaseCapture() = 0;
};
