// A clipboard manager for the search test, as the desktops' own work: it owns CLIPBOARD_MANAGER,
// and when a program that ends asks it to save the clipboard (SAVE_TARGETS), it reads the text
// from that program in one MULTIPLE request for UTF8_STRING, takes the clipboard itself and
// answers the program. It then holds the text for any later paste.
//
//   fake_clipboard_manager     prints "ready" once it owns CLIPBOARD_MANAGER, then "saved TEXT"
//                              for each text it saved, and runs until it is ended
#include <xcb/xcb.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Plays both sides of X selection transfers over one connection. As owner, main() answers
// SelectionRequest events through notify(); as requestor, in the middle of a save, it has
// CLIPBOARD converted into properties of its own window and waits in waitFor(). The saved string
// joins the two: a save fills it, and later CLIPBOARD requests are served from it. The helper
// functions use the global connection, so main() opens it before calling them.
xcb_connection_t *connection = nullptr;
xcb_window_t window = XCB_NONE;

// Waits for the server's reply on each call. The 0 asks for the atom to be created if it does not
// exist yet; a failed request gives XCB_NONE.
xcb_atom_t intern(const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return atom;
}

// Ends a request by telling the requestor where the result is, with XCB_NONE for a refusal. The
// property must be written before this call, as the requestor may read it once the event arrives.
// The other fields repeat the request so that the requestor can match the answer to it.
void notify(const xcb_selection_request_event_t &request, xcb_atom_t property)
{
    xcb_selection_notify_event_t event{};
    event.response_type = XCB_SELECTION_NOTIFY;
    event.time = request.time;
    event.requestor = request.requestor;
    event.selection = request.selection;
    event.target = request.target;
    event.property = property;
    // xcb_send_event reads 32 bytes, more than the 24 of this event structure, so the event goes
    // out from a zeroed buffer of full size.
    std::array<char, 32> bytes{};
    std::memcpy(bytes.data(), &event, sizeof(event));
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, bytes.data());
    xcb_flush(connection);
}

// The next event of one type; others are dropped.
xcb_generic_event_t *waitFor(uint8_t type)
{
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        // The top bit marks an event sent by another client, as a selection owner's
        // SelectionNotify is: 0x9f & 0x7f gives 0x1f, the plain type. The caller must free the
        // event returned.
        if ((event->response_type & 0x7f) == type)
            return event;
        std::free(event);
    }
    // Reached when the connection has failed, so callers must expect null.
    return nullptr;
}

} // namespace

int main()
{
    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "fake_clipboard_manager: no X display\n");
        return 1;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    window = xcb_generate_id(connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    const xcb_atom_t manager = intern("CLIPBOARD_MANAGER");
    const xcb_atom_t saveTargets = intern("SAVE_TARGETS");
    const xcb_atom_t clipboard = intern("CLIPBOARD");
    const xcb_atom_t multiple = intern("MULTIPLE");
    const xcb_atom_t atomPair = intern("ATOM_PAIR");
    const xcb_atom_t utf8 = intern("UTF8_STRING");
    const xcb_atom_t targets = intern("TARGETS");
    const xcb_atom_t pairsProperty = intern("_FAKE_MANAGER_PAIRS");
    const xcb_atom_t textProperty = intern("_FAKE_MANAGER_TEXT");
    xcb_set_selection_owner(connection, window, manager, XCB_CURRENT_TIME);
    // Setting the owner brings no reply, so the owner is read back. This also ensures that the
    // server has handled the change before "ready" is printed.
    xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, manager), nullptr);
    if (!owner || owner->owner != window) {
        std::fprintf(stderr, "fake_clipboard_manager: another manager runs\n");
        return 1;
    }
    std::free(owner);
    std::printf("ready\n");
    // Output to a pipe is buffered in blocks; without the flush a waiting reader would not see the
    // line while the program runs.
    std::fflush(stdout);

    std::string saved;
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        if ((event->response_type & 0x7f) != XCB_SELECTION_REQUEST) {
            std::free(event);
            continue;
        }
        // Copied out, since the event is freed at once and the request is needed until it is
        // answered.
        const auto request = *reinterpret_cast<xcb_selection_request_event_t *>(event);
        std::free(event);
        if (request.selection == manager && request.target == saveTargets) {
            // MULTIPLE reads its list from a property of target and property pairs. This one pair
            // asks for UTF8_STRING to be put in textProperty, and it must be in place before the
            // conversion is requested.
            const std::array<xcb_atom_t, 2> pairs{utf8, textProperty};
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, pairsProperty, atomPair,
                                32, uint32_t(pairs.size()), pairs.data());
            xcb_convert_selection(connection, window, clipboard, multiple, pairsProperty,
                                  request.time);
            xcb_flush(connection);
            xcb_generic_event_t *answer = waitFor(XCB_SELECTION_NOTIFY);
            const auto *converted = reinterpret_cast<xcb_selection_notify_event_t *>(answer);
            // False if the connection failed or the owner refused, which it shows with a property
            // of XCB_NONE.
            const bool ok = converted && converted->property == pairsProperty;
            std::free(answer);
            // The length counts units of four bytes, so 1 << 16 asks for up to 262144 bytes. The 1
            // has the server delete the property once it is read to its end.
            xcb_get_property_reply_t *text = ok ? xcb_get_property_reply(
                                                 connection,
                                                 xcb_get_property(connection, 1, window,
                                                                  textProperty, utf8, 0, 1 << 16),
                                                 nullptr)
                                                : nullptr;
            if (text && text->type == utf8) {
                saved.assign(static_cast<const char *>(xcb_get_property_value(text)),
                             size_t(xcb_get_property_value_length(text)));
                // Taken before the program is answered, since it may exit on the answer and would
                // leave CLIPBOARD without an owner.
                xcb_set_selection_owner(connection, window, clipboard, XCB_CURRENT_TIME);
                std::printf("saved %s\n", saved.c_str());
                std::fflush(stdout);
                notify(request, request.property == XCB_NONE ? request.target : request.property);
            } else {
                notify(request, XCB_NONE);
            }
            std::free(text);
        } else if (request.selection == clipboard && !saved.empty()
                   && (request.target == utf8 || request.target == targets)) {
            // Older clients may name no property; by convention the target's atom then serves as
            // the property name.
            const xcb_atom_t property = request.property == XCB_NONE ? request.target
                                                                     : request.property;
            if (request.target == utf8) {
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
                                    utf8, 8, uint32_t(saved.size()), saved.data());
            } else {
                // A requestor asks for TARGETS to learn which forms it can have; these are the two
                // this branch serves.
                const std::array<xcb_atom_t, 2> offered{targets, utf8};
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
                                    XCB_ATOM_ATOM, 32, uint32_t(offered.size()), offered.data());
            }
            notify(request, property);
        } else {
            // Refused rather than ignored, so that the requestor is not left waiting. A CLIPBOARD
            // request also ends here while saved is empty.
            notify(request, XCB_NONE);
        }
    }
    return 0;
}
