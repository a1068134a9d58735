/*
 * Brings another process's window to the front by asking the window manager over the xcb
 * connection that Qt already holds. Both searches read the managed windows from each screen's
 * root, pick one by pid or by title, and send that root an activation message. The search by pid
 * repeats on a timer, in an object that lives until it has asked or given up; the search by title
 * makes one pass and blocks on its replies.
 */
#include "platform/qt/window_activation.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>

namespace {

// How long a started program may take to show its window, and how often we look.
constexpr int kPollInterval = 200;
// The polls run from 200 ms to 5 s after the start (25 x 200 ms); the 26th tick only gives up.
constexpr int kPolls = 25;

// Waits for the server's answer. Since only_if_exists is false, the server creates a name it does
// not know, so XCB_ATOM_NONE means that the request failed, not that the window manager lacks the
// feature.
xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(
        connection, false, static_cast<uint16_t>(qstrlen(name)), name);
    // xcb allocates replies with malloc and leaves them to the caller, hence free; freeing a null
    // reply is harmless.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The window manager's list of managed windows, so only real top-level windows count.
std::vector<xcb_window_t> managedWindows(xcb_connection_t *connection, xcb_window_t root,
                                         xcb_atom_t clientList)
{
    std::vector<xcb_window_t> clients;
    // The length counts 32-bit units, so at most 4096 windows are read.
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, false, root, clientList,
                                                              XCB_ATOM_WINDOW, 0, 4096);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    // A root without the property answers with format 0, which leaves the list empty. The value's
    // length is in bytes: 12 bytes are 3 windows.
    if (reply && reply->format == 32) {
        const auto *windows = static_cast<const xcb_window_t *>(xcb_get_property_value(reply));
        clients.assign(windows, windows + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return clients;
}

void requestActivation(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window,
                       xcb_atom_t activeWindow)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = activeWindow;
    // Source 2: the request stands for the user's own command, which a window manager's
    // focus-stealing prevention lets through.
    event.data.data32[0] = 2;
    event.data.data32[1] = XCB_CURRENT_TIME;
    event.data.data32[2] = XCB_WINDOW_NONE;
    // The event names the client window but goes to the root, with the masks that a window manager
    // selects there.
    xcb_send_event(connection, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    // xcb buffers requests; without the flush this one could wait until something else is sent.
    xcb_flush(connection);
}

// The connection is Qt's own: callers borrow it and must not disconnect it.
xcb_connection_t *X11Connection()
{
    if (!qGuiApp)
        return nullptr;
    // nullptr on every platform but X11 (offscreen, wayland).
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Looks for the window from the event loop and deletes itself when it has asked for the
// activation or has given up.
class WindowActivator final : public QObject
{
public:
    // Looks up the atoms once for all polls. The first look comes one interval later, from the
    // event loop.
    WindowActivator(xcb_connection_t *connection, qint64 pid, QObject *parent)
        : QObject(parent)
        , m_connection(connection)
        , m_pid(pid)
        , m_clientList(internAtom(connection, "_NET_CLIENT_LIST"))
        , m_wmPid(internAtom(connection, "_NET_WM_PID"))
        , m_activeWindow(internAtom(connection, "_NET_ACTIVE_WINDOW"))
    {
        m_timer.setInterval(kPollInterval);
        connect(&m_timer, &QTimer::timeout, this, &WindowActivator::poll);
        m_timer.start();
    }

private:
    void poll()
    {
        // A missing atom ends the search at the first tick, before the poll is counted.
        if (m_clientList == XCB_ATOM_NONE || m_wmPid == XCB_ATOM_NONE
            || m_activeWindow == XCB_ATOM_NONE || ++m_polls > kPolls) {
            finish();
            return;
        }
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (; screens.rem; xcb_screen_next(&screens)) {
            const xcb_window_t root = screens.data->root;
            const xcb_window_t window = findWindow(root);
            if (window != XCB_WINDOW_NONE) {
                requestActivation(m_connection, root, window, m_activeWindow);
                finish();
                return;
            }
        }
    }

    // Gives the first window in the list whose _NET_WM_PID is the wanted pid, or XCB_WINDOW_NONE.
    xcb_window_t findWindow(xcb_window_t root)
    {
        const std::vector<xcb_window_t> clients = managedWindows(m_connection, root, m_clientList);
        std::vector<xcb_get_property_cookie_t> cookies;
        cookies.reserve(clients.size());
        // All requests go out before the first reply is awaited, so many windows cost about one
        // round trip rather than one each.
        for (const xcb_window_t client : clients)
            cookies.push_back(
                xcb_get_property(m_connection, false, client, m_wmPid, XCB_ATOM_CARDINAL, 0, 1));
        xcb_window_t found = XCB_WINDOW_NONE;
        // The loop goes on after a match, because each reply still has to be fetched and freed. A
        // window closed in the meantime gives a null reply and is passed over.
        for (size_t i = 0; i < cookies.size(); ++i) {
            xcb_get_property_reply_t *reply = xcb_get_property_reply(m_connection, cookies[i],
                                                                     nullptr);
            if (reply && found == XCB_WINDOW_NONE && reply->format == 32
                && xcb_get_property_value_length(reply) >= 4) {
                const auto pid = *static_cast<const uint32_t *>(xcb_get_property_value(reply));
                if (qint64(pid) == m_pid)
                    found = clients[i];
            }
            std::free(reply);
        }
        return found;
    }

    void finish()
    {
        // Stopping the timer prevents another poll before the deletion, which is deferred because
        // poll() is still running on this object.
        m_timer.stop();
        deleteLater();
    }

    xcb_connection_t *m_connection;
    qint64 m_pid;
    xcb_atom_t m_clientList;
    xcb_atom_t m_wmPid;
    xcb_atom_t m_activeWindow;
    QTimer m_timer;
    int m_polls = 0;
};

} // namespace

void activateWindowOfProcess(qint64 pid)
{
    xcb_connection_t *connection = X11Connection();
    if (pid <= 0 || !connection)
        return;
    // With the application as parent, a search still under way is deleted along with it.
    new WindowActivator(connection, pid, qGuiApp);
}

// The title must match byte for byte in UTF-8, and the first match is taken. True means that the
// request was sent, not that the window manager granted it.
bool activateWindowByTitle(const QString &title)
{
    xcb_connection_t *connection = X11Connection();
    if (!connection)
        return false;
    const xcb_atom_t clientList = internAtom(connection, "_NET_CLIENT_LIST");
    const xcb_atom_t name = internAtom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = internAtom(connection, "UTF8_STRING");
    const xcb_atom_t wmPid = internAtom(connection, "_NET_WM_PID");
    const xcb_atom_t activeWindow = internAtom(connection, "_NET_ACTIVE_WINDOW");
    if (clientList == XCB_ATOM_NONE || activeWindow == XCB_ATOM_NONE)
        return false;
    const QByteArray wanted = title.toUtf8();
    // A window that publishes no pid counts as another process's and can still match.
    const auto ownPid = uint32_t(QCoreApplication::applicationPid());
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; screens.rem; xcb_screen_next(&screens)) {
        const xcb_window_t root = screens.data->root;
        for (const xcb_window_t client : managedWindows(connection, root, clientList)) {
            // The length is in 4-byte units and always reaches past the title: for 8 bytes, 8 / 4
            // + 1 = 3 units, or 12 bytes. A longer name that merely starts with the title
            // therefore compares unequal.
            const xcb_get_property_cookie_t nameCookie = xcb_get_property(
                connection, false, client, name, utf8, 0, uint32_t(wanted.size() / 4 + 1));
            const xcb_get_property_cookie_t pidCookie = xcb_get_property(
                connection, false, client, wmPid, XCB_ATOM_CARDINAL, 0, 1);
            xcb_get_property_reply_t *nameReply = xcb_get_property_reply(connection, nameCookie,
                                                                         nullptr);
            xcb_get_property_reply_t *pidReply = xcb_get_property_reply(connection, pidCookie,
                                                                        nullptr);
            // fromRawData copies nothing, so the comparison has to be done before the reply is
            // freed.
            const bool titled = nameReply && nameReply->format == 8
                                && QByteArray::fromRawData(
                                       static_cast<const char *>(xcb_get_property_value(nameReply)),
                                       xcb_get_property_value_length(nameReply))
                                       == wanted;
            // This process's own windows (the message it has just shown) do not count.
            const bool own = pidReply && pidReply->format == 32
                             && xcb_get_property_value_length(pidReply) >= 4
                             && *static_cast<const uint32_t *>(xcb_get_property_value(pidReply))
                                    == ownPid;
            std::free(nameReply);
            std::free(pidReply);
            if (titled && !own) {
                requestActivation(connection, root, client, activeWindow);
                return true;
            }
        }
    }
    return false;
}
