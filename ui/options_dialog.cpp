#include "ui/options_dialog.h"

#include "settings/app_settings.h"
#include "ui/caption_fitting.h"
#include "ui/fixed_dialog.h"
#include "ui/frame_box.h"
#include "ui/layout_fit.h"
#include "ui/main_window.h"
#include "ui/twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

constexpr int kClientWidth = 4380;
constexpr int kClientHeight = 2925;
// The main window's font size, and the smallest the dialog's captions may shrink to.
constexpr qreal kPointSize = 8.25;
constexpr qreal kFloorPointSize = 7.0;

template<typename Control>
Control *place(Control *control, const char *name, const QRect &geometry)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

FrameBox *makeFrame(QWidget *parent, const char *name, const QRect &geometry,
                    const QString &caption = {})
{
    return place(new FrameBox(caption, parent), name, geometry);
}

// A check box lying on a frame's top edge as the frame's title. It sits beside the frame, in
// the frame's own container and stacked above it, so that the frame does not cut off its upper
// part; its position still counts from the frame's corner. The frame's line leaves a gap for
// it, so it shows the tab page's own background.
QCheckBox *makeFrameTitle(FrameBox *frame, const char *name, const QString &caption,
                          const QRect &geometry)
{
    auto *title = place(new QCheckBox(caption, frame->parentWidget()), name,
                        geometry.translated(frame->pos()));
    title->raise();
    frame->setTitleControl(title);
    return title;
}

// An option group is one stop of the Tab key, its chosen option (the first, while none is
// chosen); the arrow keys move the choice within the group.
void keepOneTabStop(const std::vector<QRadioButton *> &group)
{
    const auto update = [group] {
        const bool noneChosen = std::none_of(
            group.begin(), group.end(), [](QRadioButton *option) { return option->isChecked(); });
        for (QRadioButton *option : group) {
            const bool stop = option->isChecked() || (noneChosen && option == group.front());
            option->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
        }
    };
    for (QRadioButton *option : group)
        QObject::connect(option, &QRadioButton::toggled, option, update);
    update();
}

// Selects the group's button id; a number that names no button leaves none selected.
void selectOption(QButtonGroup *group, int id)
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
    , cdlPath{tr("Calculator Application"), executablesFilter()}
{
    setObjectName(QStringLiteral("frmOpt"));
    setWindowTitle(tr("Mensura Options"));
    setModal(true);
    setFixedSize(px(kClientWidth), px(kClientHeight));
    keepNormal(this);
    createButtons();
    createStatusBarTab();
    createToolBarTab();
    createCalculatorTab();
    if (translationLoaded()) {
        // A translation's captions take the room they need in the window's own font size.
        QFont full = font();
        full.setPointSizeF(kPointSize);
        setFont(full);
        setFixedSize(growToFit(this));
    } else {
        // The boxes are sized for a narrow 8-point font, and most desktops' fonts are wider.
        fitCaptions(this, kPointSize, kFloorPointSize);
    }
    mirrorPlacement(this);
    setKeyboardOrder();
    connectControls();
    Form_Load();
    // Only a switch the user makes applies; the one to the opening tab above does not.
    connect(tabOpt, &QTabWidget::currentChanged, this, &frmOpt::tabOpt_Click);
}

frmOpt::~frmOpt() = default;

void frmOpt::createButtons()
{
    cmdOK = place(new QPushButton(tr("OK"), this), "cmdOK", twipsRect(15, 2460, 1200, 450));
    cmdOK->setDefault(true);
    cmdCancel = place(new QPushButton(tr("Cancel"), this), "cmdCancel",
                      twipsRect(1605, 2460, 1200, 450));
    cmdApply = place(new QPushButton(tr("Apply"), this), "cmdApply",
                     twipsRect(3165, 2460, 1200, 450));

    tabOpt = place(new QTabWidget(this), "tabOpt", twipsRect(15, 15, 4350, 2400));
    tabOpt->setUsesScrollButtons(false);
    tabOpt->setElideMode(Qt::ElideNone);
}

// The positions of a tab's controls count from the tab control's own corner, tab row included,
// so that they stay where they are whatever the font; a Qt page begins below the row, at a
// height that depends on the font. So the controls of a tab sit on a sheet that covers the
// whole tab control, stacked under the tab row (which keeps its clicks) and shown while its tab
// is the current one; the pages stay empty.
QWidget *frmOpt::addTab(const QString &caption)
{
    tabOpt->addTab(new QWidget, caption);
    auto *sheet = new QWidget(tabOpt);
    sheet->setGeometry(tabOpt->rect());
    sheet->stackUnder(tabOpt->tabBar());
    sheet->setVisible(m_sheets.empty());
    m_sheets.push_back(sheet);
    return sheet;
}

void frmOpt::showSheet(int index)
{
    for (size_t i = 0; i < m_sheets.size(); ++i)
        m_sheets[i]->setVisible(int(i) == index);
}

void frmOpt::createStatusBarTab()
{
    QWidget *tab = addTab(tr("Status Bar"));
    fraSBopt = makeFrame(tab, "fraSBopt", twipsRect(1230, 435, 1950, 1770));
    chkSBvis = makeFrameTitle(fraSBopt, "chkSBvis", tr("Status Bar Visible"),
                              twipsRect(225, -60, 1500, 300));
    chkSBdate = place(new QCheckBox(tr("Show Date"), fraSBopt), "chkSBdate",
                      twipsRect(225, 510, 1200, 300));
    chkSBtime = place(new QCheckBox(tr("Show Time"), fraSBopt), "chkSBtime",
                      twipsRect(225, 1110, 1200, 300));
}

