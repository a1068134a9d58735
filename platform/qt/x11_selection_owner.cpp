#include "platform/qt/x11_selection_owner.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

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

    xcb_atom_t atom(Atom which) const { return atoms[which]; }
    // The server's time now, from the property change it reports back to the window.
    xcb_timestamp_t serverTime();
    bool own(xcb_atom_t selection, xcb_timestamp_t time);
    void answer(const xcb_selection_request_event_t &request);
    // Writes the text of one target into the requestor's property; false when this owner does
    // not have the text in that form.
    bool convert(xcb_window_t requestor, xcb_atom_t property, xcb_atom_t target);
    // A request for the text, or the news that another program took a selection.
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
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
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
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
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
    if (!connectDisplay())
        return false;
    d->utf8 = text.toUtf8();
    // The server orders owners by time: the time of a property change on our own window is a
    // time the server has reached, as the selection protocol asks (CurrentTime is not).
    const xcb_timestamp_t time = d->serverTime();
    d->ownsClipboard = d->own(d->atom(Clipboard), time);
    d->ownsPrimary = d->own(XCB_ATOM_PRIMARY, time);
    if (holding())
        d->since = time;
    // Replies waited for above may have brought events along; the notifier only sees the
    // socket.
    readEvents();
    return holding();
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

xcb_timestamp_t X11SelectionOwnerPrivate::serverTime()
{
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, atom(TimeProperty),
                        XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection);
    // Other events that arrive meanwhile are handled as they come.
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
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
    return XCB_CURRENT_TIME;
}

bool X11SelectionOwnerPrivate::own(xcb_atom_t selection, xcb_timestamp_t time)
{
    xcb_set_selection_owner(connection, window, selection, time);
    xcb_get_selection_owner_reply_t *reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr);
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
        const std::array<xcb_atom_t, 7> targets{
            atom(Targets), atom(Timestamp), atom(Utf8String), atom(TextPlainUtf8),
            atom(Text),    atom(TextPlain), XCB_ATOM_STRING};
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
    if (owned && current && request.target != atom(Multiple)
        && convert(request.requestor, property, request.target))
        notify.property = property;
    // xcb_send_event copies 32 bytes, the size of every X event.
    std::array<char, 32> bytes{};
    static_assert(sizeof(notify) <= bytes.size());
    std::memcpy(bytes.data(), &notify, sizeof(notify));
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, bytes.data());
    xcb_flush(connection);
}
