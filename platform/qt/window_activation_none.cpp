#include "platform/qt/window_activation.h"

// Built where Mensura has no X11 support: the window manager activates new windows itself.
void activateWindowOfProcess(qint64) { }
bool activateWindowByTitle(const QString &)
{
    return false;
}
