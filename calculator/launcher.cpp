#include "calculator/launcher.h"

#include "platform/message_box.h"
#include "platform/process_services.h"
#include "settings/app_settings.h"
#include "settings/settings_io.h"
#include "settings/settings_text.h"

namespace {

// False when the program could not be started.
bool Start(AppSettings &settings, SystemProfile &profile, ProcessServices &process)
{
    if (settings.blnUseWinCalc) {
        // The system calculator reads its layout from the profile when it starts; the entry
        // stays written even when the start then fails, until shut-down restores it.
        SetCalculatorLayout(profile, settings);
        const std::optional<qint64> task = process.ShellSystemCalculator(
            IntegerText(settings.intCalcStyle));
        if (!task)
            return false;
        process.AppActivate(*task);
        return true;
    }
    return process.Shell(settings.strAppPath).has_value();
}

} // namespace

void StartCalculator(AppSettings &settings, SystemProfile &profile, ProcessServices &process,
                     MessageBox &messageBox, FileDialog &fileDialog, CommonDialog &cdlMain,
                     QWidget *owner)
{
    if (Start(settings, profile, process))
        return;
    const int answer = messageBox.MsgBox(
        owner,
        QStringLiteral("Mensura cannot find the Calculator Application.\r\n"
                       "Press OK to find the Application."),
        MessageBox::OkCancel | MessageBox::Critical, QStringLiteral("Cannot find Calculator"));
    if (answer != MessageBox::Ok)
        return;
    // Nothing is started: the path is for the next command, and only while the user's own
    // program is chosen.
    const QString path = BrowseForApplication(cdlMain, fileDialog, owner);
    if (!path.isEmpty())
        settings.strAppPath = path;
}
