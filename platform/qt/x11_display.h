#pragma once

#include <chrono>

// What an X server at display (a DISPLAY value such as ":0" or "host:1.0") says to a connection,
// asked before Qt connects: Qt's own connection waits for ever on a server that never answers
// and aborts on one it cannot use.
enum class X11Display {
    Answers, // the server took the connection, and it has the screen the name asks for
    Unreachable, // the name does not parse, nobody is there (no socket, or one nobody listens
                 // on), or the server refused us
    Silent, // no answer within the time given: a server that is stopped, or a socket that
            // takes connections and never answers
    NoSuchScreen, // the server answered, but has no screen of the number the name gives
};

// Opens a connection and closes it again, waiting for it no longer than patience. Answers where
// the program is built without X11, which leaves the question to Qt.
X11Display askX11Display(const char *display, std::chrono::milliseconds patience);
