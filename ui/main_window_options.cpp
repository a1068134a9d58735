// The options dialog and the calculator command.
#include "ui/main_window.h"

#include "calculator/launcher.h"
#include "ui/options_dialog.h"

void frmMain::showOptions()
{
    frmOpt dialog(m_settings, m_services.fileDialog, *this);
    dialog.exec();
}

void frmMain::StartCalculator()
{
    // The window's file dialog control: only its title and filter are fixed, and it gives back
    // nothing that outlives one command, so it is set up afresh each time.
    CommonDialog cdlMain{tr("Find Application"), executablesFilter()};
    ::StartCalculator(m_settings, m_services.profile, m_services.process, m_services.messageBox,
                      m_services.fileDialog, cdlMain, this);
}
