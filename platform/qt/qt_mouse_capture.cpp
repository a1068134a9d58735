#include "platform/qt/qt_mouse_capture.h"

#include <QWidget>

void QtMouseCapture::SetCapture(QWidget *widget)
{
    if (widget && QWidget::mouseGrabber() != widget)
        widget->grabMouse();
}

void QtMouseCapture::ReleaseCapture()
{
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}
