// The composition root: the real desktop adapters, handed to the windows.
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/file_dialog.h"
#include "platform/help_viewer.h"
#include "platform/message_box.h"
#include "platform/mouse_capture.h"
#include "platform/process_services.h"
#include "platform/session_end.h"
#include "platform/settings_store.h"
#include "platform/single_instance.h"
#include "platform/system_profile.h"
#include "settings/app_settings.h"
#include "ui/main_window.h"
#include "ui/services.h"
#include "ui/startup.h"

#include <QApplication>

namespace {

// On a Wayland session, run through XWayland where it is there: a Wayland client may neither
// place its own window nor hold the mouse for the toolbar's tips.
void preferXWayland()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace

int main(int argc, char *argv[])
{
    preferXWayland();
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.mensura.Mensura"));

    IniSettingsStore store;
    IniSystemProfile profile;
    QtMessageBox messageBox;
    QtMouseCapture capture;
    QtClipboard clipboard;
    SystemClock clock;
    HelpViewer help;
    QtProcessServices process;
    QtFileDialog fileDialog;
    Services services{store, profile, messageBox, capture,   clipboard,
                      help,  clock,   process,    fileDialog};

    // Taken over before the window exists, so that an end of the session during start-up
    // waits for the event loop instead of ending the program with nothing saved.
    SessionEnd sessionEnd;

    SingleInstance instance(QStringLiteral("mensura"));
    AppSettings settings;
    const std::unique_ptr<frmMain> window = StartUp(instance, settings, services);
    if (!window)
        return 0;
    QObject::connect(&sessionEnd, &SessionEnd::ended, window.get(),
                     [&window] { EndSession(*window); });
    // The session manager ends the session by asking the application to quit; a window still
    // open then closes the normal way. Its requests to save (which come at checkpoints too,
    // with the session going on) are no reason to close.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, window.get(),
                     [&window] { EndSession(*window); });
    return app.exec();
}
