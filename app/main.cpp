// The composition root: the real desktop adapters, handed to the windows.
#include "platform/qt/dbus_instance.h"
#include "platform/qt/real_desktop.h"
#include "platform/qt/session_end.h"
#include "platform/qt/x11_display.h"
#include "platform/qt/xdg_dirs.h"
#include "settings/app_settings.h"
#include "settings/settings_io.h"
#include "translations/loader.h"
#include "ui/line_edit_accessible.h"
#include "ui/main_window.h"
#include "ui/startup.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Without a display to connect to, Qt ends the process with an abort and advice to reinstall;
// a plain word and a plain failure serve better, e.g. from a text console or an ssh session.
// A platform chosen by hand (QT_QPA_PLATFORM or -platform) is left to Qt.
bool hasGraphicalSession(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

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

// The X display Qt is about to connect to: DISPLAY, when the platform is X11's (named, or Qt's
// choice with no Wayland display to prefer), and no -platform or -display argument decides
// otherwise. Null when Qt goes elsewhere.
const char *x11DisplayToOpen(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char *option : {"-platform", "--platform", "-display", "--display"}) {
            if (std::strcmp(argv[i], option) == 0)
                return nullptr;
        }
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return nullptr;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() ? !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") : platform != "xcb")
        return nullptr;
    return std::getenv("DISPLAY");
}

// Long enough for a server on another machine; short enough that a start on a server that is
// frozen, or on a socket that takes connections and never answers, ends before the user tries
// again.
constexpr std::chrono::milliseconds kX11Patience{1500};

// Qt aborts on a display it cannot use, with advice to reinstall, and waits for ever on one that
// does not answer; the display is what is wrong, and one line says so.
bool x11DisplayUsable(int argc, char *argv[])
{
    const char *display = x11DisplayToOpen(argc, argv);
    if (!display)
        return true;
    switch (askX11Display(display, kX11Patience)) {
    case X11Display::Answers:
        return true;
    case X11Display::Unreachable:
        std::fprintf(stderr, "Mensura cannot reach the X display \"%s\" named in DISPLAY.\n",
                     display);
        return false;
    case X11Display::Silent:
        std::fprintf(stderr,
                     "Mensura cannot reach the X display \"%s\" named in DISPLAY: it does not "
                     "answer.\n",
                     display);
        return false;
    case X11Display::NoSuchScreen:
        std::fprintf(stderr,
                     "Mensura cannot use the X display \"%s\" named in DISPLAY: it has no such "
                     "screen.\n",
                     display);
        return false;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!hasGraphicalSession(argc, argv)) {
        std::fputs("Mensura needs a graphical desktop (X11 or Wayland): neither DISPLAY nor "
                   "WAYLAND_DISPLAY is set.\n",
                   stderr);
        return 1;
    }
    ignoreFileSizeLimitSignal();
    preferXWayland();
    useAbsoluteHome();
    ignoreRelativeXdgDirs();
    if (!x11DisplayUsable(argc, argv))
        return 1;
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.mensura.Mensura"));
    // Before anything shows a text, a later start's message included.
    translations::loadForUser(translations::QtTexts::OursAndQt);
    // Every line edit, those of Qt's own dialogs too, answers a screen reader without hanging.
    LineEditAccessible::install();

    RealDesktop desktop(kSettingsApplication);

    // Taken over before the window exists, so that an end of the session during start-up
    // waits for the event loop instead of ending the program with nothing saved.
    SessionEnd sessionEnd;

    DBusInstance instance(QStringLiteral("io.github.mensura.Mensura"));
    AppSettings settings;
    std::unique_ptr<frmMain> window;
    // A second start's message closes too, and that start ends as after OK. The end, once
    // taken, is the program's end: the event loop stops, whatever comes after it (such as a
    // later start's request to show the window again).
    QObject::connect(&sessionEnd, &SessionEnd::ended, &app, [&window] {
        endSession(window.get());
        QCoreApplication::exit(0);
    });
    window = StartUp(instance, settings, desktop.services);
    if (!window)
        return 0;
    // The session manager ends the session by asking the application to quit; a window still
    // open then closes the normal way. Its requests to save (which come at checkpoints too,
    // with the session going on) are no reason to close.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, window.get(),
                     [&window] { endSession(window.get()); });
    new DisplayLossEnd(window.get(), [w = window.get()] { w->unloadWithoutDisplay(); });
    return app.exec();
}
