// The windows' geometry beyond English: without a translation every control stays where it
// is; with one, every caption, tab, list entry and menu item shows whole; the toolbar tip stays
// inside the window; a right-to-left layout mirrors every placed control.
#include "test_main.h"
#include "window_fixture.h"

#include "ui/about_dialog.h"
#include "ui/frame_box.h"
#include "ui/options_dialog.h"
#include "ui/panel3d.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QFontInfo>
#include <QMenuBar>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace {

// A translation that makes every text longer than any real one is likely to: each gets 60% of
// itself again, and in the Cyrillic kind every Latin letter becomes a Cyrillic one, whose
// letters run wider in most fonts. The short kind keeps the English texts, but for the
// catalogue's, which it writes in small letters: a translation whose texts all fit. The tabs
// kind is the short one with long captions of the options dialog's tabs only, which then need
// more room than the pages below them.
class LongTexts final : public QTranslator
{
public:
    enum class Kind { Longer, Cyrillic, Short, Tabs };

    explicit LongTexts(Kind kind)
        : m_kind(kind)
    { }

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (!source || !*source)
            return {};
        QString text = QString::fromUtf8(source);
        if (qstrcmp(context, "Catalogue") == 0 && (m_kind == Kind::Short || m_kind == Kind::Tabs))
            return text.toLower();
        static const QStringList tabs{QStringLiteral("Status Bar"), QStringLiteral("Tool Bar"),
                                      QStringLiteral("Calculator")};
        if (m_kind == Kind::Short
            || (m_kind == Kind::Tabs && (qstrcmp(context, "frmOpt") != 0 || !tabs.contains(text))))
            return text;
        // A shortcut after a tab stays as it is.
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        const QString shortcut = tab < 0 ? QString() : text.mid(tab);
        if (tab >= 0)
            text.truncate(tab);
        QString more = text.left((text.size() * 6 + 9) / 10);
        more.remove(QLatin1Char('&'));
        text += more;
        if (m_kind == Kind::Cyrillic) {
            static const QString latin = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
            static const QString cyrillic = QString::fromUtf8("абцдефгхийклмнопярстувшхыз");
            for (QChar &c : text) {
                const qsizetype at = latin.indexOf(c.toLower());
                if (at >= 0)
                    c = c.isUpper() ? cyrillic.at(at).toUpper() : cyrillic.at(at);
            }
        }
        return text + shortcut;
    }

private:
    Kind m_kind;
};

// Installs a translator for as long as it lives.
class Installed
{
public:
    explicit Installed(QTranslator *translator)
        : m_translator(translator)
    {
        QCoreApplication::installTranslator(m_translator);
    }
    ~Installed() { QCoreApplication::removeTranslator(m_translator); }
    Installed(const Installed &) = delete;
    Installed &operator=(const Installed &) = delete;

private:
    QTranslator *m_translator;
};

// The program's shipped translations that the build produced, by language: built into the
// program's resources or written into the build tree.
QString shippedTranslation(const QString &language)
{
    const QString name = QStringLiteral("mensura_%1.qm").arg(language);
    for (const QString &root : {QStringLiteral(":/"), QStringLiteral(MENSURA_BUILD_DIR)}) {
        QDirIterator files(root, {name}, QDir::Files, QDirIterator::Subdirectories);
        if (files.hasNext())
            return files.next();
    }
    return {};
}

// The windows of one run, built under whatever translation and direction are set.
struct Windows
{
    WindowFixture f;
    std::unique_ptr<frmOpt> options;
    std::unique_ptr<frmAbout> about;

    Windows()
    {
        f.load();
        options = std::make_unique<frmOpt>(f.settings, f.desktop.fileDialog, *f.window);
        about = std::make_unique<frmAbout>(f.window.get());
    }

    QWidget *client() const { return f.window->centralWidget(); }
};

