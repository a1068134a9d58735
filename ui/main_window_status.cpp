// The status bar: the program's name, the time and the date, refreshed every second.
#include "ui/main_window.h"

#include "platform/clock.h"
#include "settings/app_settings.h"
#include "ui/panel3d.h"

ClockTexts frmMain::clockNow() const
{
    // The window's locale is the user's, as long as nothing sets another.
    const QDateTime now = m_services.clock.now();
    return {mediumTime(now.time(), locale()), longDate(now.date(), locale())};
}

void frmMain::showToolbar(bool visible)
{
    pnlTBar->setVisible(visible);
}

void frmMain::showStatusBar(bool visible)
{
    pnlStatus->setVisible(visible);
}

void frmMain::showTimeAndDate(bool visible)
{
    pnlTime->setVisible(visible);
    pnlDate->setVisible(visible);
}

void frmMain::setClockCaptions(const ClockTexts &texts)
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
        pnlTime->setCaption(mediumTime(time.time(), locale()));
    if (m_settings.blnSBDate)
        pnlDate->setCaption(longDate(date, locale()));
}
