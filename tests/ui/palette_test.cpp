// Every text of the main window, the about box and the options dialog reads against what is
// drawn behind it, under the light palette and under a dark one; the pictures and the focused
// list's mark stay visible.
// The windows are drawn as the user sees them and the pixels measured: behind a text is the
// colour that fills most of its box, the text is the pixel farthest from it in contrast.
#include "test_main.h"
#include "window_fixture.h"

#include "platform/qt/help_viewer.h"
#include "ui/about_dialog.h"
#include "ui/options_dialog.h"
#include "ui/panel3d.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTextList>

#include <cmath>

namespace {

// The WCAG 2.1 formulas, written out here on their own so that the test does not take the
// program's word for them.
double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb))
           + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark desktop theme: Fusion's own palette built from a dark grey, with a selection whose
// text reads on it, as a well-made dark theme has.
QPalette darkPalette()
{
    QPalette p(QColor(49, 54, 59));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, QColor(239, 240, 241));
        p.setColor(group, QPalette::ButtonText, QColor(239, 240, 241));
        p.setColor(group, QPalette::Text, QColor(239, 240, 241));
        p.setColor(group, QPalette::Base, QColor(35, 38, 41));
        p.setColor(group, QPalette::AlternateBase, QColor(49, 54, 59));
        p.setColor(group, QPalette::Highlight, QColor(61, 174, 233));
        p.setColor(group, QPalette::HighlightedText, QColor(35, 38, 41));
        p.setColor(group, QPalette::ToolTipBase, QColor(49, 54, 59));
        p.setColor(group, QPalette::ToolTipText, QColor(239, 240, 241));
    }
    return p;
}

struct Measured
{
    QString what;
    double ratio;
    double required;
};

// The desktop's own colours for a chosen entry, which the style draws a shade lighter or darker
// in a list without the focus. Where the theme's pair itself falls short of 4.5 (the light
// palette's white on blue does), the program can only draw it as the theme gives it; it must
// still stand out.
double selectionRequirement(const QPalette &palette)
{
    double pair = 21;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        pair = std::min(pair, contrast(palette.color(group, QPalette::Highlight).rgb(),
                                       palette.color(group, QPalette::HighlightedText).rgb()));
    return pair >= 4.5 ? 4.5 : 3.0;
}

class Meter
{
public:
    explicit Meter(QWidget *window)
        : m_window(window)
        , m_image(window->grab().toImage().convertToFormat(QImage::Format_RGB32))
    { }

    // The ratio of the text drawn in rect (in control's coordinates) to what lies behind it.
    void text(const QString &what, const QWidget *control, const QRect &rect, double required = 4.5)
    {
        const QRect box = onWindow(control, rect);
        const QRgb behind = mostCommon(box);
        double best = 1;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x)
                best = std::max(best, contrast(m_image.pixel(x, y), behind));
        }
        results.push_back({what, best, required});
    }

    // A picture drawn in dark lines for a light face: how its darkest pixel stands out from
    // the face around it.
    double darkestAgainstFace(const QWidget *control, const QRect &picture) const
    {
        const QRect box = onWindow(control, picture);
        const QRgb face = mostCommon(onWindow(control, control->rect()), box);
        QRgb darkest = face;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                if (luminance(m_image.pixel(x, y)) < luminance(darkest))
                    darkest = m_image.pixel(x, y);
            }
        }
        return contrast(darkest, face);
    }

    // Whether the colour is drawn anywhere in the control.
    bool draws(const QWidget *control, QColor colour) const
    {
        const QRect box = onWindow(control, control->rect());
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                if (m_image.pixel(x, y) == colour.rgb())
                    return true;
            }
        }
        return false;
    }

    std::vector<Measured> results;

private:
    QRect onWindow(const QWidget *control, const QRect &rect) const
    {
        const QRect visible = control->visibleRegion().boundingRect() & rect;
        return QRect(control->mapTo(m_window, visible.topLeft()), visible.size()) & m_image.rect();
    }

    QRgb mostCommon(const QRect &box, const QRect &leftOut = {}) const
    {
        QHash<QRgb, int> counts;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                if (!leftOut.contains(x, y))
                    ++counts[m_image.pixel(x, y)];
            }
        }
        QRgb common = 0;
        int most = -1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > most) {
                most = it.value();
                common = it.key();
            }
        }
        return common;
    }

    QWidget *m_window;
    QImage m_image;
};

QString nameOf(const QWidget *control)
{
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                           : control->objectName();
}