// A name for every placed control under root, by the path of object names (a tab sheet by its
// place among its siblings).
void forEachPlaced(QWidget *root, const std::function<void(const QString &, QWidget *)> &visit,
                   const QString &path = {})
{
    const QObjectList children = root->children();
    for (int i = 0; i < children.size(); ++i) {
        auto *control = qobject_cast<QWidget *>(children[i]);
        if (!control || control->isWindow()
            || control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QString name = control->objectName().isEmpty() ? QStringLiteral("sheet%1").arg(i)
                                                             : control->objectName();
        visit(path + name, control);
        if (qobject_cast<QTabWidget *>(control) || qobject_cast<FrameBox *>(control)
            || qobject_cast<Panel3D *>(control)
            || control->metaObject() == &QWidget::staticMetaObject)
            forEachPlaced(control, visit, path + name + QLatin1Char('/'));
    }
}

int textWidth(const QWidget *control, const QString &text)
{
    return control->fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

// The mouse moves to local on widget.
void moveOn(QWidget *widget, QPoint local)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(widget->mapToGlobal(local)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// How far each text of a window falls short of its room, and the room the tightest texts are
// left.
struct Fit
{
    QStringList faults;
    std::multimap<int, QString> rooms;

    // A label sized to its text has no room to spare, nor a tip moved back from the window's
    // edge: they are no figure of the layout's.
    void room(const QString &name, int need, int room, bool noFigure = false)
    {
        if (need > room)
            faults << QStringLiteral("%1 needs %2 px, has %3").arg(name).arg(need).arg(room);
        if (!noFigure)
            rooms.emplace(room - need, name);
    }

    QString tightest() const
    {
        QStringList least;
        for (auto it = rooms.begin(); it != rooms.end() && least.size() < 3; ++it)
            least << QStringLiteral("%1 px %2").arg(it->first).arg(it->second);
        return least.join(QStringLiteral("; "));
    }
};

using Geometry = std::map<QString, QRect>;

// Every caption of the controls placed under root against its room, and every control inside
// its container and clear of the neighbours it is clear of in English.
void measure(QWidget *root, const QString &window, const Geometry &english, Fit &fit)
{
    forEachPlaced(root, [&](const QString &path, QWidget *control) {
        const QString name = window + QLatin1Char('/') + path;
        const QStyle *style = control->style();
        if (control->isHidden() || control->size().isEmpty())
            return;
        const QRect inside = control->parentWidget()->rect();
        if (!inside.contains(control->geometry()))
            fit.faults << QStringLiteral("%1 at %2,%3 %4x%5 leaves its container of %6x%7")
                              .arg(name)
                              .arg(control->x())
                              .arg(control->y())
                              .arg(control->width())
                              .arg(control->height())
                              .arg(inside.width())
                              .arg(inside.height());
        if (auto *check = qobject_cast<QCheckBox *>(control)) {
            fit.room(name,
                     style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, control)
                         + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, control)
                         + textWidth(control, check->text()),
                     control->width());
        } else if (auto *option = qobject_cast<QRadioButton *>(control)) {
            fit.room(name,
                     style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, control)
                         + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, control)
                         + textWidth(control, option->text()),
                     control->width());
        } else if (auto *button = qobject_cast<QPushButton *>(control)) {
            fit.room(name,
                     textWidth(control, button->text())
                         + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, control),
                     control->width());
        } else if (auto *label = qobject_cast<QLabel *>(control)) {
            if (label->wordWrap())
                fit.room(name + QStringLiteral(" (height)"), label->heightForWidth(label->width()),
                         label->height());
            else if (label->pixmap().isNull())
                fit.room(name, textWidth(control, label->text()), label->contentsRect().width(),
                         true);
        } else if (auto *panel = qobject_cast<Panel3D *>(control)) {
            if (!panel->caption().isEmpty()) {
                // Drawn in the panel's own font, not a smaller one.
                fit.room(name, panel->captionWidth(), panel->width());
                if (panel->captionFont().pointSizeF() < panel->font().pointSizeF())
                    fit.faults << QStringLiteral("%1 draws \"%2\" in a smaller font")
                                      .arg(name, panel->caption());
            }
        } else if (auto *frame = qobject_cast<FrameBox *>(control)) {
            // The caption cut into the top line ends before the frame's right edge.
            if (!frame->title().isEmpty())
                fit.room(name, 8 + textWidth(control, frame->title()), frame->width());
        } else if (auto *tabs = qobject_cast<QTabWidget *>(control)) {
            const QTabBar *bar = tabs->tabBar();
            for (int i = 0; i < bar->count(); ++i) {
                const QRect tab = bar->tabRect(i).translated(bar->pos());
                const QString tabName = QStringLiteral("%1 tab %2").arg(name).arg(i);
                fit.room(tabName, textWidth(bar, bar->tabText(i)), bar->tabRect(i).width());
                fit.room(tabName + QStringLiteral(" (end)"), tab.right() + 1, tabs->width());
            }
        }
        // The neighbours on the same container: none covers another that it does not cover in
        // English (a title lies on its frame's edge, the about box's first two lines touch).
        const QString parentPath = name.left(name.lastIndexOf(QLatin1Char('/')) + 1);
        for (QObject *sibling : control->parentWidget()->children()) {
            auto *other = qobject_cast<QWidget *>(sibling);
            if (!other || other == control || other->isWindow() || other->isHidden()
                || other->objectName().isEmpty() || other->size().isEmpty()
                || other->objectName().startsWith(QLatin1String("qt_"))
                || other->objectName() < control->objectName()
                || !control->geometry().intersects(other->geometry()))
                continue;
            const auto a = english.find(name);
            const auto b = english.find(parentPath + other->objectName());
            if (a != english.end() && b != english.end() && a->second.intersects(b->second))
                continue;
            fit.faults << QStringLiteral("%1 covers %2").arg(name, other->objectName());
        }
    });
}

