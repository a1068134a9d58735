#include "calculator/launcher.h"

#include "platform/message_styles.h"
#include "platform/process_services.h"
#include "settings/app_settings.h"
#include "settings/settings_io.h"

#include <QCoreApplication>

namespace {

// The layout a calculator style asks for; a style the user cannot choose asks for none.
std::optional<CalculatorLayout> layoutOf(qint16 style)
{
    switch (style) {
    case 0:
        return CalculatorLayout::Scientific;
    case 1:
        return CalculatorLayout::Standard;
    default:
        return std::nullopt;
    }
}

// False when the program could not be started.
bool start(AppSettings &settings, SystemProfile &profile, ProcessServices &process)
{
    if (settings.blnUseWinCalc) {
        // The system calculator reads its layout from the profile when it starts; the entry
        // stays written even when the start then fails, until shut-down restores it.
        setCalculatorLayout(profile, settings);
        const std::optional<qint64> task = process.startSystemCalculator(
            layoutOf(settings.intCalcStyle));
        if (!task)
            return false;
        process.activateWindow(*task);
        return true;
    }
    return process.startProgram(settings.strAppPath).has_value();
}

} // namespace

void StartCalculator(AppSettings &settings, SystemProfile &profile, ProcessServices &process,
                     MessageBox &messageBox, FileDialog &fileDialog, CommonDialog &cdlMain,
                     QWidget *owner)
{
    if (start(settings, profile, process))
        return;
    const MessageBox::Button answer = showMessage(
        messageBox, owner,
        QCoreApplication::translate("StartCalculator",
                                    "Mensura cannot find the Calculator Application.\r\n"
                                    "Press OK to find the Application."),
        messageStyle(17), QCoreApplication::translate("StartCalculator", "Cannot find Calculator"));
    if (answer != MessageBox::Button::Ok)
        return;
    // Nothing is started: the path is for the next command, and only while the user's own
    // program is chosen.
    const QString path = BrowseForApplication(cdlMain, fileDialog, owner);
    if (!path.isEmpty())
        settings.strAppPath = path;
}
