#include "ui/main_window.h"

#include "platform/help_engine.h"
#include "settings/settings_io.h"
#include "ui/announcer.h"
#include "ui/input_box.h"
#include "ui/layout_fit.h"
#include "ui/list_box.h"
#include "ui/panel3d.h"
#include "ui/pictures.h"
#include "ui/readable_colour.h"
#include "ui/twips.h"
#include "ui/window_reach.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

const QColor kLightGrey(192, 192, 192);
const QColor kLightYellow(255, 255, 192);

// The client area below the menu bar.
constexpr int kClientWidth = 7095;
constexpr int kClientHeight = 4170;

// The tops of the controls that MoveTB places, with the toolbar on top (as the window is
// built) and at the bottom.
struct ToolbarTops
{
    int lblGroup, lstGroup, lblType, lstType, pnlTBar;
};
constexpr ToolbarTops kToolbarOnTop{675, 900, 1980, 2190, 0};
constexpr ToolbarTops kToolbarAtBottom{15, 240, 1320, 1530, 3195};

// "Sized to text" labels keep their place and grow with their caption.
QLabel *makeLabel(QWidget *parent, const char *name, int left, int top, const QString &text = {})
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(px(left), px(top));
    label->adjustSize();
    return label;
}

QListWidget *makeList(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *list = new ListBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(geometry);
    list->setUniformItemSizes(true);
    list->setAttribute(Qt::WA_NoMousePropagation);
    list->viewport()->setMouseTracking(true);
    return list;
}

Panel3D *makePanel(QWidget *parent, const char *name, const QRect &geometry, Panel3D::Bevel bevel,
                   const QString &caption, Qt::Alignment alignment, const QColor &background)
{
    auto *panel = new Panel3D(parent, bevel);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(geometry);
    panel->setCaption(caption);
    panel->setAlignment(alignment);
    panel->setBackground(background);
    return panel;
}

qint16 toTwips16(int pixels)
{
    // Positions are stored as 16-bit twips; a window beyond that range is kept at its edge
    // rather than written as a value the next start could not read.
    return static_cast<qint16>(std::clamp(twips(pixels), -32768, 32767));
}

} // namespace

frmMain::frmMain(struct AppSettings &settings, Services &services, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                              | Qt::WindowCloseButtonHint)
    , m_settings(settings)
    , m_services(services)
    , m_decimal(QLocale::system().decimalPoint() == QLatin1String(",") ? ',' : '.')
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Mensura"));
    setWindowIcon(programIcon());
    QFont smallFont = font();
    smallFont.setPointSizeF(8.25);
    setFont(smallFont);

    createControls();
    createToolbar();
    createStatusBar();
    createMenus();
    createPopup();
    setKeyboardOrder();
    connectControls();

    applyReadableColours();
    if (translationLoaded())
        fitTranslation();
    mirrorForDirection();

    // Fixed border: the window has exactly the size of its menu bar and client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void frmMain::applyReadableColours()
{
    const QPalette desktop = palette();
    constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive};

    // The input box's light grey is fixed, its text colour is the desktop's.
    QPalette input = txtInput->palette();
    for (QPalette::ColorGroup group : kGroups)
        input.setColor(group, QPalette::Text,
                       textColourOn(kLightGrey, desktop.color(group, QPalette::Text)));
    txtInput->setPalette(input);

    // The pictures are drawn for a light button face, as the light grey bar has; a dark one
    // would swallow their black.
    for (QToolButton *button : cmdTBar) {
        QPalette face = desktop;
        for (QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            if (contrastRatio(Qt::black, desktop.color(group, QPalette::Button))
                < kReadableContrast)
                face.setColor(group, QPalette::Button, kLightGrey);
        }
        button->setPalette(face);
    }

    // The black arrow on a dark window is drawn in the window's text colour instead.
    constexpr double kPictureContrast = 3.0;
    const QColor surface = desktop.color(QPalette::Window);
    if (contrastRatio(Qt::black, surface) >= kPictureContrast) {
        Image1->setPixmap(m_arrow);
        return;
    }
    QPixmap tinted = m_arrow;
    QPainter painter(&tinted);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(tinted.rect(), desktop.color(QPalette::WindowText));
    painter.end();
    Image1->setPixmap(tinted);
}

