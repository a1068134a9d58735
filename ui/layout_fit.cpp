#include "ui/layout_fit.h"

#include "conversion/catalogue.h"
#include "conversion/string_table.h"
#include "ui/catalogue_text.h"
#include "ui/panel3d.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const char *const kTextsToFit = "textsToFit";
// Room kept between neighbours that a grown control pushes along, in pixels.
constexpr int kNeighbourRoom = 2;
// Room kept at a container's or a frame's edge: what the main window leaves beside its lists.
constexpr int kEdgeRoom = 6;
// A control this close to its container's right or bottom edge stays at that edge.
constexpr int kAnchorRoom = 2;
// Where a frame's caption begins on its top line.
constexpr int kFrameCaptionLeft = 8;

int textWidth(const QWidget *control, const QString &text)
{
    return control->fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

int widestTextToFit(const QWidget *control)
{
    int widest = 0;
    for (const QString &text : control->property(kTextsToFit).toStringList())
        widest = std::max(widest, textWidth(control, text));
    return widest;
}

bool hasTextsToFit(const QWidget *control)
{
    return control->property(kTextsToFit).isValid();
}

// The controls a container places itself: Qt's own parts of a composite control are Qt's to
// place.
bool isOwnPart(const QWidget *child)
{
    return !child->isWindow() && !child->objectName().startsWith(QLatin1String("qt_"));
}

// Containers whose children are placed at fixed positions: the windows' client areas, tab
// sheets, frames and panels.
bool placesChildren(const QWidget *widget)
{
    return widget->metaObject() == &QWidget::staticMetaObject
           || qobject_cast<const QGroupBox *>(widget) || qobject_cast<const Panel3D *>(widget)
           || qobject_cast<const QTabWidget *>(widget);
}

// A control at an edge moves along with it; a panel, a list or a tab control stretches.
bool movesAtEdge(const QWidget *control)
{
    return qobject_cast<const QAbstractButton *>(control) || qobject_cast<const QLabel *>(control);
}

// The size a control needs to show its text whole, at least the one it has.
QSize neededSize(const QWidget *control)
{
    const QStyle *style = control->style();
    QSize need = control->size();
    int width = 0;
    if (auto *check = qobject_cast<const QCheckBox *>(control)) {
        width = std::max(check->sizeHint().width(),
                         style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, control)
                             + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, control)
                             + textWidth(control, check->text()));
    } else if (auto *option = qobject_cast<const QRadioButton *>(control)) {
        width = std::max(
            option->sizeHint().width(),
            style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, control)
                + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, control)
                + textWidth(control, option->text()));
    } else if (auto *button = qobject_cast<const QPushButton *>(control)) {
        // The style's smallest button width is no concern of the caption's.
        width = textWidth(control, button->text())
                + 2
                      * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, control)
                         + style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control));
    } else if (auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->wordWrap())
            need.setHeight(std::max(need.height(), label->heightForWidth(label->width())));
        else
            width = label->sizeHint().width();
    } else if (auto *list = qobject_cast<const QAbstractItemView *>(control)) {
        // An entry's text with the view's margins beside it, the frame and the scroll bar.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, control) + 1;
        width = widestTextToFit(control) + 2 * margin + 2 * list->frameWidth()
                + style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, control);
    } else if (auto *panel = qobject_cast<const Panel3D *>(control)) {
        // The caption with the panel's margins.
        const int margins = panel->captionWidth()
                            - panel->fontMetrics().horizontalAdvance(panel->caption());
        if (!panel->caption().isEmpty())
            width = panel->captionWidth();
        if (hasTextsToFit(control))
            width = std::max(width, widestTextToFit(control) + margins);
    } else if (auto *frame = qobject_cast<const QGroupBox *>(control)) {
        // The caption cut into the top line, as far from the right end as from the left.
        if (!frame->title().isEmpty())
            width = textWidth(control, frame->title()) + 2 * kFrameCaptionLeft;
    } else if (hasTextsToFit(control)) {
        width = widestTextToFit(control);
    }
    need.setWidth(std::max(need.width(), width));
    return need;
}

// One axis of a container: the smallest positions that keep every rule below, found by
// relaxing them in turn. Node 0 is the container's near edge, node 1 its far edge, and each
// control has a near and a far node.
class AxisSolver
{
public:
    explicit AxisSolver(int controls)
        : m_position(size_t(2 + 2 * controls), 0)
    { }

    static int nearNode(int control) { return 2 + 2 * control; }
    static int farNode(int control) { return 3 + 2 * control; }

    // position[to] >= position[from] + distance
    void atLeast(int from, int to, int distance) { m_rules.push_back({from, to, distance}); }
    void same(int a, int b)
    {
        atLeast(a, b, 0);
        atLeast(b, a, 0);
    }

