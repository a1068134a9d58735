// The toolbar's delayed tips, and the mouse events of the window's surface: the popup trigger
// and the moves that hide a tip.
//
// The tip's state lives in the controls: hidden (tip invisible, Timer3 off, no capture), armed
// (placed and captioned but invisible, Timer3 on, the button under the mouse holds the capture)
// and shown (visible, Timer3 off, capture held). While a button holds the capture it sees the
// moves that leave it, and those hide the tip.
#include "ui/main_window.h"

#include "platform/mouse_capture.h"
#include "settings/app_settings.h"
#include "ui/input_box.h"
#include "ui/panel3d.h"
#include "ui/twips.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int kTipPadding = 4;
// Where the tip goes, in twips from the button's corner: a little to the right, and down to
// just under a bar on top (715) or to just above a bar at the bottom (2915, ending 40 above it).
constexpr int kTipRight = 100;
constexpr int kTipDownUnderTopBar = 700;
constexpr int kTipDownAboveBottomBar = 2900;

} // namespace

void frmMain::cmdTBar_MouseMove(int index, int x, int y)
{
    if (!m_settings.blnToolTips)
        return;
    QToolButton *button = cmdTBar[size_t(index)];
    const int width = twips(button->width());
    const int height = twips(button->height());
    if (x > width || x < 0 || y > height || y < 0) {
        hideTip();
        return;
    }
    if (ToolTip->isVisible())
        return;
    // Enabling a running timer does not restart it: the tip shows 500 ms after the mouse came
    // onto the button, however it moves meanwhile.
    if (!Timer3->isActive())
        Timer3->start();
    m_services.capture.sendMovesTo(button);
    ToolTip->setCaption(button->property("Tag").toString());
    ToolTip->resize(ToolTip->captionWidth() + kTipPadding, ToolTip->height());
    // The placement counts from the button's left edge as a left-to-right window has it.
    const int buttonLeft = button->isRightToLeft()
                               ? button->parentWidget()->width() - button->x() - button->width()
                               : button->x();
    const int top = twips(button->y())
                    + (m_settings.intTBPosition == 1 ? kTipDownUnderTopBar
                                                     : kTipDownAboveBottomBar);
    // A tip that would run past the window's edge moves back just far enough to show whole.
    const int left = std::min(px(twips(buttonLeft) + kTipRight),
                              m_client->width() - ToolTip->width());
    ToolTip->move(ToolTip->isRightToLeft() ? m_client->width() - left - ToolTip->width() : left,
                  px(top));
}

void frmMain::Timer3_Timer()
{
    ToolTip->raise();
    ToolTip->show();
    Timer3->stop();
}

void frmMain::hideTip()
{
    Timer3->stop();
    m_services.capture.stopSendingMoves();
    ToolTip->hide();
}

void frmMain::hideTipOnLeave()
{
    if (Timer3->isActive() || ToolTip->isVisible())
        hideTip();
}

bool frmMain::event(QEvent *event)
{
    switch (event->type()) {
    // A dialog or another window taking over would leave the button holding the capture with no
    // way to see the mouse leave it; the dialog could then not be clicked.
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
    // Where no client may hold the mouse (Wayland), the moves that leave the window never reach
    // the button; the window's leave stands in for them.
    case QEvent::Leave:
        hideTipOnLeave();
        break;
    // Kept for a save that cannot ask the window any more (the display gone).
    case QEvent::Move:
        notePosition();
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle()) {
        if (event->type() == QEvent::Expose && windowHandle()->isExposed() && !m_placedByDesktop) {
            m_placedByDesktop = true;
            notePosition();
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint pos = mouse->position().toPoint();
        for (size_t i = 0; i < cmdTBar.size(); ++i) {
            if (watched == cmdTBar[i]) {
                cmdTBar_MouseMove(int(i), twips(pos.x()), twips(pos.y()));
                return false;
            }
        }
        // The window's own surface, the lists and the toolbar's free area hide the tip.
        const bool surface = (watched == m_client || watched == pnlTBar)
                             && !static_cast<QWidget *>(watched)->childAt(pos);
        if (surface || watched == lstGroup->viewport() || watched == lstType->viewport())
            ToolTip->hide();
        return false;
    }
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const bool surface = (watched == m_client || watched == pnlTBar)
                             && !static_cast<QWidget *>(watched)->childAt(
                                 mouse->position().toPoint());
        if (surface && mouse->button() == Qt::RightButton) {
            showPopup(mouse->globalPosition().toPoint());
            return true;
        }
        return false;
    }
    case QEvent::Leave:
        // The button's and the toolbar's leave, for the same reason as the window's.
        if (watched == pnlTBar
            || std::find(cmdTBar.begin(), cmdTBar.end(), watched) != cmdTBar.end())
            hideTipOnLeave();
        return false;
    case QEvent::FocusIn:
        if (watched == txtInput) {
            SelectAllText(txtInput);
            // A click that brings the focus places the cursor after this; select again then.
            if (static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason)
                QTimer::singleShot(0, txtInput, [this] { SelectAllText(txtInput); });
        }
        return false;
    default:
        return false;
    }
}
