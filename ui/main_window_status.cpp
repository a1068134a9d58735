// The status bar: the program's name, the time and the date, refreshed every second.
#include "ui/main_window.h"

#include "platform/clock.h"
#include "settings/app_settings.h"
#include "ui/panel3d.h"

#include <QTimer>

ClockTexts frmMain::ClockNow() const
{
    const QDateTime now = m_services.clock.now();
    return {MediumTime(now.time()), LongDate(now.date())};
}

void frmMain::ShowToolbar(bool visible)
{
    pnlTBar->setVisible(visible);
}

void frmMain::ShowStatusBar(bool visible)
{
    pnlStatus->setVisible(visible);
}

void frmMain::ShowTimeAndDate(bool visible)
{
    pnlTime->setVisible(visible);
    pnlDate->setVisible(visible);
}

void frmMain::SetClockCaptions(const ClockTexts &texts)
{
    pnlTime->setCaption(m_settings.blnSBTime ? texts.time : QString());
    pnlDate->setCaption(m_settings.blnSBDate ? texts.date : QString());
}

void frmMain::Timer1_Timer()
{
    // Two readings of the clock, before any caption changes; hidden panels are kept up to
    // date as well, so they are right the moment they are shown.
    const QDateTime time = m_services.clock.now();
    const QDate date = m_services.clock.now().date();
    if (m_settings.blnSBTime)
        pnlTime->setCaption(MediumTime(time.time()));
    if (m_settings.blnSBDate)
        pnlDate->setCaption(LongDate(date));
}
