#pragma once

// The windows of Mensura. frmMain is the program's one ordinary window: the two lists that pick
// a conversion, the input box and the result, the menus and the popup, the toolbar with its
// delayed tips and the status bar with its clock. frmOpt (options_dialog.h) and frmAbout
// (about_dialog.h) are modal dialogs opened from it. Every command lives in a menu item
// handler; the popup and the toolbar reach those handlers by index through small tables.
// The desktop is reached only through the adapters in Services.

#include "conversion/calculate.h"
#include "platform/services.h"
#include "ui/clock_text.h"

#include <QHash>
#include <QKeySequence>
#include <QMainWindow>
#include <QPixmap>
#include <QPoint>

#include <array>
#include <optional>
#include <string>
#include <utility>

struct AppSettings;
class Announcer;
class Panel3D;
class QAction;
class QLabel;
class InputBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QShortcut;
class QTimer;
class QToolButton;

class frmMain final : public QMainWindow
{
    Q_OBJECT

public:
    frmMain(AppSettings &settings, Services &services, QWidget *parent = nullptr);
    ~frmMain() override;

    // The load: reads and applies the settings, places the toolbar, shows the window and fills
    // the group list.
    void Form_Load();

    // 1 puts the toolbar at the top, 2 at the bottom; a hidden toolbar always gets the top
    // layout, and any other position changes nothing.
    void MoveTB(qint16 position);

    // The presentation rules for the toolbar and the status bar, shared by the start-up and the
    // options dialog's apply.
    void showToolbar(bool visible);
    void showStatusBar(bool visible);
    void showTimeAndDate(bool visible);
    void setClockCaptions(const ClockTexts &texts);
    // The time and date texts of this moment.
    ClockTexts clockNow() const;

    // Brings the window to the front, for a later start of the program. Once the window has
    // closed it stays closed: an end of the program already under way is not undone.
    void activate();

    // The unload for a display that has gone away with the program still running: saves the
    // settings as they last were, the window's position the last one it was placed at, and
    // gives the system profile its layout back. No widget is touched, so it may run while the
    // process ends without a display. Nothing when the window never loaded or has unloaded.
    void unloadWithoutDisplay();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Construction, in the order the window is put together.
    void createControls();
    void createToolbar();
    void createStatusBar();
    void createMenus();
    void createPopup();
    void setKeyboardOrder();
    void connectControls();
    // Text colours that read on the backgrounds the window fixes, under any desktop palette.
    void applyReadableColours();
    // With a translation loaded, grows the controls whose captions need more room.
    void fitTranslation();
    // Under a right-to-left layout, mirrors every placed control.
    void mirrorForDirection();

    // Settings.
    void LoadSettings();
    void SaveSettings();
    void moveWindow(qint16 left, qint16 top);
    // The position SaveSettings writes, in twips: the window's own, once the desktop has placed
    // it; until then the one it was given.
    std::pair<qint16, qint16> positionToSave() const;
    // Keeps the position to save up to date for unloadWithoutDisplay.
    void notePosition();
    void Form_Unload();

    // Lists (the conversion catalogue).
    void LoadGroupList();
    void loadTypeList(int code);
    void lstGroup_Click();
    void lstType_Click();

    // The conversion run.
    void Calculate();
    void Clear();
    void Convert(const conversion::Calculation &run);
    void ClearFields();
    void NoTypeWarning();
    void inputError();
    void SelectAllText(QLineEdit *control);
    bool inputReady() const;
    bool somethingToClear() const;

    // Menus and commands.
    struct Route;
    static const std::array<Route, 6> kPopRoutes;
    static const std::array<Route, 8> kToolbarRoutes;
    QAction *addItem(QMenu *menu, const QString &name, const QString &caption,
                     const QKeySequence &shortcut = {});
    void setItemEnabled(QAction *action, bool enabled);
    void mnuFile_Click();
    void mnuEdit_Click();
    void mnuPop_Click();
    void mnuFileItem_Click(int index);
    void mnuEditItem_Click(int index);
    void mnuDecimalItem_Click(int index);
    void mnuHelpItem_Click(int index);
    void mnuPopItem_Click(int index);
    void setPrecisionChecks();
    // The clipboard's text without one line break at its end (LF or CRLF).
    QString clipboardNumber() const;
    bool pasteAllowed() const;
    void Paste();
    void Copy();
    void showPopup(const QPoint &globalPos);
    void ShowHelpContents();
    void showAbout();
    void showOptions();
    void StartCalculator();

    // Toolbar and tips.
    void cmdTBar_Click(int index);
    void cmdTBar_MouseMove(int index, int x, int y);
    void Timer3_Timer();
    void hideTip();
    // Hides an armed or shown tip when the mouse has left the button, the toolbar or the window.
    void hideTipOnLeave();

    // Status bar.
    void Timer1_Timer();

    AppSettings &m_settings;
    Services &m_services;

    // Conversion state.
    qint16 intGroup = 0;
    double dblInput = 0;
    double dblResult = 0;
    // strFormat, the current number pattern, held as its row of the precision table, whose
    // pattern was read while compiling.
    std::size_t m_precision = conversion::kStartPrecision;
    // The user's decimal separator as the number parser takes it: ',' where the system locale
    // writes a decimal comma, '.' otherwise.
    char m_decimal = '.';

    // Controls, by the names the window's description gives them.
    QWidget *m_client = nullptr;
    QTimer *Timer3 = nullptr;
    QTimer *Timer1 = nullptr;
    QListWidget *lstType = nullptr;
    QListWidget *lstGroup = nullptr;
    InputBox *txtInput = nullptr;
    Panel3D *pnlTBar = nullptr;
    std::array<QToolButton *, 8> cmdTBar{};
    Panel3D *pnlStatus = nullptr;
    Panel3D *ToolTip = nullptr;
    Panel3D *pnlTime = nullptr;
    Panel3D *pnlDate = nullptr;
    QLabel *Image1 = nullptr;
    QPixmap m_arrow; // Image1's picture as drawn
    QLabel *lblType = nullptr;
    QLabel *lblGroup = nullptr;
    QLabel *lblResult = nullptr;
    QLabel *lblOutput = nullptr;
    QLabel *lblInput = nullptr;
    Announcer *m_announcer = nullptr;

    QMenu *mnuFile = nullptr;
    QMenu *mnuEdit = nullptr;
    QMenu *mnuDecimal = nullptr;
    QMenu *mnuHelp = nullptr;
    QMenu *mnuPop = nullptr;
    std::array<QAction *, 7> mnuFileItem{};
    std::array<QAction *, 3> mnuEditItem{};
    std::array<QAction *, conversion::kPrecisions.size()> mnuDecimalItem{};
    std::array<QAction *, 3> mnuHelpItem{};
    std::array<QAction *, 6> mnuPopItem{};

    QHash<QAction *, QShortcut *> m_standIns;
    bool m_loaded = false;
    bool m_unloaded = false;
    // The desktop has shown the window where it placed it. Before that the window's position
    // may be a passing one, such as the corner of a frame a window manager has yet to move.
    bool m_placedByDesktop = false;
    // positionToSave as of the window's last move (left, top).
    std::pair<qint16, qint16> m_lastPosition{0, 0};
    // Where moveWindow put the window, in twips and in the pixels they round to. A window still
    // at those pixels is saved at the twips it was given, so rounding never moves it between runs.
    struct Placement
    {
        QPoint pixels;
        qint16 left;
        qint16 top;
    };
    std::optional<Placement> m_placement;
};
