#include "ui/options_dialog.h"

#include "settings/app_settings.h"
#include "ui/main_window.h"
#include "ui/twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace {

constexpr int kClientWidth = 4380;
constexpr int kClientHeight = 2925;
// The main window's font size, and the smallest the dialog's captions may shrink to.
constexpr qreal kPointSize = 8.25;
constexpr qreal kFloorPointSize = 7.0;

template<typename Control>
Control *Place(Control *control, const char *name, const QRect &geometry)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

QFrame *MakeFrame(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *frame = Place(new QFrame(parent), name, geometry);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    return frame;
}

// A check box lying on a frame's top edge as the frame's title. It sits beside the frame, in
// the frame's own container and stacked above it, so that the frame does not cut off its upper
// part; its position still counts from the frame's corner. Its background covers the frame's
// line behind it, as a caption does.
QCheckBox *MakeFrameTitle(QFrame *frame, const char *name, const QString &caption,
                          const QRect &geometry)
{
    auto *title = Place(new QCheckBox(caption, frame->parentWidget()), name,
                        geometry.translated(frame->pos()));
    title->setAutoFillBackground(true);
    title->raise();
    return title;
}

// How wide a control must be to show its caption whole in the font that metrics measure.
int CaptionWidth(const QWidget *control, const QFontMetrics &metrics)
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
    return 0;
}

// How far a control may reach to the right: to its container's inner edge, to the end of a
// control it lies on (a frame's title ends with the frame), and short of the next control on
// its line.
int RoomToTheRight(const QWidget *control)
{
    constexpr int kGap = 2;
    const QWidget *container = control->parentWidget();
    const QRect box = control->geometry();
    int right = container->contentsRect().right() - kGap;
    for (const QObject *child : container->children()) {
        const auto *other = qobject_cast<const QWidget *>(child);
        if (!other || other == control || !other->isVisibleTo(container))
            continue;
        const QRect area = other->geometry();
        if (area.contains(box.left(), box.center().y()))
            right = std::min(right, area.right() - kGap);
        else if (area.left() > box.left() && area.top() <= box.bottom()
                 && area.bottom() >= box.top())
            right = std::min(right, area.left() - kGap);
    }
    return right - box.left() + 1;
}

// Selects the group's button id; a number that names no button leaves none selected.
void SelectOption(QButtonGroup *group, int id)
{
    if (QAbstractButton *button = group->button(id)) {
        button->setChecked(true);
        return;
    }
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}

} // namespace

