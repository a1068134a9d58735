#include "ui/panel3d.h"

#include "ui/readable_colour.h"

#include <QAccessible>
#include <QFontInfo>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {
constexpr int kBevel = 1;
constexpr int kMargin = 3;
// Below this no text reads anyway; it ends the search in a panel too narrow for any caption.
constexpr qreal kSmallestPoints = 1;

QRect captionArea(const QRect &panel)
{
    return panel.adjusted(kBevel + kMargin, kBevel, -(kBevel + kMargin), -kBevel);
}
} // namespace

Panel3D::Panel3D(QWidget *parent, Bevel bevel)
    : QFrame(parent)
    , m_bevel(bevel)
{
    setAutoFillBackground(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel3D::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    setAccessibleName(caption.trimmed());
    update();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void Panel3D::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void Panel3D::setBackground(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

int Panel3D::captionWidth() const
{
    return fontMetrics().horizontalAdvance(m_caption) + 2 * (kBevel + kMargin);
}

QFont Panel3D::captionFont() const
{
    QFont fitted = font();
    const int room = captionArea(rect()).width();
    if (QFontMetrics(fitted).horizontalAdvance(m_caption) <= room)
        return fitted;
    // A font given in pixels is measured in points as well, so both shrink in the same steps.
    qreal points = QFontInfo(fitted).pointSizeF();
    while (points > kSmallestPoints) {
        points = std::max(points - 0.25, kSmallestPoints);
        fitted.setPointSizeF(points);
        if (QFontMetrics(fitted).horizontalAdvance(m_caption) <= room)
            break;
    }
    return fitted;
}

void Panel3D::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, palette().window());

    const QColor light = m_bevel == Bevel::Raised ? QColor(Qt::white) : QColor(128, 128, 128);
    const QColor dark = m_bevel == Bevel::Raised ? QColor(128, 128, 128) : QColor(Qt::white);
    painter.setPen(light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());

    if (m_caption.isEmpty())
        return;
    // The background is the panel's own; the text colour is the desktop's where it reads there.
    painter.setPen(
        textColourOn(palette().color(QPalette::Window), palette().color(QPalette::WindowText)));
    painter.setFont(captionFont());
    // A caption on the left goes to the right under a right-to-left layout.
    const Qt::Alignment alignment = QStyle::visualAlignment(layoutDirection(), m_alignment);
    painter.drawText(captionArea(r), int(alignment | Qt::AlignVCenter) | Qt::TextSingleLine,
                     m_caption);
}
