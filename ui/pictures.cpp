#include "ui/pictures.h"

#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QString>

#include <utility>

namespace {

// One picture as square PNG renderings of several sides, each read from the resources only when
// a size first needs it: on a screen at scale 1 the 64 and 96 px renderings are never read.
// The renderings read so far sit in a plain QIcon, whose engine picks, scales and greys them.
class PngIconEngine : public QIconEngine
{
public:
    // (side, resource path) pairs, smallest side first.
    explicit PngIconEngine(QList<std::pair<int, QString>> renderings)
        : m_renderings(std::move(renderings))
        , m_read(m_renderings.size(), false)
    { }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        readFor(size);
        return m_loaded.pixmap(size, 1.0, mode, state);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPaintDevice *device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qGuiApp->devicePixelRatio();
        QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, drawn);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = m_renderings[indexFor(size)].first;
        return QSize(side, side).boundedTo(size);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const auto &rendering : m_renderings)
            sizes.append(QSize(rendering.first, rendering.first));
        return sizes;
    }

    QIconEngine *clone() const override { return new PngIconEngine(*this); }
    QString key() const override { return QStringLiteral("PngIconEngine"); }

private:
    // The smallest rendering that covers the size, else the largest.
    qsizetype indexFor(const QSize &size) const
    {
        const int needed = qMax(size.width(), size.height());
        for (qsizetype i = 0; i < m_renderings.size(); ++i) {
            if (m_renderings[i].first >= needed)
                return i;
        }
        return m_renderings.size() - 1;
    }

    void readFor(const QSize &size)
    {
        const qsizetype i = indexFor(size);
        if (m_read[i])
            return;
        m_read[i] = true;
        m_loaded.addPixmap(readPng(m_renderings[i].second));
    }

    QList<std::pair<int, QString>> m_renderings;
    QList<bool> m_read;
    QIcon m_loaded;
};

} // namespace

QPixmap readPng(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    // The reader takes "@2x" in a name for a device pixel ratio of 2. The renderings serve as
    // plain sizes instead, so that Qt draws a scale of 1.5 from the 64 px one brought down to
    // 48 px; matched by ratio, the 32 px one would be blown up.
    image.setDevicePixelRatio(1.0);
    return QPixmap::fromImage(std::move(image));
}

QIcon picture(const char *name)
{
    // One icon a picture for the whole run. An icon made anew, for each opening of a dialog,
    // would read its renderings anew, and Qt keeps every pixmap scaled from a rendering in its
    // pixmap cache under that rendering's own key: the sizes the X11 plugin asks of a window
    // icon would go in again each time, until the cache is full. The icons go before the
    // application does, as pixmaps must.
    static QHash<QByteArray, QIcon> *made = nullptr;
    if (!made) {
        made = new QHash<QByteArray, QIcon>;
        qAddPostRoutine([] {
            delete made;
            made = nullptr;
        });
    }
    const QByteArray key(name);
    if (const auto found = made->constFind(key); found != made->cend())
        return *found;
    const QString base = QStringLiteral(":/icons/") + QLatin1String(name);
    const QIcon icon(new PngIconEngine({{32, base + QStringLiteral(".png")},
                                        {64, base + QStringLiteral("@2x.png")},
                                        {96, base + QStringLiteral("@3x.png")}}));
    made->insert(key, icon);
    return icon;
}

QIcon programIcon()
{
    QList<std::pair<int, QString>> renderings;
    for (int side : {16, 24, 32, 48, 64, 128})
        renderings.append({side, QStringLiteral(":/icons/mensura_%1.png").arg(side)});
    return QIcon(new PngIconEngine(std::move(renderings)));
}
