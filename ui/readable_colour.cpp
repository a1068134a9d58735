/*
 * Measures how far two colours differ in luminance and replaces a colour that falls short of a
 * required ratio. Text and marks share one test and fall back to black or white; legibleOn instead
 * steps the lightness, so the hue survives.
 */
#include "ui/readable_colour.h"

#include <algorithm>
#include <cmath>

namespace {

double channel(double value)
{
    const double c = value / 255.0;
    // Undoes the sRGB gamma, since luminance weights apply only to linear light.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green())
           + 0.0722 * channel(rgb.blue());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

// The wanted colour where it stands out from the background by the ratio, else black or white.
QColor standingOut(const QColor &background, const QColor &wanted, double ratio)
{
    if (contrastRatio(wanted, background) >= ratio)
        return wanted;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // The better of the two reaches at least about 4.58 on any background, so both thresholds
    // hold.
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

} // namespace

QColor textColourOn(const QColor &background, const QColor &desktopText)
{
    return standingOut(background, desktopText, kReadableContrast);
}

QColor markColourOn(const QColor &background, const QColor &wanted)
{
    return standingOut(background, wanted, kVisibleContrast);
}

QColor legibleOn(const QColor &colour, const QColor &background)
{
    if (contrastRatio(colour, background) >= kReadableContrast)
        return colour;
    // Mid grey 128 gives black about 5.3 and white 3.9, so the colour darkens there.
    const bool lighter = contrastRatio(Qt::white, background)
                         > contrastRatio(Qt::black, background);
    const QColor hsl = colour.toHsl();
    const int hue = hsl.hslHue();
    const int saturation = hsl.hslSaturation();
    QColor candidate = colour;
    for (int lightness = hsl.lightness(); lightness >= 0 && lightness <= 255;
         lightness += lighter ? 1 : -1) {
        candidate = QColor::fromHsl(hue, saturation, lightness).toRgb();
        if (contrastRatio(candidate, background) >= kReadableContrast)
            return candidate;
    }
    return textColourOn(background, candidate);
}
