#include "platform/qt/x11_display.h"

#include <xcb/xcb.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

namespace {

struct Question
{
    std::mutex mutex;
    std::condition_variable answered;
    std::optional<X11Display> answer;
};

X11Display connectAndClose(const char *display)
{
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(display, &screen);
    // xcb_connect never returns null: a failed connection is an object in an error state.
    X11Display answer = X11Display::Unreachable;
    const int error = xcb_connection_has_error(connection);
    if (error == XCB_CONN_CLOSED_INVALID_SCREEN) {
        answer = X11Display::NoSuchScreen;
    } else if (error == 0) {
        const int screens = xcb_setup_roots_length(xcb_get_setup(connection));
        answer = screen >= 0 && screen < screens ? X11Display::Answers : X11Display::NoSuchScreen;
    }
    xcb_disconnect(connection);
    return answer;
}

} // namespace

X11Display askX11Display(const char *display, std::chrono::milliseconds patience)
{
    // libxcb connects and reads the server's setup reply without any time limit, so the
    // connection is made on a thread of its own and waited for here no longer than patience. A
    // connection that never ends keeps its thread blocked until the program ends, which it does
    // at once on that answer; the thread holds its own copy of everything it uses.
    auto question = std::make_shared<Question>();
    try {
        std::thread([question, name = std::string(display)] {
            const X11Display answer = connectAndClose(name.c_str());
            const std::lock_guard lock(question->mutex);
            question->answer = answer;
            question->answered.notify_all();
        }).detach();
    } catch (const std::system_error &) {
        // No thread to be had (a limit on processes): asked here, without the time limit, as Qt
        // would.
        return connectAndClose(display);
    }
    std::unique_lock lock(question->mutex);
    if (!question->answered.wait_for(lock, patience, [&] { return question->answer.has_value(); }))
        return X11Display::Silent;
    return *question->answer;
}