// Every control of the window that shows text, each with the box its text is drawn in. Disabled
// controls are left out: a control that cannot be used is exempt from the contrast rule.
void measureTexts(Meter &meter, QWidget *window)
{
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisible() || !control->isEnabled() || control->window() != window)
            continue;
        const QString name = nameOf(control);
        if (auto *label = qobject_cast<QLabel *>(control)) {
            if (!label->text().isEmpty())
                meter.text(name, label, label->contentsRect());
        } else if (auto *panel = qobject_cast<Panel3D *>(control)) {
            if (!panel->caption().trimmed().isEmpty())
                meter.text(name, panel, panel->rect().adjusted(2, 2, -2, -2));
        } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
            if (!edit->text().isEmpty())
                meter.text(name, edit, edit->rect().adjusted(3, 3, -3, -3));
        } else if (auto *list = qobject_cast<QListWidget *>(control)) {
            for (int row = 0; row < list->count(); ++row) {
                const QRect item = list->visualItemRect(list->item(row));
                // Rows scrolled out of sight, or cut in half at the bottom, show no text.
                if ((item & list->viewport()->rect()) != item)
                    continue;
                const bool chosen = list->item(row)->isSelected();
                meter.text(
                    name + QStringLiteral(" row %1%2").arg(row).arg(chosen ? " (chosen)" : ""),
                    list->viewport(), item, chosen ? selectionRequirement(list->palette()) : 4.5);
            }
        } else if (auto *bar = qobject_cast<QMenuBar *>(control)) {
            for (QAction *menu : bar->actions())
                meter.text(name + u' ' + menu->text(), bar, bar->actionGeometry(menu));
        } else if (auto *tabs = qobject_cast<QTabBar *>(control)) {
            for (int i = 0; i < tabs->count(); ++i)
                meter.text(name + u' ' + tabs->tabText(i), tabs,
                           tabs->tabRect(i).adjusted(3, 3, -3, -1));
        } else if (auto *box = qobject_cast<QGroupBox *>(control)) {
            // The caption lies on the frame's top line, in the band of its first text line.
            if (!box->title().isEmpty())
                meter.text(name, box, QRect(0, 0, box->width(), box->fontMetrics().height()));
        } else if (auto *check = qobject_cast<QCheckBox *>(control)) {
            QStyleOptionButton option;
            option.initFrom(check);
            option.text = check->text();
            meter.text(name, check,
                       check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check));
        } else if (auto *option = qobject_cast<QRadioButton *>(control)) {
            QStyleOptionButton style;
            style.initFrom(option);
            style.text = option->text();
            meter.text(
                name, option,
                option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option));
        } else if (auto *button = qobject_cast<QPushButton *>(control)) {
            meter.text(name, button, button->rect().adjusted(5, 5, -5, -5));
        }
    }
}

} // namespace

class PaletteTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyTextReads_data();
    void everyTextReads();
    void lightPaletteKeepsTheColoursAsDrawn();
    void followsAThemeChange();
    void focusedListMarksItsEntry_data();
    void focusedListMarksItsEntry();
    void helpPagesRead_data();
    void helpPagesRead();
    void helpListMarkersShow_data();
    void helpListMarkersShow();

private:
    void usePalette(const QString &name);
};

void PaletteTest::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void PaletteTest::usePalette(const QString &name)
{
    QApplication::setPalette(name == u"dark" ? darkPalette()
                                             : QApplication::style()->standardPalette());
}