    void solve()
    {
        // The rules grow positions only, and no chain of them leads back to where it began
        // with a gain; the bound only guards against a layout that would have one.
        for (size_t round = 0; round <= m_position.size(); ++round) {
            bool changed = false;
            for (const Rule &rule : m_rules) {
                const int wanted = m_position[size_t(rule.from)] + rule.distance;
                if (m_position[size_t(rule.to)] < wanted) {
                    m_position[size_t(rule.to)] = wanted;
                    changed = true;
                }
            }
            if (!changed)
                return;
        }
    }

    int at(int node) const { return m_position[size_t(node)]; }

private:
    struct Rule
    {
        int from, to, distance;
    };
    std::vector<int> m_position;
    std::vector<Rule> m_rules;
};

// A control's extent on one axis and across it.
struct Span
{
    int near, far; // far is one past the last pixel
};

Span along(const QRect &r, Qt::Orientation axis)
{
    return axis == Qt::Horizontal ? Span{r.left(), r.right() + 1} : Span{r.top(), r.bottom() + 1};
}

bool overlap(Span a, Span b)
{
    return a.near < b.far && b.near < a.far;
}

class Fitter
{
public:
    explicit Fitter(const QList<const QWidget *> &leaveOut)
        : m_leaveOut(leaveOut)
    { }

    // Lays out container's controls for a container at least minimum large; returns its size.
    QSize layOut(QWidget *container, QSize minimum)
    {
        if (auto *tabs = qobject_cast<QTabWidget *>(container))
            return layOutTabs(tabs, minimum);
        const std::vector<QWidget *> controls = placedIn(container);
        std::vector<QRect> design;
        std::vector<QSize> need;
        for (QWidget *control : controls) {
            design.push_back(designOf(control));
            control->setGeometry(design.back());
            need.push_back(
                placesChildren(control)
                    ? layOut(control, design.back().size()).expandedTo(neededSize(control))
                    : neededSize(control));
        }
        std::vector<bool> moving;
        for (QWidget *control : controls)
            moving.push_back(movesAtEdge(control));
        const QSize size = designOf(container).size().expandedTo(minimum);
        const std::vector<int> x = solve(Qt::Horizontal, design, need, moving, size.width());
        const std::vector<int> y = solve(Qt::Vertical, design, need, moving, size.height());
        for (size_t i = 0; i < controls.size(); ++i) {
            const QRect placed(QPoint(x[2 + 2 * i], y[2 + 2 * i]),
                               QPoint(x[3 + 2 * i] - 1, y[3 + 2 * i] - 1));
            controls[i]->setGeometry(placed);
            // A container stretched beyond its own need takes the room to its edges.
            if (placesChildren(controls[i]) && placed.size() != need[i])
                layOut(controls[i], placed.size());
        }
        return {x[1], y[1]};
    }

private:
    std::vector<QWidget *> placedIn(const QWidget *container) const
    {
        std::vector<QWidget *> controls;
        for (QObject *child : container->children()) {
            auto *control = qobject_cast<QWidget *>(child);
            if (!control || !isOwnPart(control) || m_leaveOut.contains(control)
                || designOf(control).isEmpty())
                continue;
            controls.push_back(control);
        }
        return controls;
    }

    QRect designOf(const QWidget *widget) const
    {
        const auto known = m_design.constFind(widget);
        if (known != m_design.constEnd())
            return *known;
        return m_design[widget] = widget->geometry();
    }

    // A tab control's sheets cover it whole: it is as large as the largest sheet needs and as
    // wide as its row of tabs.
    QSize layOutTabs(QTabWidget *tabs, QSize minimum)
    {
        QSize size = designOf(tabs).size().expandedTo(minimum);
        const QTabBar *bar = tabs->tabBar();
        size.setWidth(std::max(size.width(), bar->sizeHint().width() + 2 * bar->x() + 2));
        const std::vector<QWidget *> sheets = placedIn(tabs);
        for (QWidget *sheet : sheets)
            size = size.expandedTo(layOut(sheet, size));
        for (QWidget *sheet : sheets) {
            layOut(sheet, size);
            sheet->setGeometry(QRect(QPoint(0, 0), size));
        }
        return size;
    }

