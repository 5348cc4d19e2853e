/*
 * Runs one short TCP conversation per call on a socket of its own. ConnectTo resolves the host and
 * opens a non-blocking socket, a Descriptor takes it over and closes it on every way out, and
 * TcpReadOnce or TcpWriteAll moves the bytes. The waiting is done in poll through WaitFor, which
 * is how a time-out applies to a socket that itself never blocks. Failures come back as an error
 * text that starts with host and port.
 */
#include "engine/net/sockets/TcpExchange.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Engine {

namespace {

int Milliseconds(double seconds) {
    // Rounds up and keeps the result between 1 ms and ten minutes: 0.0004 s becomes 1, and 900 s
    // becomes 600000. The lower bound matters because poll returns at once for 0 and waits without
    // end for a negative number.
    return static_cast<int>(std::clamp(std::ceil(seconds * 1000), 1.0, 600e3));
}

// A descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int value) : value_(value) {}
    ~Descriptor() {
        // A failed ConnectTo hands over -1, which owns nothing.
        if (value_ >= 0) {
            close(value_);
        }
    }
    // A copy would close the same descriptor twice, and by then the number might belong to another
    // file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return value_; }

private:
    int value_;
};

std::string Described(const std::string& host, std::uint16_t port, const std::string& what) {
    return host + ":" + std::to_string(port) + ": " + what;
}

bool WaitFor(int descriptor, short events, double timeoutSeconds) {
    pollfd watched{descriptor, events, 0};
    int ready;
    do {
        ready = poll(&watched, 1, Milliseconds(timeoutSeconds));
    } while (ready < 0 && errno == EINTR);
    // Poll also reports errors and hang-ups as ready, so true only means that the next socket call
    // will not have to wait; that call has to find out how things stand.
    return ready > 0;
}

// A connected socket, non-blocking; -1 with `error` set when the server cannot be reached in time.
int ConnectTo(const std::string& host, std::uint16_t port, double timeoutSeconds, std::string& error) {
    std::string resolveError;
    auto address = ResolveIpv4(host, resolveError);
    if (!address) {
        error = Described(host, port, "cannot resolve the address: " + resolveError);
        return -1;
    }
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    inet_pton(AF_INET, address->c_str(), &to.sin_addr);
    int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (descriptor < 0) {
        error = Described(host, port, std::string("socket: ") + std::strerror(errno));
        return -1;
    }
    // On a non-blocking socket EINPROGRESS is the normal answer: the connection is still being
    // made, and the wait below sees it finish.
    if (connect(descriptor, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0 && errno != EINPROGRESS) {
        error = Described(host, port, std::string("connect: ") + std::strerror(errno));
        close(descriptor);
        return -1;
    }
    int failure = 0;
    socklen_t length = sizeof failure;
    if (!WaitFor(descriptor, POLLOUT, timeoutSeconds)) {
        error = Described(host, port, "no connection within the time-out");
    } else if (getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &failure, &length) != 0 || failure != 0) {
        error = Described(host, port, std::string("connect: ") + std::strerror(failure));
    } else {
        return descriptor;
    }
    // No Descriptor owns the socket yet, so both failures above close it here. On success the
    // caller takes it over.
    close(descriptor);
    return -1;
}

// One read of at most `maxBytes` from the connected socket.
std::optional<std::string> TcpReadOnce(int descriptor, const std::string& host, std::uint16_t port, std::size_t maxBytes,
                                    double timeoutSeconds, std::string& error) {
    if (!WaitFor(descriptor, POLLIN, timeoutSeconds)) {
        error = Described(host, port, "no answer within the time-out");
        return std::nullopt;
    }
    std::string bytes(maxBytes, '\0');
    ssize_t received = recv(descriptor, bytes.data(), bytes.size(), 0);
    if (received < 0) {
        error = Described(host, port, std::string("receive: ") + std::strerror(errno));
        return std::nullopt;
    }
    // TCP keeps no message borders, so this may be only part of what the server sent. Zero
    // received means it closed the connection, and the result is an empty string, not a failure.
    bytes.resize(static_cast<std::size_t>(received));
    return bytes;
}

// Writes all the bytes on the connected socket.
bool TcpWriteAll(int descriptor, const std::string& host, std::uint16_t port, std::string_view bytes, double timeoutSeconds,
             std::string& error) {
    while (!bytes.empty()) {
        if (!WaitFor(descriptor, POLLOUT, timeoutSeconds)) {
            error = Described(host, port, "could not write within the time-out");
            return false;
        }
        // MSG_NOSIGNAL turns a write to a closed connection into an EPIPE error; without it
        // SIGPIPE would end the process by default.
        ssize_t sent = send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno != EAGAIN && errno != EINTR) {
            error = Described(host, port, std::string("send: ") + std::strerror(errno));
            return false;
        }
        // The socket may take only part: 4 of 10 bytes sent leaves 6 for the next round. EAGAIN
        // and EINTR count as nothing sent, so the loop waits and tries again.
        bytes.remove_prefix(sent > 0 ? static_cast<std::size_t>(sent) : 0);
    }
    return true;
}

} // namespace

std::optional<std::string> TcpExchange::ReadOnce(const std::string& host, std::uint16_t port, std::size_t maxBytes,
                                                  double timeoutSeconds, std::string& error) {
    Descriptor connection(ConnectTo(host, port, timeoutSeconds, error));
    if (connection.get() < 0) {
        return std::nullopt;
    }
    return TcpReadOnce(connection.get(), host, port, maxBytes, timeoutSeconds, error);
}

std::optional<std::string>
TcpExchange::ReadOnceThenWrite(const std::string& host, std::uint16_t port, std::size_t maxBytes, double timeoutSeconds,
                               const std::function<std::optional<std::string>(const std::string& received)>& answer,
                               std::string& error) {
    Descriptor connection(ConnectTo(host, port, timeoutSeconds, error));
    if (connection.get() < 0) {
        return std::nullopt;
    }
    std::optional<std::string> received = TcpReadOnce(connection.get(), host, port, maxBytes, timeoutSeconds, error);
    if (!received) {
        return std::nullopt;
    }
    // Runs while the connection is open, and also gets an empty string when the server closed
    // without sending. It must hold a callable, since calling an empty std::function throws.
    // Giving none skips the write and still returns the bytes read.
    std::optional<std::string> reply = answer(*received);
    if (reply && !TcpWriteAll(connection.get(), host, port, *reply, timeoutSeconds, error)) {
        return std::nullopt;
    }
    return received;
}

bool TcpExchange::Write(const std::string& host, std::uint16_t port, std::string_view bytes, double timeoutSeconds,
                        std::string& error) {
    Descriptor connection(ConnectTo(host, port, timeoutSeconds, error));
    if (connection.get() < 0) {
        return false;
    }
    // True means the system accepted all the bytes for sending, not that the server has read them.
    return TcpWriteAll(connection.get(), host, port, bytes, timeoutSeconds, error);
}

} // namespace Engine
