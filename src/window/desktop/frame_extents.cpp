#include "window/desktop/frame_extents.h"

#include <QGuiApplication>
#include <QWindow>
#include <X11/Xlib.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <poll.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

using std::chrono::steady_clock;

// The longest wait for the window manager's answer.
constexpr std::chrono::milliseconds AnswerTime{1000};

struct TFree {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using TReply = std::unique_ptr<T, TFree>;

struct TDisconnect {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};

enum TAtom { SupportingWmCheck, Supported, RequestFrameExtents, NetFrameExtents, AtomCount };
constexpr std::array<const char*, AtomCount> AtomNames{"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED",
                                                       "_NET_REQUEST_FRAME_EXTENTS",
                                                       "_NET_FRAME_EXTENTS"};

// The property's values of 32 bits, none when it is missing or the window is gone.
std::vector<uint32_t> Property32(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                 xcb_atom_t type) {
    const TReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->format != 32) return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// A window manager that follows the extended window manager hints runs and takes requests for
// frame extents: its check window exists and names itself.
bool TakesRequests(xcb_connection_t* c, xcb_window_t root,
                   std::array<xcb_atom_t, AtomCount> atoms) {
    const auto check = Property32(c, root, atoms[SupportingWmCheck], XCB_ATOM_WINDOW);
    if (check.size() != 1) return false;
    const auto self = Property32(c, check[0], atoms[SupportingWmCheck], XCB_ATOM_WINDOW);
    if (self.size() != 1 || self[0] != check[0]) return false;
    const auto supported = Property32(c, root, atoms[Supported], XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), atoms[RequestFrameExtents]) !=
           supported.end();
}

// Waits for the window's property to change, until the deadline.
bool WaitForProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                     steady_clock::time_point deadline) {
    for (;;) {
        while (const TReply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
            if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) continue;
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            if (notify->window == window && notify->atom == property) return true;
        }
        if (xcb_connection_has_error(c) != 0) return false;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left.count()));
    }
}

// The extents, none when no window manager takes the request; nothing when it took the request
// and did not answer in time.
std::optional<QMargins> AskWindowManager(const char* displayName, xcb_window_t window) {
    const std::unique_ptr<xcb_connection_t, TDisconnect> connection(
        xcb_connect(displayName, nullptr));
    xcb_connection_t* c = connection.get();
    if (xcb_connection_has_error(c) != 0) return QMargins();

    const TReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    if (!geometry) return QMargins();
    std::array<xcb_intern_atom_cookie_t, AtomCount> cookies{};
    for (std::size_t i = 0; i < AtomCount; ++i)
        cookies[i] =
            xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(AtomNames[i])), AtomNames[i]);
    std::array<xcb_atom_t, AtomCount> atoms{};
    for (std::size_t i = 0; i < AtomCount; ++i) {
        const TReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookies[i], nullptr));
        if (!reply) return QMargins();
        atoms[i] = reply->atom;
    }
    if (!TakesRequests(c, geometry->root, atoms)) return QMargins();

    // Watched from this connection: the events of the program's own one go to the toolkit.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &mask);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atoms[RequestFrameExtents];
    xcb_send_event(c, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(c);
    if (!WaitForProperty(c, window, atoms[NetFrameExtents], steady_clock::now() + AnswerTime))
        return std::nullopt;
    const auto extents = Property32(c, window, atoms[NetFrameExtents], XCB_ATOM_CARDINAL);
    if (extents.size() != 4) return QMargins();
    // Left, right, top, bottom.
    return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
}

} // namespace

QMarginsF FrameExtents(QWindow& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // A window manager that let the wait run out once is not asked again.
    static bool answers = true;
    if (!x11 || !answers) return {};
    const char* displayName = x11->display() ? DisplayString(x11->display()) : nullptr;
    const std::optional<QMargins> extents =
        AskWindowManager(displayName, static_cast<xcb_window_t>(window.winId()));
    answers = extents.has_value();
    // The window manager counts device pixels, the toolkit device-independent ones; a ratio
    // that is not a positive number leaves no frame that could be drawn.
    const qreal ratio = window.devicePixelRatio();
    if (!std::isfinite(ratio) || ratio <= 0) return {};
    return QMarginsF(extents.value_or(QMargins())) / ratio;
}
