/*
 * Declares the mouse capture that rests on Qt's single current grabber.
 */
#pragma once

#include "platform/mouse_capture.h"

// QWidget::grabMouse and releaseMouse.
class QtMouseCapture final : public MouseCapture
{
public:
    void sendMovesTo(QWidget *widget) override;
    void stopSendingMoves() override;
};
