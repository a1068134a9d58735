#include "ui/window_reach.h"

#include <algorithm>
#include <limits>

namespace {

// The least of the title bar a pointer needs to take hold of it, in pixels.
constexpr int kGripWidth = 32;

// How far a point lies from an area, squared; 0 inside it.
qint64 distanceSquared(QPoint point, const QRect &area)
{
    const qint64 dx = point.x() < area.left()    ? area.left() - point.x()
                      : point.x() > area.right() ? point.x() - area.right()
                                                 : 0;
    const qint64 dy = point.y() < area.top()      ? area.top() - point.y()
                      : point.y() > area.bottom() ? point.y() - area.bottom()
                                                  : 0;
    return dx * dx + dy * dy;
}

// The lowest value from first to last that keeps a length inside the area, first itself when
// the length does not fit.
int inside(int at, int length, int first, int last)
{
    return std::max(first, std::min(at, last - length + 1));
}

} // namespace

QPoint reachablePosition(QPoint clientAt, QSize client, const QMargins &frame,
                         const QList<QRect> &available)
{
    const QRect outer = QRect(clientAt, client).marginsAdded(frame);
    const QRect titleBar(outer.left(), outer.top(), outer.width(), std::max(frame.top(), 1));
    const int grip = std::min(kGripWidth, titleBar.width());
    const QRect *nearest = nullptr;
    qint64 nearestDistance = std::numeric_limits<qint64>::max();
    for (const QRect &area : available) {
        if (area.isEmpty())
            continue;
        const QRect reached = area & titleBar;
        if (reached.width() >= grip && reached.height() >= (titleBar.height() + 1) / 2)
            return clientAt;
        const qint64 distance = distanceSquared(titleBar.center(), area);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &area;
        }
    }
    if (!nearest)
        return clientAt;
    const QPoint corner(inside(outer.left(), outer.width(), nearest->left(), nearest->right()),
                        inside(outer.top(), outer.height(), nearest->top(), nearest->bottom()));
    return corner + QPoint(frame.left(), frame.top());
}
