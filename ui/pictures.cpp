#include "ui/pictures.h"

#include <QImage>
#include <QImageReader>
#include <QString>

QPixmap readPng(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    // The reader takes "@2x" in a name for a device pixel ratio of 2; a plain size serves better
    // (see picture()).
    image.setDevicePixelRatio(1.0);
    return QPixmap::fromImage(std::move(image));
}

QIcon picture(const char *name)
{
    // All three as plain sizes, at a device pixel ratio of 1: Qt then draws a scale of 1.5 from
    // the 64 px rendering, brought down to 48 px. Tagged with ratios 1, 2 and 3, they would be
    // matched to the scale by ratio, and the 32 px one blown up instead.
    const QString base = QStringLiteral(":/icons/") + QLatin1String(name);
    QIcon icon;
    for (const char *suffix : {".png", "@2x.png", "@3x.png"})
        icon.addPixmap(readPng(base + QLatin1String(suffix)));
    return icon;
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(readPng(QStringLiteral(":/icons/mensura_%1.png").arg(size)));
    return icon;
}
