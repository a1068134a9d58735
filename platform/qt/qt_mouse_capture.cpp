/*
 * Switches Qt's mouse grab between widgets; a null widget or the present grabber changes nothing.
 */
#include "platform/qt/qt_mouse_capture.h"

#include <QWidget>

void QtMouseCapture::sendMovesTo(QWidget *widget)
{
    if (widget && QWidget::mouseGrabber() != widget)
        widget->grabMouse();
}

void QtMouseCapture::stopSendingMoves()
{
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}
