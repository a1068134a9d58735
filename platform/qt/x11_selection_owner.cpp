#include "platform/qt/x11_selection_owner.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <poll.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The atoms a paste asks for, in the order of kAtomNames.
enum Atom : size_t {
    Clipboard,
    Targets,
    Timestamp,
    Multiple,
    Utf8String,
    Text,
    TextPlainUtf8,
    TextPlain,
    TimeProperty,
    ClipboardManager,
    SaveTargets,
    AtomPair,
    SaveProperty,
    AtomCount
};
constexpr std::array<const char *, AtomCount> kAtomNames{
    "CLIPBOARD",
    "TARGETS",
    "TIMESTAMP",
    "MULTIPLE",
    "UTF8_STRING",
    "TEXT",
    "text/plain;charset=utf-8",
    "text/plain",
    "_MENSURA_TIME",
    "CLIPBOARD_MANAGER",
    "SAVE_TARGETS",
    "ATOM_PAIR",
    "_MENSURA_SAVE",
};

using Clock = std::chrono::steady_clock;

// How long the server may take for one step: connecting, or one reply or event waited for. A
// server that runs answers in a few milliseconds; one that is stopped, or a socket that takes
// the connection and never answers, costs the copy and never the searches.
constexpr auto kStepTime = 1500ms;

// Waits until the connection has something to read or the deadline has passed; false then.
bool readable(xcb_connection_t *connection, Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left <= 0ms)
        return false;
    pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
    return poll(&socket, 1, int(left.count())) > 0;
}

// The reply to one request, read as it comes in until the deadline; nullptr when an error or
// nothing came. The caller frees it.
template<typename Reply>
Reply *replyBy(xcb_connection_t *connection, unsigned int sequence, Clock::time_point deadline)
{
    xcb_flush(connection);
    do {
        void *reply = nullptr;
        xcb_generic_error_t *error = nullptr;
        if (xcb_poll_for_reply(connection, sequence, &reply, &error)) {
            std::free(error);
            return static_cast<Reply *>(reply);
        }
        if (xcb_connection_has_error(connection))
            return nullptr;
    } while (readable(connection, deadline));
    return nullptr;
}

// The connection to the display of DISPLAY, made on a thread of its own: xcb has no deadline for
// connecting, and waits for the server's first answer for as long as it takes. The thread is left
// to finish on its own when the deadline passes; it then closes what it got.
class Connecting
{
public:
    static std::shared_ptr<Connecting> start()
    {
        auto connecting = std::make_shared<Connecting>();
        std::thread([connecting] { connecting->run(); }).detach();
        return connecting;
    }

    // The connection and its screen, once made by the deadline; nullptr otherwise, and the
    // thread is abandoned.
    xcb_connection_t *take(Clock::time_point deadline, int &screen)
    {
        std::unique_lock lock(m_mutex);
        if (!m_finishedCondition.wait_until(lock, deadline, [this] { return m_finished; })) {
            m_abandoned = true;
            return nullptr;
        }
        screen = m_screen;
        return std::exchange(m_connection, nullptr);
    }

    // Still at it, after being abandoned.
    bool running()
    {
        const std::lock_guard lock(m_mutex);
        return !m_finished;
    }

private:
    void run()
    {
        int screen = 0;
        xcb_connection_t *connection = xcb_connect(nullptr, &screen);
        const std::lock_guard lock(m_mutex);
        m_finished = true;
        if (m_abandoned || xcb_connection_has_error(connection)) {
            xcb_disconnect(connection);
            connection = nullptr;
        }
        m_connection = connection;
        m_screen = screen;
        m_finishedCondition.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_finishedCondition;
    bool m_finished = false;
    bool m_abandoned = false;
    xcb_connection_t *m_connection = nullptr;
    int m_screen = 0;
};

} // namespace

struct X11SelectionOwnerPrivate
{
    xcb_connection_t *connection = nullptr;
    xcb_window_t window = XCB_NONE;
    std::array<xcb_atom_t, AtomCount> atoms{};
    std::unique_ptr<QSocketNotifier> notifier;
    QByteArray utf8;
    xcb_timestamp_t since = XCB_CURRENT_TIME;
    bool ownsClipboard = false;
    bool ownsPrimary = false;
    // A connection that did not come in time, while its thread still waits for the server.
    std::shared_ptr<Connecting> stuck;
    // The answer of the clipboard manager to the request to save the text has come.
    bool saved = false;