frmOpt::frmOpt(AppSettings &settings, FileDialog &fileDialog, frmMain &owner)
    : QDialog(&owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
    , m_settings(settings)
    , m_fileDialog(fileDialog)
    , m_owner(owner)
    , cdlPath{QStringLiteral("Calculator Application"), kExecutablesFilter}
{
    setObjectName(QStringLiteral("frmOpt"));
    setWindowTitle(QStringLiteral("Mensura Options"));
    setModal(true);
    setFixedSize(Px(kClientWidth), Px(kClientHeight));
    CreateButtons();
    CreateStatusBarTab();
    CreateToolBarTab();
    CreateCalculatorTab();
    FitCaptions();
    SetTabOrder();
    ConnectControls();
    Form_Load();
    // Only a switch the user makes applies; the one to the opening tab above does not.
    connect(tabOpt, &QTabWidget::currentChanged, this, &frmOpt::tabOpt_Click);
}

frmOpt::~frmOpt() = default;

void frmOpt::CreateButtons()
{
    cmdOK = Place(new QPushButton(QStringLiteral("OK"), this), "cmdOK",
                  TwipsRect(15, 2460, 1200, 450));
    cmdOK->setDefault(true);
    cmdCancel = Place(new QPushButton(QStringLiteral("Cancel"), this), "cmdCancel",
                      TwipsRect(1605, 2460, 1200, 450));
    cmdApply = Place(new QPushButton(QStringLiteral("Apply"), this), "cmdApply",
                     TwipsRect(3165, 2460, 1200, 450));

    tabOpt = Place(new QTabWidget(this), "tabOpt", TwipsRect(15, 15, 4350, 2400));
    tabOpt->setUsesScrollButtons(false);
    tabOpt->setElideMode(Qt::ElideNone);
}

// The boxes were measured for the old desktop's narrow system font, and most desktops' fonts
// are wider. A caption that does not fit widens its box to the right, as far as the room up to
// the next control or the container's edge allows; where that is not enough, the whole dialog
// takes a smaller font than the main window's, down to a readable floor. No control moves.
void frmOpt::FitCaptions()
{
    struct Caption
    {
        QWidget *control;
        int room;
    };
    std::vector<Caption> captions;
    for (QWidget *control : findChildren<QWidget *>()) {
        if (qobject_cast<QCheckBox *>(control) || qobject_cast<QRadioButton *>(control)
            || qobject_cast<QLabel *>(control))
            captions.push_back({control, std::max(RoomToTheRight(control), control->width())});
    }
    QFont fitted = font();
    for (qreal points = kPointSize;; points -= 0.25) {
        fitted.setPointSizeF(points);
        const QFontMetrics metrics(fitted);
        if (points <= kFloorPointSize
            || std::all_of(captions.begin(), captions.end(), [&metrics](const Caption &caption) {
                   return CaptionWidth(caption.control, metrics) <= caption.room;
               }))
            break;
    }
    setFont(fitted);
    const QFontMetrics metrics(fitted);
    for (const Caption &caption : captions) {
        const int width = std::clamp(CaptionWidth(caption.control, metrics),
                                     caption.control->width(), caption.room);
        caption.control->resize(width, caption.control->height());
    }
}

// The old tab control counted the positions of a tab's controls from its own corner, tab row
// included, while a Qt page begins below the row, at a height that depends on the font. So the
// controls of a tab sit on a sheet that covers the whole tab control, stacked under the tab row
// (which keeps its clicks) and shown while its tab is the current one; the pages stay empty.
QWidget *frmOpt::AddTab(const QString &caption)
{
    tabOpt->addTab(new QWidget, caption);
    auto *sheet = new QWidget(tabOpt);
    sheet->setGeometry(tabOpt->rect());
    sheet->stackUnder(tabOpt->tabBar());
    sheet->setVisible(m_sheets.empty());
    m_sheets.push_back(sheet);
    return sheet;
}

void frmOpt::ShowSheet(int index)
{
    for (size_t i = 0; i < m_sheets.size(); ++i)
        m_sheets[i]->setVisible(int(i) == index);
}

void frmOpt::CreateStatusBarTab()
{
    QWidget *tab = AddTab(QStringLiteral("Status Bar"));
    fraSBopt = MakeFrame(tab, "fraSBopt", TwipsRect(1230, 435, 1950, 1770));
    chkSBvis = MakeFrameTitle(fraSBopt, "chkSBvis", QStringLiteral("Status Bar Visible"),
                              TwipsRect(225, -60, 1500, 300));
    chkSBdate = Place(new QCheckBox(QStringLiteral("Show Date"), fraSBopt), "chkSBdate",
                      TwipsRect(225, 510, 1200, 300));
    chkSBtime = Place(new QCheckBox(QStringLiteral("Show Time"), fraSBopt), "chkSBtime",
                      TwipsRect(225, 1110, 1200, 300));
}

void frmOpt::CreateToolBarTab()
{
    QWidget *tab = AddTab(QStringLiteral("Tool Bar"));
    fraTbOpt = MakeFrame(tab, "fraTbOpt", TwipsRect(1230, 435, 1950, 1755));
    chkTbVis = MakeFrameTitle(fraTbOpt, "chkTbVis", QStringLiteral("Toolbar Visible"),
                              TwipsRect(225, -60, 1395, 300));
    optTBplace[1] = Place(new QRadioButton(QStringLiteral("Toolbar on top"), fraTbOpt),
                          "optTBplace1", TwipsRect(225, 345, 1365, 300));
    optTBplace[2] = Place(new QRadioButton(QStringLiteral("Toolbar on bottom"), fraTbOpt),
                          "optTBplace2", TwipsRect(225, 780, 1635, 300));
    chkToolTip = Place(new QCheckBox(QStringLiteral("Show Tooltips"), fraTbOpt), "chkToolTip",
                       TwipsRect(225, 1245, 1365, 270));
    m_tbPlaceGroup = new QButtonGroup(this);
    m_tbPlaceGroup->addButton(optTBplace[1], 1);
    m_tbPlaceGroup->addButton(optTBplace[2], 2);
}

void frmOpt::CreateCalculatorTab()
{
    QWidget *tab = AddTab(QStringLiteral("Calculator"));
    optUseWinCalc = Place(new QRadioButton(QStringLiteral("Use Windows Calculator"), tab),
                          "optUseWinCalc", TwipsRect(105, 390, 1995, 300));
    optUseApp = Place(new QRadioButton(QStringLiteral("Use this Application"), tab), "optUseApp",
                      TwipsRect(2415, 390, 1740, 300));
    fraStyle = Place(new QGroupBox(QStringLiteral("Style"), tab), "fraStyle",
                     TwipsRect(465, 795, 1395, 1410));
    optStyle[0] = Place(new QRadioButton(QStringLiteral("Scientific"), fraStyle), "optStyle0",
                        TwipsRect(225, 240, 945, 330));
    optStyle[1] = Place(new QRadioButton(QStringLiteral("Standard"), fraStyle), "optStyle1",
                        TwipsRect(210, 870, 900, 300));
    m_styleGroup = new QButtonGroup(this);
    m_styleGroup->addButton(optStyle[0], 0);
    m_styleGroup->addButton(optStyle[1], 1);
    lblPathName = Place(new QLabel(QStringLiteral("Path"), tab), "lblPathName",
                        TwipsRect(2355, 810, 330, 195));
    txtPathName = Place(new QLineEdit(tab), "txtPathName", TwipsRect(2370, 1005, 1725, 300));
    txtPathName->setAccessibleName(QStringLiteral("Path"));
    lblPathName->setBuddy(txtPathName);
    cmdBrowse = Place(new QPushButton(QStringLiteral("Browse..."), tab), "cmdBrowse",
                      TwipsRect(3060, 1620, 1035, 375));
}

void frmOpt::SetTabOrder()
{
    QWidget *order[] = {cmdOK,      cmdCancel,   cmdApply,    tabOpt,        chkSBvis,
                        chkSBdate,  chkSBtime,   chkTbVis,    optTBplace[1], optTBplace[2],
                        chkToolTip, optStyle[0], optStyle[1], optUseWinCalc, optUseApp,
                        cmdBrowse,  txtPathName};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmOpt::ConnectControls()
{
    connect(tabOpt, &QTabWidget::currentChanged, this, &frmOpt::ShowSheet);
    // A check box's Click comes with every change of its state, by the user or by the code;
    // an option button's when it becomes selected.
    connect(chkSBvis, &QCheckBox::toggled, this, &frmOpt::chkSBvis_Click);
    connect(chkSBdate, &QCheckBox::toggled, this, &frmOpt::chkSBdate_Click);
    connect(chkSBtime, &QCheckBox::toggled, this, &frmOpt::chkSBtime_Click);
    connect(chkTbVis, &QCheckBox::toggled, this, &frmOpt::chkTbVis_Click);
    connect(chkToolTip, &QCheckBox::toggled, this, &frmOpt::chkToolTip_Click);
    connect(m_tbPlaceGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            optTBplace_Click(id);
    });
    connect(m_styleGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            optStyle_Click(id);
    });
    connect(optUseWinCalc, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            optUseWinCalc_Click();
    });
    connect(optUseApp, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            optUseApp_Click();
    });
    connect(txtPathName, &QLineEdit::textChanged, this, &frmOpt::txtPathName_Change);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmOpt::cmdBrowse_Click);
    connect(cmdApply, &QPushButton::clicked, this, &frmOpt::cmdApply_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmOpt::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOpt::cmdCancel_Click);
}

