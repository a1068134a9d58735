#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <cmath>

// Window geometry is given in twips (1/1440 inch): 15 twips to a logical pixel at 96 dpi.
// Qt's own high-DPI scaling takes it from there.
constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips)
{
    // Rounds to nearest, halves away from zero.
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int twips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// Puts a dialog's outer corner right and down of its owner's outer corner, in twips, before the
// dialog is first shown. Its own frame is not known yet, and a position given then places the
// client area on some desktops and the frame on others; the owner's frame stands in for the
// dialog's, so the frames end up where they belong on every desktop.
inline void placeBeside(QWidget *dialog, const QWidget *owner, int right, int down)
{
    const QPoint client = owner->geometry().topLeft() + QPoint(px(right), px(down));
    dialog->setGeometry(QRect(client, dialog->size()));
}
