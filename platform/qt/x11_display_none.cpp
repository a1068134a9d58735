/*
 * Reports every display as answering, whatever the name or patience.
 */
#include "platform/qt/x11_display.h"

X11Display askX11Display(const char *, std::chrono::milliseconds)
{
    return X11Display::Answers;
}