void frmOpt::Form_Load()
{
    PlaceBeside(this, &m_owner, 1200, 500);
    FillOptions();
    cmdApply->setEnabled(false);
    tabOpt->setCurrentIndex(2);
    cmdOK->setFocus();
}

void frmOpt::FillOptions()
{
    chkTbVis->setChecked(m_settings.blnTBVisible);
    chkToolTip->setChecked(m_settings.blnToolTips);
    if (!m_settings.blnTBVisible)
        DisableTBOptions();
    else
        EnableTBOptions();
    SelectOption(m_tbPlaceGroup, m_settings.intTBPosition);
    chkSBvis->setChecked(m_settings.blnSBVisible);
    if (!m_settings.blnSBVisible)
        DisableSBOptions();
    else
        EnableSBOptions();
    chkSBdate->setChecked(m_settings.blnSBDate);
    chkSBtime->setChecked(m_settings.blnSBTime);
    cmdApply->setEnabled(false);
    SelectOption(m_styleGroup, m_settings.intCalcStyle);
    // A stored style that names no option selects none; the dialog keeps it, so that an apply
    // without a choice of the user's does not change it.
    if (!m_styleGroup->button(m_settings.intCalcStyle))
        intOptStyle = m_settings.intCalcStyle;
    txtPathName->setText(m_settings.strAppPath);
    if (m_settings.blnUseWinCalc)
        optUseWinCalc->setChecked(true);
    else
        optUseApp->setChecked(true);
}