// Every entry of both lists, each group picked in turn, against the room the list gives it.
void measureLists(WindowFixture &f, Fit &fit)
{
    const auto entries = [&fit](QListWidget *list, const QString &name) {
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list)
                           + 1;
        for (int i = 0; i < list->count(); ++i)
            fit.room(QStringLiteral("%1 \"%2\"").arg(name, list->item(i)->text()),
                     textWidth(list, list->item(i)->text()) + 2 * margin,
                     list->viewport()->width());
    };
    entries(f.lstGroup(), QStringLiteral("main/lstGroup"));
    for (int group = 0; group < f.lstGroup()->count(); ++group) {
        f.pick(group, -1);
        // The scroll bar shows once the entries are there.
        f.lstType()->updateGeometry();
        QApplication::processEvents();
        entries(f.lstType(), QStringLiteral("main/lstType"));
    }
}

// The menu bar shows every title, and each menu (the popup and the precision submenu too) is as
// wide as its widest item.
void measureMenus(QMainWindow *window, Fit &fit)
{
    QMenuBar *bar = window->menuBar();
    for (QAction *title : bar->actions()) {
        const QRect place = bar->actionGeometry(title);
        fit.room(QStringLiteral("menu bar \"%1\"").arg(title->text()), place.right() + 1,
                 bar->width());
        if (place.isEmpty())
            fit.faults << QStringLiteral("menu bar hides \"%1\"").arg(title->text());
    }
    for (QMenu *menu : window->findChildren<QMenu *>()) {
        for (QAction *item : menu->actions()) {
            if (item->isSeparator())
                continue;
            fit.room(QStringLiteral("%1 item \"%2\"").arg(menu->objectName(), item->text()),
                     textWidth(menu, item->text()), menu->sizeHint().width(), true);
        }
    }
}

// The tip of every button, shown at both toolbar places, inside the window.
void measureTips(Fit &fit)
{
    for (const char *position : {"1", "2"}) {
        WindowFixture f;
        f.store(QStringLiteral("ToolBar/Position"), QLatin1String(position));
        f.load();
        auto *tip = f.find<Panel3D>(QStringLiteral("ToolTip"));
        for (int i = 0; i < 8; ++i) {
            moveOn(f.button(i), QPoint(1, 1));
            const QString name = QStringLiteral("tip of button %1, bar %2").arg(i).arg(position);
            fit.room(name, tip->captionWidth(), tip->width());
            fit.room(name + QStringLiteral(" (window's edge)"), tip->geometry().right() + 1,
                     f.window->centralWidget()->width(), true);
            moveOn(f.button(i), QPoint(-5, -5));
        }
    }
}

Geometry geometryOf(const Windows &w)
{
    Geometry all;
    const auto record = [&all](const QString &window, QWidget *root) {
        all[window] = QRect(QPoint(0, 0), root->size());
        forEachPlaced(root, [&](const QString &path, QWidget *control) {
            all[window + QLatin1Char('/') + path] = control->geometry();
        });
    };
    record(QStringLiteral("main"), w.client());
    record(QStringLiteral("options"), w.options.get());
    record(QStringLiteral("about"), w.about.get());
    return all;
}

} // namespace

class LayoutFitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void englishGeometryUnchanged();
    void translatedTextsFit_data();
    void translatedTextsFit();
    void tipStaysInsideTheWindow_data();
    void tipStaysInsideTheWindow();
    void rightToLeftMirrorsEveryPlacedControl_data();
    void rightToLeftMirrorsEveryPlacedControl();
};

void LayoutFitTest::englishGeometryUnchanged()
{
    // Measured with Debian's default font, DejaVu Sans; the options dialog's 7-point font is the
    // one its captions fit in.
    const std::pair<const char *, QRect> rows[] = {
        {"main", {0, 0, 473, 278}},
        {"main/Image1", {21, 114, 32, 32}},
        {"main/lblType", {200, 132, 99, 13}},
        {"main/lblGroup", {200, 45, 108, 13}},
        {"main/lstType", {200, 146, 267, 108}},
        {"main/lstGroup", {200, 60, 267, 69}},
        {"main/txtInput", {3, 90, 100, 19}},
        {"main/pnlTBar", {0, 0, 473, 42}},
        {"main/pnlTBar/cmdTBar0", {1, 1, 40, 40}},
        {"main/pnlTBar/cmdTBar1", {42, 1, 40, 40}},
        {"main/pnlTBar/cmdTBar2", {83, 1, 40, 40}},
        {"main/pnlTBar/cmdTBar3", {124, 1, 40, 40}},
        {"main/pnlTBar/cmdTBar4", {165, 1, 40, 40}},
        {"main/pnlTBar/cmdTBar5", {206, 1, 40, 40}},
        {"main/pnlTBar/cmdTBar6", {390, 1, 40, 40}},
        {"main/pnlTBar/cmdTBar7", {431, 1, 40, 40}},
        {"main/pnlStatus", {0, 257, 186, 20}},
        {"main/pnlTime", {188, 257, 74, 20}},
        {"main/pnlDate", {264, 257, 208, 20}},
        {"options", {0, 0, 292, 195}},
        {"options/cmdOK", {1, 164, 80, 30}},
        {"options/cmdCancel", {107, 164, 80, 30}},
        {"options/cmdApply", {211, 164, 80, 30}},
        {"options/tabOpt", {1, 1, 290, 160}},
        {"options/tabOpt/sheet1", {0, 0, 290, 160}},
        {"options/tabOpt/sheet1/fraSBopt", {82, 29, 130, 118}},
        {"options/tabOpt/sheet1/fraSBopt/chkSBdate", {15, 34, 80, 20}},
        {"options/tabOpt/sheet1/fraSBopt/chkSBtime", {15, 74, 80, 20}},
        {"options/tabOpt/sheet1/chkSBvis", {97, 25, 100, 20}},
        {"options/tabOpt/sheet2", {0, 0, 290, 160}},
        {"options/tabOpt/sheet2/fraTbOpt", {82, 29, 130, 117}},
        {"options/tabOpt/sheet2/fraTbOpt/optTBplace1", {15, 23, 91, 20}},
        {"options/tabOpt/sheet2/fraTbOpt/optTBplace2", {15, 52, 109, 20}},
        {"options/tabOpt/sheet2/fraTbOpt/chkToolTip", {15, 83, 91, 18}},
        {"options/tabOpt/sheet2/chkTbVis", {97, 25, 93, 20}},
        {"options/tabOpt/sheet3", {0, 0, 290, 160}},
        {"options/tabOpt/sheet3/optUseWinCalc", {7, 26, 133, 20}},
        {"options/tabOpt/sheet3/optUseApp", {161, 26, 116, 20}},
        {"options/tabOpt/sheet3/fraStyle", {31, 53, 93, 94}},
        {"options/tabOpt/sheet3/fraStyle/optStyle0", {15, 16, 63, 22}},
        {"options/tabOpt/sheet3/fraStyle/optStyle1", {14, 58, 61, 20}},
        {"options/tabOpt/sheet3/lblPathName", {157, 54, 22, 13}},
        {"options/tabOpt/sheet3/txtPathName", {158, 67, 115, 20}},
        {"options/tabOpt/sheet3/cmdBrowse", {204, 108, 69, 25}},
        {"about", {0, 0, 454, 160}},
        {"about/cmdOk", {367, 122, 78, 28}},
        {"about/Label1", {10, 0, 275, 38}},
        {"about/Label2", {10, 34, 78, 19}},
        {"about/Label3", {10, 54, 331, 38}},
        {"about/Label4", {10, 100, 40, 16}},
        {"about/Label7", {148, 100, 128, 16}},
        {"about/Label5", {10, 120, 61, 16}},
        {"about/Label8", {148, 120, 37, 16}},
        {"about/Label6", {10, 140, 51, 16}},
        {"about/Label9", {148, 140, 169, 16}},
    };
    Windows w;
    const Geometry measured = geometryOf(w);
    QStringList faults;
    for (const auto &[name, geometry] : rows) {
        const auto found = measured.find(QLatin1String(name));
        if (found == measured.end())
            faults << QStringLiteral("no %1").arg(QLatin1String(name));
        else if (found->second != geometry)
            faults << QStringLiteral("%1 at %2,%3 %4x%5")
                          .arg(QLatin1String(name))
                          .arg(found->second.x())
                          .arg(found->second.y())
                          .arg(found->second.width())
                          .arg(found->second.height());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QCOMPARE(w.options->font().pointSizeF(), 7.0);
}

void LayoutFitTest::translatedTextsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale"); // the clock's texts are the locale's
    QTest::newRow("60% longer") << "long"
                                << "C";
    QTest::newRow("60% longer, Spanish dates") << "long"
                                               << "es_ES";
    QTest::newRow("60% longer, Cyrillic") << "cyrillic"
                                          << "ru_RU";
    QTest::newRow("long tabs") << "tabs"
                               << "C";
    QTest::newRow("short texts, Spanish dates") << "short"
                                                << "es_ES";
    QTest::newRow("de") << "de"
                        << "de_DE";
    QTest::newRow("fr") << "fr"
                        << "fr_FR";
    QTest::newRow("es") << "es"
                        << "es_ES";
    QTest::newRow("ru") << "ru"
                        << "ru_RU";
}

