#pragma once

// Whether an X server answers at display (a DISPLAY value such as ":0" or "host:1.0"): a
// connection is opened and closed again. False for a name that does not parse, a server that is
// not there (no socket, or one nobody listens on), or one that refuses us. True where the
// program is built without X11, which leaves the question to Qt.
bool x11DisplayAnswers(const char *display);