void PaletteTest::everyTextReads_data()
{
    QTest::addColumn<QString>("palette");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

void PaletteTest::everyTextReads()
{
    QFETCH(QString, palette);
    usePalette(palette);
    WindowFixture f;
    frmMain *w = f.load();
    f.pick(1, 2); // Meters to Feet: both units, a chosen row in each list
    f.calculate("10");
    auto *tip = f.find<Panel3D>(QStringLiteral("ToolTip"));
    tip->setCaption(QStringLiteral("Calculate"));
    tip->resize(tip->captionWidth() + 4, tip->height());
    tip->show();

    std::vector<Measured> all;
    Meter main(w);
    measureTexts(main, w);
    all.insert(all.end(), main.results.begin(), main.results.end());

    // The pictures: the arrow on the window, the toolbar's on their faces.
    auto *arrow = f.find<QLabel>(QStringLiteral("Image1"));
    Meter arrowMeter(w);
    arrowMeter.text(QStringLiteral("Image1"), arrow, arrow->rect());
    QVERIFY2(arrowMeter.results.front().ratio >= 3.0,
             qPrintable(QString::number(arrowMeter.results.front().ratio)));
    for (int i = 0; i < 8; ++i) {
        QToolButton *button = f.button(i);
        const QRect picture
            = QRect(QPoint(), QSize(32, 32)).translated(button->rect().center() - QPoint(15, 15));
        const double ratio = main.darkestAgainstFace(button, picture);
        QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1: %2").arg(i).arg(ratio)));
    }

    {
        frmAbout about(w);
        f.watchdog.allow(&about);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        Meter meter(&about);
        measureTexts(meter, &about);
        all.insert(all.end(), meter.results.begin(), meter.results.end());
    }
    {
        frmOpt options(f.settings, f.desktop.fileDialog, *w);
        f.watchdog.allow(&options);
        options.show();
        QVERIFY(QTest::qWaitForWindowExposed(&options));
        auto *tabs = options.findChild<QTabWidget *>(QStringLiteral("tabOpt"));
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            Meter meter(&options);
            measureTexts(meter, &options);
            for (Measured &m : meter.results)
                m.what.prepend(tabs->tabText(tab) + QStringLiteral(": "));
            all.insert(all.end(), meter.results.begin(), meter.results.end());
        }
        options.reject();
    }

    QVERIFY(all.size() > 40);
    const auto lowest = std::min_element(all.begin(), all.end(),
                                         [](auto &a, auto &b) { return a.ratio < b.ratio; });
    qInfo("lowest contrast under the %s palette: %.2f (%s), of %d texts", qPrintable(palette),
          lowest->ratio, qPrintable(lowest->what), int(all.size()));
    std::vector<Measured> own;
    for (const Measured &m : all) {
        if (m.required >= 4.5)
            own.push_back(m);
    }
    const auto lowestOwn = std::min_element(own.begin(), own.end(),
                                            [](auto &a, auto &b) { return a.ratio < b.ratio; });
    qInfo("lowest outside the theme's own selection colours: %.2f (%s)", lowestOwn->ratio,
          qPrintable(lowestOwn->what));
    QStringList unreadable;
    for (const Measured &m : all) {
        if (m.ratio < m.required)
            unreadable << QStringLiteral("%1 %2").arg(m.what).arg(m.ratio, 0, 'f', 2);
    }
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
}

void PaletteTest::lightPaletteKeepsTheColoursAsDrawn()
{
    // Under the light palette the fixed colours are drawn exactly as given: the titles of the
    // about box, the desktop's own text colours on the fixed backgrounds, the black arrow.
    usePalette(QStringLiteral("light"));
    const QPalette light = QApplication::palette();
    WindowFixture f;
    frmMain *w = f.load();
    f.pick(1, 2);
    f.calculate("10");
    Meter main(w);
    QVERIFY(main.draws(f.txtInput(), light.color(QPalette::Text)));
    QVERIFY(main.draws(f.find<Panel3D>(QStringLiteral("pnlStatus")),
                       light.color(QPalette::WindowText)));
    QVERIFY(main.draws(f.find<QLabel>(QStringLiteral("Image1")), Qt::black));
    QCOMPARE(f.button(0)->palette().color(QPalette::Button), light.color(QPalette::Button));

    frmAbout about(w);
    f.watchdog.allow(&about);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    Meter meter(&about);
    QVERIFY(meter.draws(about.findChild<QLabel *>(QStringLiteral("Label1")), QColor(128, 0, 0)));
    QVERIFY(meter.draws(about.findChild<QLabel *>(QStringLiteral("Label2")), QColor(0, 0, 128)));
}

void PaletteTest::followsAThemeChange()
{
    // The desktop turns dark while the program runs: the fixed backgrounds' texts follow.
    usePalette(QStringLiteral("light"));
    WindowFixture f;
    frmMain *w = f.load();
    f.pick(1, 2);
    QTest::keyClicks(f.txtInput(), "10");
    frmAbout about(w);
    f.watchdog.allow(&about);
    about.show();
    usePalette(QStringLiteral("dark"));
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QColor input = f.txtInput()->palette().color(QPalette::Text);
    QVERIFY(contrast(input.rgb(), QColor(192, 192, 192).rgb()) >= 4.5);
    const QColor title = about.findChild<QLabel *>(QStringLiteral("Label1"))
                             ->palette()
                             .color(QPalette::WindowText);
    QVERIFY(contrast(title.rgb(), about.palette().color(QPalette::Window).rgb()) >= 4.5);
    usePalette(QStringLiteral("light"));
    QCOMPARE(f.txtInput()->palette().color(QPalette::Text),
             QApplication::palette().color(QPalette::Text));
}

