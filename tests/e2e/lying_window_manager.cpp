// A window manager that lies about its frame: it says it takes _NET_REQUEST_FRAME_EXTENTS
// requests, and answers each with the extents it was given, whatever they are, on the window
// that asked. It manages nothing else: windows map where their programs put them.
//
//   lying_window_manager LEFT RIGHT TOP BOTTOM
//
// Each value is put as it stands into the 32-bit CARDINAL property, 4294967295 included. Prints
// "ready" once the root window says it is there, then "answered" for each request it answers;
// runs until killed.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

struct TFree {
    void operator()(void* p) const { std::free(p); }
};

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, TFree> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: lying_window_manager LEFT RIGHT TOP BOTTOM\n");
        return 2;
    }
    std::array<uint32_t, 4> extents{};
    for (std::size_t i = 0; i < extents.size(); ++i)
        extents[i] = static_cast<uint32_t>(std::strtoul(argv[i + 1], nullptr, 0));

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c) != 0) {
        std::fprintf(stderr, "lying_window_manager: no display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
    const xcb_atom_t supported = Atom(c, "_NET_SUPPORTED");
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t frameExtents = Atom(c, "_NET_FRAME_EXTENTS");

    // The check window, named on the root and on itself, as the hints ask.
    const xcb_window_t self = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, self, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    for (const xcb_window_t window : {root, self})
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, check, XCB_ATOM_WINDOW, 32, 1, &self);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, supported, XCB_ATOM_ATOM, 32, 1, &request);
    // The requests are client messages sent to the root for its substructure.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    // Once the server has done all the above.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    std::printf("ready\n");
    std::fflush(stdout);

    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
            if (message->type == request) {
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, message->window, frameExtents,
                                    XCB_ATOM_CARDINAL, 32, 4, extents.data());
                xcb_flush(c);
                std::printf("answered\n");
                std::fflush(stdout);
            }
        }
        std::free(event);
    }
    return 0;
}