void frmOpt::createToolBarTab()
{
    QWidget *tab = addTab(tr("Tool Bar"));
    fraTbOpt = makeFrame(tab, "fraTbOpt", twipsRect(1230, 435, 1950, 1755));
    chkTbVis = makeFrameTitle(fraTbOpt, "chkTbVis", tr("Toolbar Visible"),
                              twipsRect(225, -60, 1395, 300));
    optTBplace[1] = place(new QRadioButton(tr("Toolbar on top"), fraTbOpt), "optTBplace1",
                          twipsRect(225, 345, 1365, 300));
    optTBplace[2] = place(new QRadioButton(tr("Toolbar on bottom"), fraTbOpt), "optTBplace2",
                          twipsRect(225, 780, 1635, 300));
    chkToolTip = place(new QCheckBox(tr("Show Tooltips"), fraTbOpt), "chkToolTip",
                       twipsRect(225, 1245, 1365, 270));
    m_tbPlaceGroup = new QButtonGroup(this);
    m_tbPlaceGroup->addButton(optTBplace[1], 1);
    m_tbPlaceGroup->addButton(optTBplace[2], 2);
}

void frmOpt::createCalculatorTab()
{
    QWidget *tab = addTab(tr("Calculator"));
    optUseWinCalc = place(new QRadioButton(tr("Use Windows Calculator"), tab), "optUseWinCalc",
                          twipsRect(105, 390, 1995, 300));
    optUseApp = place(new QRadioButton(tr("Use this Application"), tab), "optUseApp",
                      twipsRect(2415, 390, 1740, 300));
    fraStyle = makeFrame(tab, "fraStyle", twipsRect(465, 795, 1395, 1410), tr("Style"));
    optStyle[0] = place(new QRadioButton(tr("Scientific"), fraStyle), "optStyle0",
                        twipsRect(225, 240, 945, 330));
    optStyle[1] = place(new QRadioButton(tr("Standard"), fraStyle), "optStyle1",
                        twipsRect(210, 870, 900, 300));
    m_styleGroup = new QButtonGroup(this);
    m_styleGroup->addButton(optStyle[0], 0);
    m_styleGroup->addButton(optStyle[1], 1);
    lblPathName = place(new QLabel(tr("Path"), tab), "lblPathName", twipsRect(2355, 810, 330, 195));
    txtPathName = place(new QLineEdit(tab), "txtPathName", twipsRect(2370, 1005, 1725, 300));
    txtPathName->setAccessibleName(tr("Path"));
    lblPathName->setBuddy(txtPathName);
    cmdBrowse = place(new QPushButton(tr("Browse..."), tab), "cmdBrowse",
                      twipsRect(3060, 1620, 1035, 375));
}

void frmOpt::setKeyboardOrder()
{
    QWidget *order[] = {cmdOK,      cmdCancel,   cmdApply,    tabOpt,        chkSBvis,
                        chkSBdate,  chkSBtime,   chkTbVis,    optTBplace[1], optTBplace[2],
                        chkToolTip, optStyle[0], optStyle[1], optUseWinCalc, optUseApp,
                        cmdBrowse,  txtPathName};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    keepOneTabStop({optTBplace[1], optTBplace[2]});
    keepOneTabStop({optStyle[0], optStyle[1]});
    keepOneTabStop({optUseWinCalc, optUseApp});
}

void frmOpt::connectControls()
{
    connect(tabOpt, &QTabWidget::currentChanged, this, &frmOpt::showSheet);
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
    placeBeside(this, &m_owner, 1200, 500);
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
    selectOption(m_tbPlaceGroup, m_settings.intTBPosition);
    chkSBvis->setChecked(m_settings.blnSBVisible);
    if (!m_settings.blnSBVisible)
        DisableSBOptions();
    else
        EnableSBOptions();
    chkSBdate->setChecked(m_settings.blnSBDate);
    chkSBtime->setChecked(m_settings.blnSBTime);
    cmdApply->setEnabled(false);
    selectOption(m_styleGroup, m_settings.intCalcStyle);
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
    const ClockTexts texts = m_owner.clockNow();
    m_settings.blnTBVisible = chkTbVis->isChecked();
    m_settings.blnToolTips = chkToolTip->isChecked();
    m_settings.intTBPosition = optTBplace[1]->isChecked() ? 1 : 2;
    m_settings.blnSBVisible = chkSBvis->isChecked();
    m_settings.blnSBDate = chkSBdate->isChecked();
    m_settings.blnSBTime = chkSBtime->isChecked();
    m_owner.showToolbar(m_settings.blnTBVisible);
    m_owner.MoveTB(m_settings.intTBPosition);
    m_owner.showStatusBar(m_settings.blnSBVisible);
    m_owner.showTimeAndDate(m_settings.blnSBVisible);
    // Set whether or not the status bar shows, so that it is right when it is shown again.
    m_owner.setClockCaptions(texts);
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

void frmOpt::optStyle_Click(int index)
{
    cmdApply->setEnabled(true);
    intOptStyle = static_cast<qint16>(index);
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
