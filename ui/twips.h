#pragma once

#include <QPoint>
#include <QRect>

#include <cmath>

// Window geometry is given in twips (1/1440 inch): 15 twips to a logical pixel at 96 dpi.
// Qt's own high-DPI scaling takes it from there.
constexpr int kTwipsPerPixel = 15;

constexpr int Px(int twips)
{
    // Rounds to nearest, halves away from zero.
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int Twips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

inline QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}
