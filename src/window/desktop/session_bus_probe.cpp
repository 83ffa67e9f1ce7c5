#include "window/desktop/session_bus_probe.h"

#include "window/wording.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using std::chrono::steady_clock;

// An address that fails at once, without starting a bus: a path below a file.
constexpr auto SetAsideAddress = "unix:path=/dev/null/session-bus-set-aside";

// A value of a bus address with its %XX escapes undone.
QByteArray Unescaped(const QByteArray& value) {
    return QByteArray::fromPercentEncoding(value);
}

// A local socket's address and its length: an abstract name counts only its own bytes.
struct TSocketAddress {
    sockaddr_un address;
    socklen_t length;
};

// The socket address of the first entry of a D-Bus address list, for a local socket; nothing for
// any other transport.
std::optional<TSocketAddress> LocalSocket(const QByteArray& addresses) {
    const QList<QByteArray> entries = addresses.split(';');
    for (const QByteArray& entry : entries) {
        if (entry.isEmpty()) continue;
        const qsizetype colon = entry.indexOf(':');
        if (colon < 0 || entry.first(colon) != "unix") return std::nullopt;
        for (const QByteArray& pair : entry.sliced(colon + 1).split(',')) {
            const qsizetype equals = pair.indexOf('=');
            if (equals < 0) continue;
            const QByteArray key = pair.first(equals);
            const QByteArray value = Unescaped(pair.sliced(equals + 1));
            if (key != "path" && key != "abstract") continue;
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // An abstract name starts with a zero byte.
            const std::size_t offset = key == "abstract" ? 1 : 0;
            if (std::size_t(value.size()) + offset >= sizeof address.sun_path) return std::nullopt;
            std::memcpy(address.sun_path + offset, value.constData(), std::size_t(value.size()));
            const std::size_t length = offsetof(sockaddr_un, sun_path) + offset +
                                       std::size_t(value.size()) + (offset == 0 ? 1 : 0);
            return TSocketAddress{address, socklen_t(length)};
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Waits for the socket to be ready for the events, until the deadline.
bool Ready(int fd, short events, steady_clock::time_point deadline) {
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd watched{fd, events, 0};
        const int ready = poll(&watched, 1, int(left.count()));
        if (ready > 0) return (watched.revents & (events | POLLHUP | POLLERR)) != 0;
        if (ready < 0 && errno != EINTR) return false;
    }
}

// Whether the bus at the socket answers the first line of the D-Bus handshake before the
// deadline. Any answer counts, a refusal too: only a bus that says nothing would hang Qt.
bool Answers(const TSocketAddress& address, steady_clock::time_point deadline) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return true;
    bool answered = false;
    const int connected =
        connect(fd, reinterpret_cast<const sockaddr*>(&address.address), address.length);
    if (connected != 0 && errno != EINPROGRESS && errno != EAGAIN) {
        // No bus there: Qt fails at once too.
        answered = true;
    } else if (connected == 0 || Ready(fd, POLLOUT, deadline)) {
        // The zero byte that starts the handshake, then the authentication as this user.
        const QByteArray uid = QByteArray::number(getuid()).toHex();
        const QByteArray hello = QByteArray(1, '\0') + "AUTH EXTERNAL " + uid + "\r\n";
        const bool sent = send(fd, hello.constData(), std::size_t(hello.size()), MSG_NOSIGNAL) ==
                          ssize_t(hello.size());
        char reply = 0;
        answered = !sent || (Ready(fd, POLLIN, deadline) && recv(fd, &reply, 1, 0) >= 0);
    }
    close(fd);
    return answered;
}

} // namespace

std::optional<QString> SilentSessionBus(std::chrono::milliseconds bound) {
    QByteArray addresses = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // Where libdbus looks for the session bus when no address is given.
    if (addresses.isEmpty() && !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        addresses = "unix:path=" + qgetenv("XDG_RUNTIME_DIR") + "/bus";
    const std::optional<TSocketAddress> address = LocalSocket(addresses);
    if (!address || Answers(*address, steady_clock::now() + bound)) return std::nullopt;
    return QString::fromLocal8Bit(addresses);
}

void SetAsideSilentSessionBus(const QString& programName) {
    const std::optional<QString> silent = SilentSessionBus(SessionBusBound);
    if (!silent) return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", SetAsideAddress);
    const QString line = ProgramError(programName, SessionBusSilent(Shortened(*silent)));
    std::fputs(line.toUtf8().constData(), stderr);
}
