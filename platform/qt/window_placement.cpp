#include "platform/qt/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

QMargins frameMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}

// Cuts window down to the available area, its frame counted, and places it over anchor as
// placeOver says. The client area is what every desktop places alike; the frame then falls
// where it was counted to.
void fitOver(QWidget *window, const QRect &anchor, const QMargins &frame, const QRect &available)
{
    QSize size = window->size();
    const QSize room = available.size().shrunkBy(frame);
    if (size.width() > room.width() || size.height() > room.height())
        size = size.boundedTo(room).expandedTo(window->minimumSizeHint()).boundedTo(room);
    const QRect outer = placeOver(anchor, size.grownBy(frame), available);
    window->setGeometry(outer.marginsRemoved(frame));
}

// The frame that the desktop gives a window is known once the window is on the screen, and it
// need not be the owner's that stood in for it: a window that can be resized may get handles
// that a fixed one lacks. When the window is first exposed, its real frame is counted (the
// window manager's _NET_FRAME_EXTENTS on X11), and a frame that reaches out of the available
// area is moved back in.
class FrameKeeper final : public QObject
{
public:
    FrameKeeper(QWidget *window, QRect available)
        : QObject(window)
        , m_window(window)
        , m_available(available)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && m_window && m_window->windowHandle() == watched
            && m_window->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            keepInside();
            deleteLater();
        }
        return false;
    }

private:
    void keepInside()
    {
        const QRect frame = m_window->frameGeometry();
        if (m_available.contains(frame))
            return;
        fitOver(m_window, frame, frameMargins(m_window), m_available);
    }

    QPointer<QWidget> m_window;
    QRect m_available;
};

} // namespace

QRect placeOver(const QRect &ownerFrame, QSize frameSize, const QRect &available)
{
    const QSize size = frameSize.boundedTo(available.size());
    QRect placed(ownerFrame.topLeft(), size);
    const int left = std::clamp(placed.left(), available.left(),
                                available.right() - size.width() + 1);
    const int top = std::clamp(placed.top(), available.top(),
                               available.bottom() - size.height() + 1);
    placed.moveTopLeft(QPoint(left, top));
    return placed;
}

void showOver(QWidget *window, const QWidget *owner)
{
    const QWidget *top = owner ? owner->window() : nullptr;
    QScreen *screen = top ? top->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QMargins frame;
    QRect ownerFrame = available;
    if (top && top->isVisible()) {
        ownerFrame = top->frameGeometry();
        frame = frameMargins(top);
    }
    fitOver(window, ownerFrame, frame, available);
    window->winId();
    if (QWindow *handle = window->windowHandle())
        handle->installEventFilter(new FrameKeeper(window, available));
}
