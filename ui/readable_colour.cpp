#include "ui/readable_colour.h"

#include <algorithm>
#include <cmath>

namespace {

double Channel(double value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * Channel(rgb.red()) + 0.7152 * Channel(rgb.green())
           + 0.0722 * Channel(rgb.blue());
}

} // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TextColourOn(const QColor &background, const QColor &desktopText)
{
    if (ContrastRatio(desktopText, background) >= kReadableContrast)
        return desktopText;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

QColor LegibleOn(const QColor &colour, const QColor &background)
{
    if (ContrastRatio(colour, background) >= kReadableContrast)
        return colour;
    const bool lighter = ContrastRatio(Qt::white, background)
                         > ContrastRatio(Qt::black, background);
    const QColor hsl = colour.toHsl();
    const int hue = hsl.hslHue();
    const int saturation = hsl.hslSaturation();
    QColor candidate = colour;
    for (int lightness = hsl.lightness(); lightness >= 0 && lightness <= 255;
         lightness += lighter ? 1 : -1) {
        candidate = QColor::fromHsl(hue, saturation, lightness).toRgb();
        if (ContrastRatio(candidate, background) >= kReadableContrast)
            return candidate;
    }
    return TextColourOn(background, candidate);
}
