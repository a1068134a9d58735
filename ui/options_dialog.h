#pragma once

#include "calculator/browse.h"

#include <QDialog>

#include <array>
#include <vector>

struct AppSettings;
class FileDialog;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class FrameBox;
class frmMain;

// The options dialog: the status bar, the toolbar and the calculator choice, one tab each. It
// copies AppSettings into its controls when it opens and writes them back, bringing the main
// window up to date, on Apply, on OK and whenever the user switches tabs; Cancel keeps what
// was applied so far. It never writes the settings store.
class frmOpt final : public QDialog
{
    Q_OBJECT

public:
    // Opens over owner, whose settings are settings, on the "Calculator" tab.
    frmOpt(AppSettings &settings, FileDialog &fileDialog, frmMain &owner);
    ~frmOpt() override;

    void FillOptions();
    void ApplyOptions();
    void EnableSBOptions();
    void DisableSBOptions();
    void EnableTBOptions();
    void DisableTBOptions();

private:
    // Construction.
    void createButtons();
    void createStatusBarTab();
    void createToolBarTab();
    void createCalculatorTab();
    QWidget *addTab(const QString &caption);
    void showSheet(int index);
    void setKeyboardOrder();
    void connectControls();
    void Form_Load();

    // Reactions.
    void chkSBvis_Click();
    void chkSBdate_Click();
    void chkSBtime_Click();
    void chkTbVis_Click();
    void chkToolTip_Click();
    void optTBplace_Click(int index);
    void optStyle_Click(int index);
    void optUseWinCalc_Click();
    void optUseApp_Click();
    void txtPathName_Change();
    void cmdBrowse_Click();
    void cmdApply_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void tabOpt_Click();

    AppSettings &m_settings;
    FileDialog &m_fileDialog;
    frmMain &m_owner;

    // The choices made in the dialog that only an apply hands on.
    bool blnOptWinCalc = false;
    qint16 intOptStyle = 0;

    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdApply = nullptr;
    QTabWidget *tabOpt = nullptr;
    std::vector<QWidget *> m_sheets;

    FrameBox *fraSBopt = nullptr;
    QCheckBox *chkSBvis = nullptr;
    QCheckBox *chkSBdate = nullptr;
    QCheckBox *chkSBtime = nullptr;

    FrameBox *fraTbOpt = nullptr;
    QCheckBox *chkTbVis = nullptr;
    // Members 1 and 2, the toolbar positions; there is no member 0.
    std::array<QRadioButton *, 3> optTBplace{};
    QButtonGroup *m_tbPlaceGroup = nullptr;
    QCheckBox *chkToolTip = nullptr;

    QRadioButton *optUseWinCalc = nullptr;
    QRadioButton *optUseApp = nullptr;
    FrameBox *fraStyle = nullptr;
    // Members 0 and 1, the same numbers as the calculator styles.
    std::array<QRadioButton *, 2> optStyle{};
    QButtonGroup *m_styleGroup = nullptr;
    QLabel *lblPathName = nullptr;
    QLineEdit *txtPathName = nullptr;
    QPushButton *cmdBrowse = nullptr;
    CommonDialog cdlPath;
};