void frmMain::changeEvent(QEvent *event)
{
    // The desktop's theme changed while the program runs.
    if (event->type() == QEvent::PaletteChange)
        applyReadableColours();
    QMainWindow::changeEvent(event);
}

frmMain::~frmMain() = default;

void frmMain::createControls()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setFixedSize(px(kClientWidth), px(kClientHeight));
    m_client->setMouseTracking(true);
    m_client->installEventFilter(this);
    setCentralWidget(m_client);

    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(500);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    lstType = makeList(m_client, "lstType", twipsRect(3000, kToolbarOnTop.lstType, 4005, 1620));
    lstType->setAccessibleName(tr("Conversion Type"));
    lstType->setAccessibleDescription(tr("Conversion type"));
    lstGroup = makeList(m_client, "lstGroup", twipsRect(3000, kToolbarOnTop.lstGroup, 4005, 1035));
    lstGroup->setAccessibleName(tr("Conversion Group"));
    lstGroup->setAccessibleDescription(tr("Conversion group"));
    lstType->viewport()->installEventFilter(this);
    lstGroup->viewport()->installEventFilter(this);

    txtInput = new InputBox(m_client);
    txtInput->setObjectName(QStringLiteral("txtInput"));
    txtInput->setGeometry(twipsRect(45, 1350, 1500, 285));
    txtInput->setLengthLimit(10);
    txtInput->setAttribute(Qt::WA_NoMousePropagation);
    txtInput->setAccessibleName(tr("Number to convert"));
    txtInput->setAccessibleDescription(tr("Number to convert"));
    QPalette inputPalette = txtInput->palette();
    inputPalette.setColor(QPalette::Base, kLightGrey);
    txtInput->setPalette(inputPalette);
    txtInput->installEventFilter(this);

    Image1 = new QLabel(m_client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twipsRect(315, 1710, 480, 480));
    Image1->setPixmap(picture("arrow_down").pixmap(QSize(32, 32)));
    Image1->setAlignment(Qt::AlignCenter);
    m_arrow = Image1->pixmap();

    lblType = makeLabel(m_client, "lblType", 3000, kToolbarOnTop.lblType, tr("Conversion &Type"));
    lblType->setBuddy(lstType);
    lblGroup = makeLabel(m_client, "lblGroup", 3000, kToolbarOnTop.lblGroup,
                         tr("Conversion &Group"));
    lblGroup->setBuddy(lstGroup);
    lblResult = makeLabel(m_client, "lblResult", 45, 2340);
    lblResult->setAccessibleDescription(tr("Target unit"));
    lblOutput = makeLabel(m_client, "lblOutput", 45, 2640);
    lblOutput->setAccessibleDescription(tr("Result"));
    lblOutput->setTextInteractionFlags(Qt::NoTextInteraction);
    lblInput = makeLabel(m_client, "lblInput", 45, 1110);
    lblInput->setAccessibleDescription(tr("Source unit"));
    // The source unit labels the input box, so a screen reader names the box with its unit.
    lblInput->setBuddy(txtInput);
    m_announcer = new Announcer(m_client);

    // The labels and the picture are drawn on the window's own surface, under every control
    // that is a window of its own, and among themselves in their design order: a result wider
    // than the left column runs under the type list.
    for (QLabel *drawn : {lblInput, lblOutput, lblResult, lblGroup, lblType, Image1})
        drawn->lower();
}