    xcb_atom_t atom(Atom which) const { return atoms[which]; }
    // The server's time now, from the property change it reports back to the window;
    // XCB_CURRENT_TIME when the server did not answer by the deadline.
    xcb_timestamp_t serverTime(Clock::time_point deadline);
    bool own(xcb_atom_t selection, xcb_timestamp_t time, Clock::time_point deadline);
    void answer(const xcb_selection_request_event_t &request);
    // Writes the text of one target into the requestor's property; false when this owner does
    // not have the text in that form.
    bool convert(xcb_window_t requestor, xcb_atom_t property, xcb_atom_t target);
    // MULTIPLE: the pairs of target and property in the requestor's property, each converted,
    // and a target that failed written back as None.
    bool convertMultiple(xcb_window_t requestor, xcb_atom_t property);
    // A request for the text, the news that another program took a selection, or the
    // clipboard manager's answer.
    void handle(xcb_generic_event_t *event);
};

X11SelectionOwner::X11SelectionOwner()
    : d(std::make_unique<X11SelectionOwnerPrivate>())
{ }

X11SelectionOwner::~X11SelectionOwner()
{
    disconnectDisplay();
}

void X11SelectionOwner::setReleasedHandler(std::function<void()> handler)
{
    m_released = std::move(handler);
}

bool X11SelectionOwner::holding() const
{
    return d->ownsClipboard || d->ownsPrimary;
}

bool X11SelectionOwner::connectDisplay()
{
    if (d->connection)
        return true;
    // A server that did not answer the last connection is not asked again until it has.
    if (d->stuck && d->stuck->running())
        return false;
    d->stuck.reset();
    const Clock::time_point deadline = Clock::now() + kStepTime;
    std::shared_ptr<Connecting> connecting = Connecting::start();
    int screenNumber = 0;
    xcb_connection_t *connection = connecting->take(deadline, screenNumber);
    if (!connection) {
        d->stuck = std::move(connecting);
        return false;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0) {
        xcb_disconnect(connection);
        return false;
    }
    d->connection = connection;
    d->window = xcb_generate_id(connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, d->window, screens.data->root, 0, 0, 1, 1,
                      0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    std::array<xcb_intern_atom_cookie_t, AtomCount> cookies{};
    for (size_t i = 0; i < AtomCount; ++i)
        cookies[i] = xcb_intern_atom(connection, 0, uint16_t(std::strlen(kAtomNames[i])),
                                     kAtomNames[i]);
    bool interned = true;
    for (size_t i = 0; i < AtomCount; ++i) {
        auto *reply = replyBy<xcb_intern_atom_reply_t>(connection, cookies[i].sequence, deadline);
        interned = interned && reply;
        d->atoms[i] = reply ? reply->atom : XCB_NONE;
        std::free(reply);
    }
    if (!interned) {
        disconnectDisplay();
        return false;
    }
    d->notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection),
                                                    QSocketNotifier::Read);
    connect(d->notifier.get(), &QSocketNotifier::activated, this, &X11SelectionOwner::readEvents);
    return true;
}

void X11SelectionOwner::disconnectDisplay()
{
    d->notifier.reset();
    if (d->connection)
        xcb_disconnect(d->connection);
    d->connection = nullptr;
    d->window = XCB_NONE;
    d->ownsClipboard = d->ownsPrimary = false;
}

bool X11SelectionOwner::offer(const QString &text)
{
    const bool held = holding();
    if (!connectDisplay())
        return false;
    d->utf8 = text.toUtf8();
    const Clock::time_point deadline = Clock::now() + kStepTime;
    // The server orders owners by time: the time of a property change on our own window is a
    // time the server has reached, as the selection protocol asks (CurrentTime is not).
    const xcb_timestamp_t time = d->serverTime(deadline);
    if (time == XCB_CURRENT_TIME) {
        // A server that does not answer: the copy is dropped, and what was held before with it.
        disconnectDisplay();
        if (held && m_released)
            m_released();
        return false;
    }
    d->ownsClipboard = d->own(d->atom(Clipboard), time, deadline);
    d->ownsPrimary = d->own(XCB_ATOM_PRIMARY, time, deadline);
    if (holding())
        d->since = time;
    // Replies waited for above may have brought events along; the notifier only sees the
    // socket.
    readEvents();
    return holding();
}