    // movesAtEdge tells for each control whether it moves with the edge it stands at, or
    // stretches.
    static std::vector<int> solve(Qt::Orientation axis, const std::vector<QRect> &design,
                                  const std::vector<QSize> &need,
                                  const std::vector<bool> &movesAtEdge, int extent)
    {
        const Qt::Orientation across = axis == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal;
        const int count = int(design.size());
        AxisSolver solver(count);
        const auto nearOf = AxisSolver::nearNode;
        const auto farOf = AxisSolver::farNode;
        solver.atLeast(0, 1, extent);
        std::vector<int> sizes;
        std::vector<bool> moves(size_t(count), false);
        for (int i = 0; i < count; ++i) {
            const Span s = along(design[size_t(i)], axis);
            const int wanted = axis == Qt::Horizontal ? need[size_t(i)].width()
                                                      : need[size_t(i)].height();
            sizes.push_back(std::max(wanted, s.far - s.near));
            solver.atLeast(0, nearOf(i), s.near);
            solver.atLeast(nearOf(i), farOf(i), sizes.back());
            const int room = extent - s.far;
            solver.atLeast(farOf(i), 1, std::clamp(room, 0, kEdgeRoom));
            if (room >= 0 && room <= kAnchorRoom) {
                solver.atLeast(1, farOf(i), -room);
                if (movesAtEdge[size_t(i)]) {
                    moves[size_t(i)] = true;
                    solver.atLeast(farOf(i), nearOf(i), -sizes.back());
                }
            }
        }
        for (int i = 0; i < count; ++i) {
            for (int j = 0; j < count; ++j) {
                if (i == j)
                    continue;
                const QRect &a = design[size_t(i)];
                const QRect &b = design[size_t(j)];
                const Span sa = along(a, axis);
                const Span sb = along(b, axis);
                // Edges that line up stay lined up.
                if (sa.near == sb.near)
                    solver.atLeast(nearOf(i), nearOf(j), 0);
                if (sa.far == sb.far)
                    solver.atLeast(farOf(i), farOf(j), 0);
                const QPoint start = axis == Qt::Horizontal ? QPoint(b.left(), b.center().y())
                                                            : QPoint(b.center().x(), b.top());
                if (a.contains(start)
                    && !b.contains(axis == Qt::Horizontal ? QPoint(a.left(), a.center().y())
                                                          : QPoint(a.center().x(), a.top()))) {
                    // b lies on a, as a frame's title on the frame: it moves with a, and a
                    // reaches past its end.
                    solver.atLeast(nearOf(i), nearOf(j), sb.near - sa.near);
                    if (sb.far <= sa.far)
                        solver.atLeast(farOf(j), farOf(i), std::min(sa.far - sb.far, kEdgeRoom));
                } else if (overlap(along(a, across), along(b, across)) && sa.far <= sb.near) {
                    // b follows a on its line and is pushed along by it.
                    solver.atLeast(farOf(i), nearOf(j), std::min(sb.near - sa.far, kNeighbourRoom));
                }
            }
        }
        // What moves with the edge takes along the control that stands right before it on its
        // line, as the toolbar's last two buttons.
        for (bool spread = true; spread;) {
            spread = false;
            for (int i = 0; i < count; ++i) {
                for (int j = 0; j < count; ++j) {
                    const Span sa = along(design[size_t(i)], axis);
                    const Span sb = along(design[size_t(j)], axis);
                    if (i != j && moves[size_t(j)] && !moves[size_t(i)] && movesAtEdge[size_t(i)]
                        && sa.far <= sb.near && sb.near - sa.far <= kAnchorRoom
                        && overlap(along(design[size_t(i)], across),
                                   along(design[size_t(j)], across))) {
                        moves[size_t(i)] = true;
                        solver.atLeast(nearOf(j), farOf(i), sa.far - sb.near);
                        solver.atLeast(farOf(i), nearOf(i), -sizes[size_t(i)]);
                        spread = true;
                    }
                }
            }
        }
        std::vector<int> result;
        solver.solve();
        for (int node = 0; node < 2 + 2 * count; ++node)
            result.push_back(solver.at(node));
        return result;
    }

    QList<const QWidget *> m_leaveOut;
    mutable QHash<const QWidget *, QRect> m_design;
};

} // namespace

bool translationLoaded()
{
    // Every translation of the program names the conversion groups in its language.
    for (const conversion::Group &group : conversion::groups()) {
        const std::string_view english = conversion::stringText(group.stringNumber);
        if (catalogueText(english) != QString::fromUtf8(english.data(), qsizetype(english.size())))
            return true;
    }
    return false;
}

void setTextsToFit(QWidget *control, const QStringList &texts)
{
    control->setProperty(kTextsToFit, texts);
}

QSize growToFit(QWidget *container, const QList<const QWidget *> &leaveOut, QSize atLeast)
{
    Fitter fitter(leaveOut);
    return fitter.layOut(container, container->size().expandedTo(atLeast));
}

void mirrorPlacement(QWidget *container)
{
    if (!container->isRightToLeft())
        return;
    for (QObject *child : container->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (!control || !isOwnPart(control))
            continue;
        if (!qobject_cast<QTabWidget *>(container)) {
            QRect placed = control->geometry();
            placed.moveLeft(container->width() - placed.left() - placed.width());
            control->setGeometry(placed);
        }
        if (placesChildren(control))
            mirrorPlacement(control);
    }
}
