#pragma once

#include <QString>

// Asks the window manager to bring the top-level window of process pid to the front. The
// window may not exist yet, so it is looked for a few seconds from the event loop; the call
// itself returns at once. Does nothing where the desktop offers no such request.
void activateWindowOfProcess(qint64 pid);

// Asks the window manager at once to bring the top-level window titled title, of another
// process, to the front. False when there is no such window or no desktop to ask (Wayland lets
// no client activate another's window).
bool activateWindowByTitle(const QString &title);
