#pragma once

#include "platform/qt/help_viewer.h"
#include "platform/qt/ini_settings_store.h"
#include "platform/qt/ini_system_profile.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_file_dialog.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_mouse_capture.h"
#include "platform/qt/qt_process_services.h"
#include "platform/qt/system_clock.h"
#include "platform/services.h"

#include <QString>

// The real desktop adapters, one of each, and the Services record that hands them to the
// window: what the entry point runs the program on. Made once the application object exists.
struct RealDesktop
{
    explicit RealDesktop(const QString &settingsApplication)
        : store(settingsApplication)
    { }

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
};
