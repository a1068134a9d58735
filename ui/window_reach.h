#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window whose client area was kept at a position from an earlier run opens again.
// Exactly there while the user can still reach its title bar: some piece of the title bar, wide
// enough to take hold of, lies in a screen's available area. Otherwise (a monitor unplugged
// since, a smaller screen) the window is moved into the available area nearest to where it was
// kept, its top-left corner first where it does not fit. frame holds the margins that the
// window's frame is expected to have around the client area (the title bar is the top one);
// available holds every screen's available area. Gives the client area's new top-left corner.
QPoint reachablePosition(QPoint clientAt, QSize client, const QMargins &frame,
                         const QList<QRect> &available);
