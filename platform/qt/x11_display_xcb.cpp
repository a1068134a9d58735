#include "platform/qt/x11_display.h"

#include <xcb/xcb.h>

bool x11DisplayAnswers(const char *display)
{
    xcb_connection_t *connection = xcb_connect(display, nullptr);
    // xcb_connect never returns null: a failed connection is an object in an error state.
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}
