#pragma once

class QWidget;

// Mouse capture: while a widget holds it, every mouse move goes to that widget.
class MouseCapture
{
public:
    virtual ~MouseCapture() = default;
    virtual void SetCapture(QWidget *widget) = 0;
    virtual void ReleaseCapture() = 0;
};

class QtMouseCapture final : public MouseCapture
{
public:
    void SetCapture(QWidget *widget) override;
    void ReleaseCapture() override;
};