void frmOpt::ApplyOptions()
{
    const ClockTexts texts = m_owner.ClockNow();
    m_settings.blnTBVisible = chkTbVis->isChecked();
    m_settings.blnToolTips = chkToolTip->isChecked();
    m_settings.intTBPosition = optTBplace[1]->isChecked() ? 1 : 2;
    m_settings.blnSBVisible = chkSBvis->isChecked();
    m_settings.blnSBDate = chkSBdate->isChecked();
    m_settings.blnSBTime = chkSBtime->isChecked();
    m_owner.ShowToolbar(m_settings.blnTBVisible);
    m_owner.MoveTB(m_settings.intTBPosition);
    m_owner.ShowStatusBar(m_settings.blnSBVisible);
    m_owner.ShowTimeAndDate(m_settings.blnSBVisible);
    // Set whether or not the status bar shows, so that it is right when it is shown again.
    m_owner.SetClockCaptions(texts);
    cmdApply->setEnabled(false);
    m_settings.blnUseWinCalc = blnOptWinCalc;
    m_settings.intCalcStyle = intOptStyle;
    // A path typed while the system calculator is chosen is not taken.
    if (txtPathName->isEnabled())
        m_settings.strAppPath = txtPathName->text();
}

void frmOpt::EnableSBOptions()
{
    chkSBdate->setEnabled(true);
    chkSBtime->setEnabled(true);
}

void frmOpt::DisableSBOptions()
{
    chkSBdate->setEnabled(false);
    chkSBtime->setEnabled(false);
}

void frmOpt::EnableTBOptions()
{
    optTBplace[1]->setEnabled(true);
    optTBplace[2]->setEnabled(true);
    chkToolTip->setEnabled(true);
}

void frmOpt::DisableTBOptions()
{
    optTBplace[1]->setEnabled(false);
    optTBplace[2]->setEnabled(false);
    chkToolTip->setEnabled(false);
}

void frmOpt::chkSBvis_Click()
{
    if (chkSBvis->isChecked())
        EnableSBOptions();
    else
        DisableSBOptions();
    cmdApply->setEnabled(true);
}

void frmOpt::chkSBdate_Click()
{
    cmdApply->setEnabled(true);
}

void frmOpt::chkSBtime_Click()
{
    cmdApply->setEnabled(true);
}

void frmOpt::chkTbVis_Click()
{
    if (chkTbVis->isChecked())
        EnableTBOptions();
    else
        DisableTBOptions();
    cmdApply->setEnabled(true);
}

void frmOpt::chkToolTip_Click()
{
    cmdApply->setEnabled(true);
}

void frmOpt::optTBplace_Click(int)
{
    cmdApply->setEnabled(true);
}

void frmOpt::optStyle_Click(int Index)
{
    cmdApply->setEnabled(true);
    intOptStyle = static_cast<qint16>(Index);
}

void frmOpt::optUseWinCalc_Click()
{
    cmdApply->setEnabled(true);
    blnOptWinCalc = true;
    txtPathName->setEnabled(false);
    lblPathName->setEnabled(false);
    cmdBrowse->setEnabled(false);
    optStyle[0]->setEnabled(true);
    optStyle[1]->setEnabled(true);
}

void frmOpt::optUseApp_Click()
{
    cmdApply->setEnabled(true);
    blnOptWinCalc = false;
    txtPathName->setEnabled(true);
    lblPathName->setEnabled(true);
    cmdBrowse->setEnabled(true);
    optStyle[0]->setEnabled(false);
    optStyle[1]->setEnabled(false);
}

void frmOpt::txtPathName_Change()
{
    cmdApply->setEnabled(true);
}

void frmOpt::cmdBrowse_Click()
{
    const QString path = BrowseForApplication(cdlPath, m_fileDialog, this);
    if (!path.isEmpty())
        txtPathName->setText(path);
}

void frmOpt::cmdApply_Click()
{
    ApplyOptions();
}

void frmOpt::cmdOK_Click()
{
    ApplyOptions();
    accept();
}

void frmOpt::cmdCancel_Click()
{
    reject();
}

void frmOpt::tabOpt_Click()
{
    cmdApply_Click();
}