void PaletteTest::focusedListMarksItsEntry_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<bool>("typeList"); // else the group list
    QTest::addColumn<int>("group"); // picked before, -1 for none
    QTest::addColumn<int>("type"); // picked before, -1 for none
    for (const char *palette : {"light", "dark"}) {
        QTest::addRow("%s, group list, nothing chosen", palette) << palette << false << -1 << -1;
        QTest::addRow("%s, group list, one chosen", palette) << palette << false << 2 << -1;
        QTest::addRow("%s, type list, nothing chosen", palette) << palette << true << 1 << -1;
        QTest::addRow("%s, type list, one chosen", palette) << palette << true << 1 << 3;
        // The list has scrolled to show its last entry, and the mark goes with the entry.
        QTest::addRow("%s, type list, last chosen", palette) << palette << true << 1 << 11;
        QTest::addRow("%s, type list, empty", palette) << palette << true << -1 << -1;
    }
}

void PaletteTest::focusedListMarksItsEntry()
{
    // The list with the focus draws a rectangle on its current entry, or on the first when none
    // is current, without choosing it. The mark is what changes when the focus comes in by the
    // access key; it surrounds the entry and stands out from the entry's background.
    QFETCH(QString, palette);
    QFETCH(bool, typeList);
    QFETCH(int, group);
    QFETCH(int, type);
    usePalette(palette);
    WindowFixture f;
    frmMain *w = f.load();
    if (group >= 0)
        f.pick(group, type);
    QListWidget *list = typeList ? f.lstType() : f.lstGroup();
    QListWidget *other = typeList ? f.lstGroup() : f.lstType();
    const int chosen = typeList ? type : group;
    const auto image = [list] {
        return list->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };

    other->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), other);
    const QImage unfocused = image();
    if (f.txtInput()->isEnabled()) {
        f.txtInput()->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), f.txtInput());
        QCOMPARE(image(), unfocused);
    }

    QTest::keyClick(w, typeList ? Qt::Key_T : Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), list);
    const QImage focused = image();
    QCOMPARE(list->currentRow(), chosen);
    QCOMPARE(int(list->selectedItems().size()), chosen >= 0 ? 1 : 0);

    // Where the entry lies in the list; an empty list has the place of a first entry.
    const int row = std::max(chosen, 0);
    const QRect inViewport = list->count() > 0
                                 ? list->visualItemRect(list->item(row))
                                 : QRect(
                                     0, 0, list->viewport()->width(),
                                     f.lstGroup()->visualItemRect(f.lstGroup()->item(0)).height());
    const QRect entry = inViewport.translated(list->viewport()->pos());
    QHash<QRgb, int> counts;
    for (int y = entry.top(); y <= entry.bottom(); ++y) {
        for (int x = entry.left(); x <= entry.right(); ++x)
            ++counts[unfocused.pixel(x, y)];
    }
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(background, -1))
            background = it.key();
    }

    QRect mark;
    int marked = 0;
    double weakest = 21;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) == unfocused.pixel(x, y))
                continue;
            mark |= QRect(x, y, 1, 1);
            ++marked;
            weakest = std::min(weakest, contrast(focused.pixel(x, y), background));
        }
    }
    qInfo("mark %d,%d %dx%d of %d pixels on the entry %d,%d %dx%d; weakest contrast %.2f", mark.x(),
          mark.y(), mark.width(), mark.height(), marked, entry.x(), entry.y(), entry.width(),
          entry.height(), weakest);
    QVERIFY2(marked > 0, "the focus shows nowhere");
    QVERIFY(entry.contains(mark));
    QVERIFY(mark.width() >= entry.width() - 4);
    QVERIFY(mark.height() >= entry.height() - 4);
    // A rectangle round the entry, dotted at the least, not a spot.
    QVERIFY(marked >= (entry.width() + entry.height()) * 2 / 3);
    QVERIFY2(weakest >= 3.0, qPrintable(QString::number(weakest)));

    // The mark leaves with the focus, on the screen too, where only what the list has drawn
    // anew is changed.
    const auto onScreen = [w, list] {
        QApplication::processEvents();
        const QRect box(list->mapTo(w, QPoint()), list->size());
        return w->screen()
            ->grabWindow(w->winId(), box.x(), box.y(), box.width(), box.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    QTRY_COMPARE(onScreen(), focused);
    if (chosen < 0 && list->count() > 1) {
        // And it moves off the first entry with the first choice.
        QTest::keyClick(list, Qt::Key_End);
        QCOMPARE(list->currentRow(), list->count() - 1);
        QTRY_COMPARE(onScreen(), image());
    }
    QTest::keyClick(w, typeList ? Qt::Key_G : Qt::Key_T, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), other);
    if (chosen >= 0)
        QCOMPARE(image(), unfocused);
    QTRY_COMPARE(onScreen(), image());
}