void frmMain::createToolbar()
{
    pnlTBar = makePanel(m_client, "pnlTBar", twipsRect(0, kToolbarOnTop.pnlTBar, kClientWidth, 630),
                        Panel3D::Bevel::Raised, {}, Qt::AlignCenter, kLightGrey);
    pnlTBar->setMouseTracking(true);
    pnlTBar->installEventFilter(this);

    struct Button
    {
        int left;
        const char *tag;
        const char *picture;
    };
    static constexpr std::array<Button, 8> buttons{{
        {15, QT_TR_NOOP("Calculate"), "tb_calculate"},
        {630, QT_TR_NOOP("Clear"), "tb_clear"},
        {1245, QT_TR_NOOP("About"), "mensura"},
        {1860, QT_TR_NOOP("Calculator"), "tb_calculator"},
        {2475, QT_TR_NOOP("Help"), "tb_help"},
        {3090, QT_TR_NOOP("Exit"), "tb_exit"},
        {5850, QT_TR_NOOP("Paste"), "tb_paste"},
        {6465, QT_TR_NOOP("Copy"), "tb_copy"},
    }};
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto *button = new QToolButton(pnlTBar);
        button->setObjectName(QStringLiteral("cmdTBar%1").arg(i));
        button->setGeometry(twipsRect(buttons[i].left, 15, 600, 600));
        button->setIcon(picture(buttons[i].picture));
        button->setIconSize(QSize(32, 32));
        // The tag: the tip's only source of text.
        const QString tag = tr(buttons[i].tag);
        button->setProperty("Tag", tag);
        button->setAccessibleName(tag);
        button->setMouseTracking(true);
        button->setAttribute(Qt::WA_NoMousePropagation);
        button->installEventFilter(this);
        cmdTBar[i] = button;
    }

    // The tip belongs to the window, stacked above the lists and labels.
    ToolTip = makePanel(m_client, "ToolTip", twipsRect(1560, 1935, 420, 240),
                        Panel3D::Bevel::Raised, QStringLiteral("Text"),
                        Qt::AlignLeft | Qt::AlignVCenter, kLightYellow);
    QFont tipFont = ToolTip->font();
    tipFont.setBold(true);
    ToolTip->setFont(tipFont);
    ToolTip->setAttribute(Qt::WA_TransparentForMouseEvents);
    ToolTip->raise();
}

void frmMain::createStatusBar()
{
    pnlStatus = makePanel(m_client, "pnlStatus", twipsRect(0, 3855, 2790, 300),
                          Panel3D::Bevel::Inset, QStringLiteral(" Mensura"),
                          Qt::AlignLeft | Qt::AlignVCenter, kLightGrey);
    pnlTime = makePanel(m_client, "pnlTime", twipsRect(2820, 3855, 1110, 300),
                        Panel3D::Bevel::Inset, tr("Time"), Qt::AlignCenter, kLightGrey);
    pnlDate = makePanel(m_client, "pnlDate", twipsRect(3960, 3855, 3120, 300),
                        Panel3D::Bevel::Inset, tr("Date"), Qt::AlignCenter, kLightGrey);
    ToolTip->raise();
}