bool X11SelectionOwner::handOver(std::chrono::milliseconds deadline)
{
    if (!d->connection || !d->ownsClipboard)
        return false;
    const Clock::time_point end = Clock::now() + deadline;
    xcb_connection_t *connection = d->connection;
    auto *manager = replyBy<xcb_get_selection_owner_reply_t>(
        connection, xcb_get_selection_owner(connection, d->atom(ClipboardManager)).sequence,
        std::min(end, Clock::now() + kStepTime));
    const bool managed = manager && manager->owner != XCB_NONE;
    std::free(manager);
    if (!managed)
        return false;
    // The targets to save, in the property that the request names, as the clipboard manager
    // protocol has it; the manager then converts the clipboard to them and answers.
    const std::array<xcb_atom_t, 2> targets{d->atom(Utf8String), XCB_ATOM_STRING};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, d->window, d->atom(SaveProperty),
                        XCB_ATOM_ATOM, 32, uint32_t(targets.size()), targets.data());
    xcb_convert_selection(connection, d->window, d->atom(ClipboardManager), d->atom(SaveTargets),
                          d->atom(SaveProperty), d->since);
    xcb_flush(connection);
    d->saved = false;
    // Events already read with a reply are handled before waiting for more.
    do {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            d->handle(event);
            std::free(event);
        }
    } while (!d->saved && !xcb_connection_has_error(connection) && readable(connection, end));
    return d->saved;
}

void X11SelectionOwner::readEvents()
{
    if (!d->connection)
        return;
    const bool held = holding();
    while (xcb_generic_event_t *event = xcb_poll_for_event(d->connection)) {
        d->handle(event);
        std::free(event);
    }
    if (xcb_connection_has_error(d->connection)) {
        // The server is gone, and the selections with it.
        disconnectDisplay();
    }
    if (held && !holding()) {
        disconnectDisplay();
        if (m_released)
            m_released();
    }
}

xcb_timestamp_t X11SelectionOwnerPrivate::serverTime(Clock::time_point deadline)
{
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, atom(TimeProperty),
                        XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection);
    // Other events that arrive meanwhile are handled as they come.
    do {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                const auto *notify = reinterpret_cast<xcb_property_notify_event_t *>(event);
                if (notify->window == window && notify->atom == atom(TimeProperty)) {
                    const xcb_timestamp_t time = notify->time;
                    std::free(event);
                    return time;
                }
            }
            handle(event);
            std::free(event);
        }
        if (xcb_connection_has_error(connection))
            break;
    } while (readable(connection, deadline));
    return XCB_CURRENT_TIME;
}

bool X11SelectionOwnerPrivate::own(xcb_atom_t selection, xcb_timestamp_t time,
                                   Clock::time_point deadline)
{
    xcb_set_selection_owner(connection, window, selection, time);
    auto *reply = replyBy<xcb_get_selection_owner_reply_t>(
        connection, xcb_get_selection_owner(connection, selection).sequence, deadline);
    const bool owner = reply && reply->owner == window;
    std::free(reply);
    return owner;
}

void X11SelectionOwnerPrivate::handle(xcb_generic_event_t *event)
{
    switch (event->response_type & 0x7f) {
    case XCB_SELECTION_REQUEST:
        answer(*reinterpret_cast<xcb_selection_request_event_t *>(event));
        break;
    case XCB_SELECTION_NOTIFY: {
        // The clipboard manager has saved the text (or refused to: the property is None).
        const auto *notify = reinterpret_cast<xcb_selection_notify_event_t *>(event);
        if (notify->requestor == window && notify->selection == atom(ClipboardManager))
            saved = true;
        break;
    }
    case XCB_SELECTION_CLEAR: {
        const auto *clear = reinterpret_cast<xcb_selection_clear_event_t *>(event);
        if (clear->owner != window)
            break;
        if (clear->selection == atom(Clipboard))
            ownsClipboard = false;
        else if (clear->selection == XCB_ATOM_PRIMARY)
            ownsPrimary = false;
        break;
    }
    default:
        break;
    }
}