void LayoutFitTest::translatedTextsFit()
{
    QFETCH(QString, language);
    QFETCH(QString, locale);
    std::unique_ptr<QTranslator> translator;
    const std::map<QString, LongTexts::Kind> fixtures{{"long", LongTexts::Kind::Longer},
                                                      {"cyrillic", LongTexts::Kind::Cyrillic},
                                                      {"short", LongTexts::Kind::Short},
                                                      {"tabs", LongTexts::Kind::Tabs}};
    if (fixtures.count(language)) {
        translator = std::make_unique<LongTexts>(fixtures.at(language));
    } else {
        const QString file = shippedTranslation(language);
        translator = std::make_unique<QTranslator>();
        if (file.isEmpty() || !translator->load(file) || translator->isEmpty())
            QSKIP("no translation with entries built for this language");
    }
    Geometry english;
    {
        Windows w;
        english = geometryOf(w);
    }
    const Installed installed(translator.get());
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    Fit fit;
    {
        Windows w;
        // A long weekday and month, at a time with two-digit hours.
        w.f.desktop.clock.time = QDateTime(QDate(2026, 9, 30), QTime(22, 58));
        QVERIFY(QMetaObject::invokeMethod(w.f.find<QTimer>(QStringLiteral("Timer1")), "timeout"));
        measure(w.client(), QStringLiteral("main"), english, fit);
        measureLists(w.f, fit);
        measureMenus(w.f.window.get(), fit);
        measure(w.options.get(), QStringLiteral("options"), english, fit);
        measure(w.about.get(), QStringLiteral("about"), english, fit);
        // No font of the dialog's smaller than the main window's, which English keeps.
        QVERIFY(w.options->font().pointSizeF() >= 8.25);
    }
    measureTips(fit);
    qInfo("%s: the room left to the tightest texts: %s", qPrintable(language),
          qPrintable(fit.tightest()));
    QVERIFY2(fit.faults.isEmpty(), qPrintable(fit.faults.join(QLatin1Char('\n'))));
}

