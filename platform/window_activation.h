#pragma once

#include <QtGlobal>

// Asks the window manager to bring the top-level window of process pid to the front. The
// window may not exist yet, so it is looked for a few seconds from the event loop; the call
// itself returns at once. Does nothing where the desktop offers no such request.
void ActivateWindowOfProcess(qint64 pid);
