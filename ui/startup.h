#pragma once

#include <memory>

struct AppSettings;
class SingleInstance;
class frmMain;
struct Services;

// The program's start: one instance a user. A later start says so, asks the running instance to
// bring its window to the front and ends (nullptr); the first makes the program's folder the
// current directory, shows the main window and brings it to the front whenever a later start
// asks.
std::unique_ptr<frmMain> StartUp(SingleInstance &instance, AppSettings &settings,
                                 Services &services);

// Closes the dialogs that are open as their close box would close them (Cancel where there is
// one), the topmost first.
void closeDialogs();

// The end of the session: the dialogs close, then the main window closes as Exit closes it.
// Once the window has closed, nothing more happens; with no window (a second start showing its
// message), only the dialogs close.
void endSession(frmMain *window);
