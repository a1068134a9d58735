#include "ui/frame_box.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

#include <algorithm>

namespace {
// The caption's distance from the frame's left edge, and the room left around it on the line.
constexpr int kCaptionLeft = 8;
constexpr int kGap = 2;
} // namespace

FrameBox::FrameBox(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent)
{ }

void FrameBox::setTitleControl(QWidget *title)
{
    m_title = title;
    update();
}

int FrameBox::borderTop() const
{
    return fontMetrics().height() / 2;
}

QRect FrameBox::captionRect() const
{
    if (m_title && m_title->isVisibleTo(parentWidget())) {
        // As far as the title shows something: its box and text, not the room it was widened to.
        const QRect title = m_title->geometry().translated(-pos());
        const int width = std::min(title.width(), m_title->sizeHint().width());
        // A right-to-left title shows its box and text at its right end.
        const int left = m_title->isRightToLeft() ? title.right() + 1 - width : title.left();
        return QRect(left, title.top(), width, title.height());
    }
    if (title().isEmpty())
        return {};
    const int width = fontMetrics().horizontalAdvance(title());
    // As far from the right edge under a right-to-left layout.
    const int left = isRightToLeft() ? this->width() - kCaptionLeft - width : kCaptionLeft;
    return QRect(left, 0, width, fontMetrics().height());
}

void FrameBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect caption = captionRect();
    const QRect box(0, borderTop(), width(), height() - borderTop());
    if (caption.isValid()) {
        painter.setClipRegion(
            QRegion(rect()).subtracted(caption.adjusted(-kGap, 0, kGap, 0) & rect()));
    }
    qDrawShadeRect(&painter, box, palette(), true, 1, 0);
    if (title().isEmpty() || (m_title && m_title->isVisibleTo(parentWidget())))
        return;
    painter.setClipping(false);
    style()->drawItemText(&painter, captionRect(), Qt::AlignLeft | Qt::AlignVCenter, palette(),
                          isEnabled(), title(), QPalette::WindowText);
}