void LayoutFitTest::tipStaysInsideTheWindow_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("buttonLeft"); // twips
    QTest::addColumn<bool>("atTheEdge");
    // The last button's tip would run past the window's edge; Exit's shows at its place.
    QTest::newRow("copy, bar on top") << "1" << 7 << 6465 << true;
    QTest::newRow("copy, bar at the bottom") << "2" << 7 << 6465 << true;
    QTest::newRow("exit, bar on top") << "1" << 5 << 3090 << false;
    QTest::newRow("exit, bar at the bottom") << "2" << 5 << 3090 << false;
}

void LayoutFitTest::tipStaysInsideTheWindow()
{
    QFETCH(QString, position);
    QFETCH(int, button);
    QFETCH(int, buttonLeft);
    QFETCH(bool, atTheEdge);
    WindowFixture f;
    f.store(QStringLiteral("ToolBar/Position"), position);
    f.load();
    QToolButton *hovered = f.button(button);
    moveOn(hovered, QPoint(1, 1));
    auto *tip = f.find<Panel3D>(QStringLiteral("ToolTip"));
    const int edge = f.window->centralWidget()->width();
    QVERIFY(tip->width() >= tip->captionWidth());
    // The placement table's row: 100 twips right of the button's left edge, under or over the bar.
    const int tableLeft = px(buttonLeft + 100);
    QCOMPARE(tip->y(), px(15 + (position == QLatin1String("1") ? 700 : 2900)));
    if (atTheEdge) {
        QVERIFY(tableLeft + tip->width() > edge);
        QCOMPARE(tip->geometry().right() + 1, edge);
    } else {
        QCOMPARE(tip->x(), tableLeft);
        QVERIFY(tip->geometry().right() < edge);
    }
}

void LayoutFitTest::rightToLeftMirrorsEveryPlacedControl_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    QTest::newRow("60% longer") << "long";
}

void LayoutFitTest::rightToLeftMirrorsEveryPlacedControl()
{
    QFETCH(QString, language);
    LongTexts longer(LongTexts::Kind::Longer);
    std::unique_ptr<Installed> installed;
    if (!language.isEmpty())
        installed = std::make_unique<Installed>(&longer);
    // The tips of the first button, of Paste and of Copy, whose tip moves back from the edge.
    const auto tipsOf = [](Windows &w) {
        std::vector<QRect> tips;
        for (int button : {0, 6, 7}) {
            moveOn(w.f.button(button), QPoint(1, 1));
            tips.push_back(w.f.find<Panel3D>(QStringLiteral("ToolTip"))->geometry());
            moveOn(w.f.button(button), QPoint(-5, -5));
        }
        return tips;
    };
    Geometry leftToRight;
    std::vector<QRect> tipsLeftToRight;
    {
        Windows w;
        leftToRight = geometryOf(w);
        tipsLeftToRight = tipsOf(w);
    }
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    Geometry rightToLeft;
    std::vector<QRect> tipsRightToLeft;
    {
        Windows w;
        rightToLeft = geometryOf(w);
        tipsRightToLeft = tipsOf(w);
        // A unit name set while the program runs keeps its right edge.
        w.f.pick(1, 0);
        QLabel *unit = w.f.label("lblInput");
        QCOMPARE(unit->geometry().right() + 1, w.client()->width() - px(45));
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);

    QCOMPARE(rightToLeft.size(), leftToRight.size());
    QStringList faults;
    for (const auto &[name, placed] : leftToRight) {
        const QString parent = name.left(name.lastIndexOf(QLatin1Char('/')));
        if (!name.contains(QLatin1Char('/')))
            continue;
        const int width = leftToRight[parent].width();
        QRect mirrored = placed;
        mirrored.moveLeft(width - placed.left() - placed.width());
        if (rightToLeft[name] != mirrored)
            faults << QStringLiteral("%1 at %2,%3 where %4,%5 mirrors it")
                          .arg(name)
                          .arg(rightToLeft[name].x())
                          .arg(rightToLeft[name].y())
                          .arg(mirrored.x())
                          .arg(mirrored.y());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    for (size_t i = 0; i < tipsLeftToRight.size(); ++i) {
        QRect mirrored = tipsLeftToRight[i];
        mirrored.moveLeft(leftToRight[QStringLiteral("main")].width() - mirrored.left()
                          - mirrored.width());
        QCOMPARE(tipsRightToLeft[i], mirrored);
    }
}

MENSURA_TEST_MAIN(LayoutFitTest)
#include "layout_fit_test.moc"
