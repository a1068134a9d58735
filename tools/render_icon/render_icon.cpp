// Renders an SVG picture into PNG files at build time, so that the program itself never needs an
// SVG renderer:
//
//   render_icon picture.svg output-folder name size...
//       writes output-folder/<size>x<size>/apps/<name>.png for each size (the icon theme's layout);
//   render_icon -o output.png picture.svg size
//       writes one square PNG of that size.
//
// It paints into a QImage, so it needs no display and no platform plugin.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <cstring>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "render_icon: %s\n", qPrintable(message));
    return 1;
}

// True when the picture has at least one pixel that is not fully transparent.
bool hasInk(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                return true;
        }
    }
    return false;
}

bool parseSize(const char *text, int *size)
{
    bool ok = false;
    *size = QString::fromLocal8Bit(text).toInt(&ok);
    return ok && *size >= 1 && *size <= 4096;
}

// Renders the picture filling size x size pixels and writes it; an empty or unwritable result
// fails the build rather than shipping a blank icon.
int renderTo(QSvgRenderer &renderer, int size, const QString &target)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(0, 0, size, size));
    }
    if (!hasInk(image))
        return fail(QStringLiteral("the picture rendered empty at %1 px").arg(size));
    if (!image.convertToFormat(QImage::Format_ARGB32).save(target, "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(target));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool single = argc == 5 && std::strcmp(argv[1], "-o") == 0;
    if (!single && (argc < 5 || argv[1][0] == '-'))
        return fail(QStringLiteral("usage: render_icon picture.svg output-folder name size...\n"
                                   "       render_icon -o output.png picture.svg size"));

    const QString source = QString::fromLocal8Bit(single ? argv[3] : argv[1]);
    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        return fail(QStringLiteral("cannot read the picture %1").arg(source));

    if (single) {
        int size = 0;
        if (!parseSize(argv[4], &size))
            return fail(QStringLiteral("bad size '%1'").arg(QString::fromLocal8Bit(argv[4])));
        return renderTo(renderer, size, QString::fromLocal8Bit(argv[2]));
    }

    const QDir output(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        int size = 0;
        if (!parseSize(argv[i], &size))
            return fail(QStringLiteral("bad size '%1'").arg(QString::fromLocal8Bit(argv[i])));
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        if (!output.mkpath(folder))
            return fail(QStringLiteral("cannot create %1").arg(output.filePath(folder)));
        const int status = renderTo(
            renderer, size,
            output.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
        if (status != 0)
            return status;
    }
    return 0;
}
