// Drives a window of another program the way a person and a window manager do: pointer clicks
// (XTest), key presses (XTest) and close requests (WM_DELETE_WINDOW, as from a close box).
//
//   drive_window [--watch BOARD_TOP] WINDOW STEP...   STEP: close | click X Y | key KEYSYM
//
// X and Y are in the window's own coordinates; KEYSYM is a key's X name, such as Tab. A key goes
// to the window that has the input focus. All steps reach the X server in one flush, and the
// server hands a client's requests on in order, so the program finds them queued together, in
// the order given: a close given after a click is read in the first event pump that the click's
// handler runs.
//
// With --watch, it then waits for the window to be destroyed (the program ended) and prints
// "board paints: N", the number of drawings the program made into the window at or below
// BOARD_TOP after the steps, which tells whether a game was drawn before the end. Exit status 3
// if another top-level window is mapped first (a message box: the program did not end), 4 if
// the window is still there after 30 s.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string_view>
#include <vector>

namespace {

constexpr auto WatchLimit = std::chrono::seconds(30);

int Usage() {
    std::fprintf(stderr, "usage: drive_window [--watch BOARD_TOP] WINDOW STEP...   "
                         "STEP: close | click X Y | key KEYSYM\n");
    return 2;
}

// No step may ask the server anything: a request that waits for a reply flushes the steps before
// it on their own. So the atoms, the clicks' coordinates on the screen and the keys' codes are
// looked up first.
struct TCloseAtoms {
    Atom protocols;
    Atom deleteWindow;
};

void Close(Display* display, Window window, TCloseAtoms atoms) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atoms.protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(atoms.deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
}

void Click(Display* display, int x, int y) {
    XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
}

void Key(Display* display, KeyCode code) {
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
}

// Waits for the window's end; returns the exit status described above.
int Watch(Display* display, Window window, int damageBase, int boardTop) {
    const auto deadline = std::chrono::steady_clock::now() + WatchLimit;
    int boardPaints = 0;
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageBase + XDamageNotify) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                if (damage.area.y + damage.area.height > boardTop) ++boardPaints;
            } else if (event.type == DestroyNotify && event.xdestroywindow.window == window) {
                std::printf("board paints: %d\n", boardPaints);
                return 0;
            } else if (event.type == MapNotify && event.xmap.window != window) {
                std::printf("window mapped: 0x%lx (board paints: %d)\n", event.xmap.window,
                            boardPaints);
                return 3;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            std::printf("the window was not destroyed within %lld s (board paints: %d)\n",
                        static_cast<long long>(WatchLimit.count()), boardPaints);
            return 4;
        }
        pollfd ready{ConnectionNumber(display), POLLIN, 0};
        poll(&ready, 1, static_cast<int>(left.count()));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    int arg = 1;
    int boardTop = -1;
    if (arg + 1 < argc && std::string_view(argv[arg]) == "--watch") {
        boardTop = std::atoi(argv[arg + 1]);
        arg += 2;
    }
    if (arg + 1 >= argc) return Usage();
    const Window window = std::strtoul(argv[arg++], nullptr, 0);

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "drive_window: cannot open the display\n");
        return 1;
    }
    int damageBase = 0, damageError = 0;
    if (boardTop >= 0) {
        if (!XDamageQueryExtension(display, &damageBase, &damageError)) {
            std::fprintf(stderr, "drive_window: the X server has no DAMAGE extension\n");
            return 1;
        }
        // Watching starts before the steps are sent, so nothing they cause is missed. The server
        // reports the whole window as damaged when the watch is created: XSync waits for that
        // report, which is then dropped.
        XSelectInput(display, window, StructureNotifyMask);
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
        XDamageCreate(display, window, XDamageReportRawRectangles);
        XSync(display, True);
    }

    const TCloseAtoms atoms{XInternAtom(display, "WM_PROTOCOLS", False),
                            XInternAtom(display, "WM_DELETE_WINDOW", False)};
    int left = 0, top = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &left, &top, &child);
    std::vector<KeyCode> keys;
    for (int i = arg; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) != "key") continue;
        const KeySym symbol = XStringToKeysym(argv[i + 1]);
        keys.push_back(symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol));
        if (keys.back() == 0) {
            std::fprintf(stderr, "drive_window: no key %s\n", argv[i + 1]);
            return 2;
        }
        ++i;
    }
    auto nextKey = keys.begin();
    for (; arg < argc; ++arg) {
        const std::string_view step = argv[arg];
        if (step == "close") {
            Close(display, window, atoms);
        } else if (step == "click" && arg + 2 < argc) {
            Click(display, left + std::atoi(argv[arg + 1]), top + std::atoi(argv[arg + 2]));
            arg += 2;
        } else if (step == "key" && arg + 1 < argc) {
            Key(display, *nextKey++);
            ++arg;
        } else {
            return Usage();
        }
    }
    XFlush(display);
    const int status = boardTop >= 0 ? Watch(display, window, damageBase, boardTop) : 0;
    XCloseDisplay(display);
    return status;
}
