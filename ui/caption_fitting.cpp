/*
 * Finds one font size at which the captions of a window's check boxes, radio buttons and labels
 * fit, then widens those controls to show them. fitCaptions() first records each control's room,
 * then lowers the size until captionWidth() stays within it everywhere or the floor is reached.
 * Font and widths change only after that, so every room is measured on the layout as it was; the
 * controls must already be in place when it is called.
 */
#include "ui/caption_fitting.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace {

// How wide a control must be to show its caption whole in the font that metrics measure.
int captionWidth(const QWidget *control, const QFontMetrics &metrics)
{
    const QStyle *style = control->style();
    if (auto *check = qobject_cast<const QCheckBox *>(control))
        return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, control)
               + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, control)
               + metrics.horizontalAdvance(check->text());
    if (auto *option = qobject_cast<const QRadioButton *>(control))
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, control)
               + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, control)
               + metrics.horizontalAdvance(option->text());
    if (auto *label = qobject_cast<const QLabel *>(control))
        return metrics.horizontalAdvance(label->text());
    // Other kinds of control count as needing no width.
    return 0;
}

// How far a control may reach to the right: to its container's inner edge, to the end of a
// control it lies on (a frame's title ends with the frame), and short of the next control on
// its line.
int roomToTheRight(const QWidget *control)
{
    constexpr int kGap = 2;
    const QWidget *container = control->parentWidget();
    const QRect box = control->geometry();
    int right = container->contentsRect().right() - kGap;
    for (const QObject *child : container->children()) {
        const auto *other = qobject_cast<const QWidget *>(child);
        // isVisibleTo() asks whether the control would show along with its container, so this also
        // works before the window is shown.
        if (!other || other == control || !other->isVisibleTo(container))
            continue;
        const QRect area = other->geometry();
        // Holding this control's left edge at mid-height means that it lies on the other one,
        // whose right end is then the limit.
        if (area.contains(box.left(), box.center().y()))
            right = std::min(right, area.right() - kGap);
        else if (area.left() > box.left() && area.top() <= box.bottom()
                 && area.bottom() >= box.top())
            right = std::min(right, area.left() - kGap);
    }
    // QRect::right() is the last pixel inside, hence the 1: in a container 100 wide, a control at
    // 10 with nothing beside it has 97 - 10 + 1 = 88.
    return right - box.left() + 1;
}

} // namespace

void fitCaptions(QWidget *window, qreal pointSize, qreal floorPointSize)
{
    struct Caption
    {
        QWidget *control;
        int room;
    };
    std::vector<Caption> captions;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        // Room is never less than the present width, which also keeps the bounds of the clamp
        // below in order.
        if (qobject_cast<QCheckBox *>(control) || qobject_cast<QRadioButton *>(control)
            || qobject_cast<QLabel *>(control))
            captions.push_back({control, std::max(roomToTheRight(control), control->width())});
    }
    QFont fitted = window->font();
    for (qreal points = pointSize;; points -= 0.25) {
        fitted.setPointSizeF(points);
        const QFontMetrics metrics(fitted);
        // The floor ends the search even if captions are still too wide. A floor between two steps
        // is passed by less than a quarter point: from 9 with a floor of 8.1 the last size is 8.
        if (points <= floorPointSize
            || std::all_of(captions.begin(), captions.end(), [&metrics](const Caption &caption) {
                   return captionWidth(caption.control, metrics) <= caption.room;
               }))
            break;
    }
    window->setFont(fitted);
    const QFontMetrics metrics(fitted);
    for (const Caption &caption : captions) {
        // A control never gets narrower, nor wider than its room: at width 80 and room 100, a
        // caption needing 120 gets 100.
        const int width = std::clamp(captionWidth(caption.control, metrics),
                                     caption.control->width(), caption.room);
        caption.control->resize(width, caption.control->height());
    }
}