void PaletteTest::helpPagesRead_data()
{
    everyTextReads_data();
}

void PaletteTest::helpPagesRead()
{
    // The manual sets its own heading colours, so it sets its page's colours as well: every
    // paragraph, heading and table cell of it reads under either palette.
    QFETCH(QString, palette);
    usePalette(palette);
    const QFileInfo manual(QStringLiteral(MENSURA_HELP_FILE));
    HelpViewer viewer({manual.absolutePath()});
    QVERIFY(viewer.showContents(nullptr, manual.fileName()));
    QWidget *window = viewer.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *browser = window->findChild<QTextBrowser *>();
    QTextDocument *document = browser->document();
    std::vector<Measured> all;
    for (int page = 0; page < 6; ++page) {
        browser->verticalScrollBar()->setValue(page * browser->viewport()->height());
        Meter meter(window);
        const QPoint offset(browser->horizontalScrollBar()->value(),
                            browser->verticalScrollBar()->value());
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            const QRect box
                = document->documentLayout()->blockBoundingRect(block).toAlignedRect().translated(
                    -offset);
            if (block.text().trimmed().isEmpty() || !browser->viewport()->rect().contains(box))
                continue;
            meter.text(block.text().left(30), browser->viewport(), box);
        }
        all.insert(all.end(), meter.results.begin(), meter.results.end());
    }
    viewer.close();
    QVERIFY(all.size() > 30);
    const auto lowest = std::min_element(all.begin(), all.end(),
                                         [](auto &a, auto &b) { return a.ratio < b.ratio; });
    qInfo("lowest contrast of the manual under the %s palette: %.2f (%s)", qPrintable(palette),
          lowest->ratio, qPrintable(lowest->what));
    QVERIFY2(lowest->ratio >= 4.5, qPrintable(lowest->what));
}

void PaletteTest::helpListMarkersShow_data()
{
    everyTextReads_data();
}

void PaletteTest::helpListMarkersShow()
{
    // The bullets and numbers of the manual's lists are drawn in no colour of the page's own:
    // they stand out from the page's background under either palette, as its text does.
    QFETCH(QString, palette);
    usePalette(palette);
    const QFileInfo manual(QStringLiteral(MENSURA_HELP_FILE));
    HelpViewer viewer({manual.absolutePath()});
    QVERIFY(viewer.showContents(nullptr, manual.fileName()));
    QWidget *window = viewer.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *browser = window->findChild<QTextBrowser *>();
    QTextDocument *document = browser->document();
    std::vector<Measured> all;
    for (int page = 0; page < 6; ++page) {
        browser->verticalScrollBar()->setValue(page * browser->viewport()->height());
        Meter meter(window);
        const QPoint offset(browser->horizontalScrollBar()->value(),
                            browser->verticalScrollBar()->value());
        const int em = browser->fontMetrics().height();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            if (!block.textList() || block.text().trimmed().isEmpty())
                continue;
            const QRectF box = document->documentLayout()->blockBoundingRect(block);
            const QTextLine first = block.layout()->lineAt(0);
            // The marker stands in the indent, left of where the item's first line begins.
            const QPoint start = (box.topLeft() + first.rect().topLeft()).toPoint() - offset;
            const QRect marker(start.x() - 2 * em, start.y(), 2 * em - 2, qRound(first.height()));
            if (!browser->viewport()->rect().contains(marker))
                continue;
            meter.text(QStringLiteral("marker of ") + block.text().left(30), browser->viewport(),
                       marker, 3.0);
        }
        all.insert(all.end(), meter.results.begin(), meter.results.end());
    }
    viewer.close();
    QVERIFY(all.size() > 20);
    const auto lowest = std::min_element(all.begin(), all.end(),
                                         [](auto &a, auto &b) { return a.ratio < b.ratio; });
    qInfo("lowest contrast of a list marker under the %s palette: %.2f (%s)", qPrintable(palette),
          lowest->ratio, qPrintable(lowest->what));
    QVERIFY2(lowest->ratio >= 3.0, qPrintable(lowest->what));
}

MENSURA_TEST_MAIN(PaletteTest)
#include "palette_test.moc"