void frmMain::setKeyboardOrder()
{
    QWidget *order[] = {txtInput,   lstGroup,   lstType,    cmdTBar[1], cmdTBar[2], cmdTBar[3],
                        cmdTBar[4], cmdTBar[5], cmdTBar[6], cmdTBar[7], cmdTBar[0]};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmMain::connectControls()
{
    connect(lstGroup, &QListWidget::itemSelectionChanged, this, &frmMain::lstGroup_Click);
    connect(lstType, &QListWidget::itemSelectionChanged, this, &frmMain::lstType_Click);
    // Return and keypad Enter in the input box are File > Calculate; a key of the box, not of
    // the menu.
    connect(txtInput, &QLineEdit::returnPressed, this, [this] { mnuFileItem_Click(0); });
    connect(Timer3, &QTimer::timeout, this, &frmMain::Timer3_Timer);
    connect(Timer1, &QTimer::timeout, this, &frmMain::Timer1_Timer);
    for (size_t i = 0; i < cmdTBar.size(); ++i)
        connect(cmdTBar[i], &QToolButton::clicked, this, [this, i] { cmdTBar_Click(int(i)); });
    Timer1->start();
}

void frmMain::Form_Load()
{
    LoadSettings();
    ToolTip->hide();
    MoveTB(m_settings.intTBPosition);
    m_precision = conversion::kStartPrecision;
    show();
    // The desktop's word that the window is on the screen comes to its QWindow.
    if (QWindow *surface = windowHandle())
        surface->installEventFilter(this);
    LoadGroupList();
    txtInput->setEnabled(false);
    notePosition();
    m_loaded = true;
}

void frmMain::MoveTB(qint16 position)
{
    const ToolbarTops *tops = nullptr;
    if (!m_settings.blnTBVisible)
        tops = &kToolbarOnTop;
    else if (position == 1)
        tops = &kToolbarOnTop;
    else if (position == 2)
        tops = &kToolbarAtBottom;
    if (!tops)
        return;
    lblGroup->move(lblGroup->x(), px(tops->lblGroup));
    lstGroup->move(lstGroup->x(), px(tops->lstGroup));
    lblType->move(lblType->x(), px(tops->lblType));
    lstType->move(lstType->x(), px(tops->lstType));
    pnlTBar->move(pnlTBar->x(), px(tops->pnlTBar));
}

void frmMain::LoadSettings()
{
    const ClockTexts texts = clockNow();
    if (!readSettings(m_services.store, m_settings)) {
        // Anything unreadable in the store: start as a first run would, without a word.
        showStatusBar(true);
        showToolbar(true);
        moveWindow(1000, 1000);
        m_settings.setDefaults();
        return;
    }
    showStatusBar(m_settings.blnSBVisible);
    showToolbar(m_settings.blnTBVisible);
    if (m_settings.blnSBVisible)
        setClockCaptions(texts);
    else
        showTimeAndDate(false);
    if (m_settings.blnUseWinCalc)
        rememberCalculatorLayout(m_services.profile, m_settings);
    moveWindow(m_settings.intLeft, m_settings.intTop);
}

void frmMain::moveWindow(qint16 left, qint16 top)
{
    // The window's frame is not known before it is first shown, and desktops differ in whether
    // a position given then places the frame or the client area. The client area's position is
    // the one every desktop honours alike, so it is the one kept and restored: the window comes
    // back exactly where it was instead of creeping by its title bar's height on every run.
    // A position the user could not reach any more, as on a monitor unplugged since, gives way
    // to the nearest screen; the place it moves to is the one saved.
    const QPoint kept(px(left), px(top));
    QList<QRect> available;
    for (const QScreen *screen : QGuiApplication::screens())
        available << screen->availableGeometry();
    const QMargins frame(0, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this), 0, 0);
    const QPoint at = reachablePosition(kept, geometry().size(), frame, available);
    setGeometry(QRect(at, geometry().size()));
    if (at == kept)
        m_placement = Placement{geometry().topLeft(), left, top};
    else
        m_placement = Placement{geometry().topLeft(), toTwips16(at.x()), toTwips16(at.y())};
}

namespace {

// Whether the platform knows where a top-level window is. A Wayland compositor places windows
// itself and tells no client where, so Qt reports them at 0,0; so do the platforms that show
// one window over the whole screen.
bool platformKnowsWindowPositions()
{
    const QString platform = QGuiApplication::platformName();
    return !platform.startsWith(u"wayland") && platform != u"eglfs" && platform != u"linuxfb"
           && platform != u"vkkhrdisplay";
}

} // namespace

std::pair<qint16, qint16> frmMain::positionToSave() const
{
    // Where the window's place cannot be known, the place stored stays as it was, for the next
    // start on a desktop that can place it.
    if (!platformKnowsWindowPositions())
        return {m_settings.intLeft, m_settings.intTop};
    if (!m_placement)
        return {m_settings.intLeft, m_settings.intTop};
    const QPoint corner = geometry().topLeft();
    if (!m_placedByDesktop || corner == m_placement->pixels)
        return {m_placement->left, m_placement->top};
    return {toTwips16(corner.x()), toTwips16(corner.y())};
}

void frmMain::notePosition()
{
    m_lastPosition = positionToSave();
}

void frmMain::SaveSettings()
{
    std::tie(m_settings.intLeft, m_settings.intTop) = positionToSave();
    writeSettings(m_services.store, m_settings);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // Query-unload: the position saved is always that of the normal window.
    if (isMinimized())
        showNormal();
    Form_Unload();
    event->accept();
}

void frmMain::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    Timer1->stop();
    Timer3->stop();
    SaveSettings();
    m_services.help.close();
    restoreCalculatorLayout(m_services.profile, m_settings);
}

void frmMain::unloadWithoutDisplay()
{
    if (!m_loaded || m_unloaded)
        return;
    m_unloaded = true;
    std::tie(m_settings.intLeft, m_settings.intTop) = m_lastPosition;
    writeSettings(m_services.store, m_settings);
    restoreCalculatorLayout(m_services.profile, m_settings);
}

void frmMain::activate()
{
    if (m_unloaded)
        return;
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}