bool X11SelectionOwnerPrivate::convert(xcb_window_t requestor, xcb_atom_t property,
                                       xcb_atom_t target)
{
    if (target == atom(Targets)) {
        const std::array<xcb_atom_t, 8> targets{
            atom(Targets),       atom(Timestamp), atom(Multiple),  atom(Utf8String),
            atom(TextPlainUtf8), atom(Text),      atom(TextPlain), XCB_ATOM_STRING};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_ATOM,
                            32, uint32_t(targets.size()), targets.data());
        return true;
    }
    if (target == atom(Timestamp)) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, requestor, property,
                            XCB_ATOM_INTEGER, 32, 1, &since);
        return true;
    }
    if (target == atom(Utf8String) || target == atom(TextPlainUtf8)) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, requestor, property, target, 8,
                            uint32_t(utf8.size()), utf8.constData());
        return true;
    }
    if (target == XCB_ATOM_STRING || target == atom(Text) || target == atom(TextPlain)) {
        // STRING is Latin-1; a text that is not is offered in UTF-8 only.
        const QString text = QString::fromUtf8(utf8);
        const QByteArray latin1 = text.toLatin1();
        if (QString::fromLatin1(latin1) != text)
            return false;
        const xcb_atom_t type = target == atom(TextPlain) ? target : xcb_atom_t(XCB_ATOM_STRING);
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, requestor, property, type, 8,
                            uint32_t(latin1.size()), latin1.constData());
        return true;
    }
    return false;
}

bool X11SelectionOwnerPrivate::convertMultiple(xcb_window_t requestor, xcb_atom_t property)
{
    // A handful of pairs at most; a list longer than any paste asks for is not read.
    constexpr uint32_t kMostPairs = 64;
    auto *reply = replyBy<xcb_get_property_reply_t>(
        connection,
        xcb_get_property(connection, 0, requestor, property, atom(AtomPair), 0, kMostPairs * 2)
            .sequence,
        Clock::now() + kStepTime);
    if (!reply || reply->format != 32 || reply->type != atom(AtomPair)) {
        std::free(reply);
        return false;
    }
    const auto *data = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
    std::vector<xcb_atom_t> pairs(data, data + (xcb_get_property_value_length(reply) / 4) / 2 * 2);
    std::free(reply);
    for (size_t i = 0; i < pairs.size(); i += 2) {
        const xcb_atom_t target = pairs[i];
        const xcb_atom_t into = pairs[i + 1];
        if (into == XCB_NONE || target == atom(Multiple) || !convert(requestor, into, target))
            pairs[i + 1] = XCB_NONE;
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, requestor, property, atom(AtomPair), 32,
                        uint32_t(pairs.size()), pairs.data());
    return true;
}

void X11SelectionOwnerPrivate::answer(const xcb_selection_request_event_t &request)
{
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = XCB_NONE;
    const bool owned = (request.selection == atom(Clipboard) && ownsClipboard)
                       || (request.selection == XCB_ATOM_PRIMARY && ownsPrimary);
    // A request from before this owner took the selection is not for this text. Clients that
    // predate ICCCM name no property: the target stands for it.
    const bool current = request.time == XCB_CURRENT_TIME || request.time >= since;
    const xcb_atom_t property = request.property == XCB_NONE ? request.target : request.property;
    // MULTIPLE needs a property to read the pairs from.
    const bool multiple = request.target == atom(Multiple);
    if (owned && current
        && (multiple ? request.property != XCB_NONE
                           && convertMultiple(request.requestor, request.property)
                     : convert(request.requestor, property, request.target)))
        notify.property = property;
    // xcb_send_event copies 32 bytes, the size of every X event.
    std::array<char, 32> bytes{};
    static_assert(sizeof(notify) <= bytes.size());
    std::memcpy(bytes.data(), &notify, sizeof(notify));
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, bytes.data());
    xcb_flush(connection);
}
