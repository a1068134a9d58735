#include "platform/qt/window_placement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>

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
        const QRect client = top->geometry();
        frame = QMargins(client.left() - ownerFrame.left(), client.top() - ownerFrame.top(),
                         ownerFrame.right() - client.right(),
                         ownerFrame.bottom() - client.bottom());
    }
    QSize size = window->size();
    const QSize room = available.size().shrunkBy(frame);
    if (size.width() > room.width() || size.height() > room.height()) {
        size = size.boundedTo(room).expandedTo(window->minimumSizeHint()).boundedTo(room);
        window->resize(size);
    }
    // The client area is what every desktop places alike; its frame then falls where the
    // owner's would.
    const QRect outer = placeOver(ownerFrame, window->size().grownBy(frame), available);
    window->setGeometry(outer.marginsRemoved(frame));
}
