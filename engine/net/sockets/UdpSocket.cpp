/*
 * Wraps an IPv4 UDP descriptor: two factories create it, the send calls use it directly, and an
 * optional thread reads from it. Bind and Connect return an owner object or null with the error
 * text filled in. Once StartReceiving has run, ReceiveLoop waits on both the socket and the read
 * end of a pipe, and passes each datagram it reads to the receiver on that thread. The destructor
 * writes to the pipe to end that wait, joins the thread and closes what is open.
 */
#include "engine/net/sockets/UdpSocket.h"

#include "engine/log/Log.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace Engine {

namespace {

// Accepts numeric addresses only, since inet_pton resolves no host names; an empty or malformed
// string gives false with the error set. The port is stored in network byte order, so 8080
// (0x1F90) lies in memory as 1F 90.
bool ToAddress(const Ipv4Endpoint& endpoint, sockaddr_in& address, std::string& error) {
    address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(endpoint.port);
    if (inet_pton(AF_INET, endpoint.address.c_str(), &address.sin_addr) != 1) {
        error = "not an IPv4 address: " + endpoint.address;
        return false;
    }
    return true;
}

Ipv4Endpoint FromAddress(const sockaddr_in& address) {
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    return {text, ntohs(address.sin_port)};
}

// Reads errno, so it must run right after the failing call, before another system call can
// overwrite the value.
std::string SystemError(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

} // namespace

UdpSocket::UdpSocket(int descriptor) : descriptor_(descriptor) {}

std::unique_ptr<UdpSocket> UdpSocket::Bind(const Ipv4Endpoint& local, bool reuseAddress, std::string& error) {
    sockaddr_in address{};
    if (!ToAddress(local, address, error)) {
        return nullptr;
    }
    int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0) {
        error = SystemError("socket");
        return nullptr;
    }
    // From here the object owns the descriptor, so the early returns below close it through the
    // destructor.
    std::unique_ptr<UdpSocket> created(new UdpSocket(descriptor));
    int on = 1;
    if (reuseAddress && setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0) {
        error = SystemError("address reuse");
        return nullptr;
    }
    if (bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        error = SystemError(("bind " + local.ToString()).c_str());
        return nullptr;
    }
    return created;
}

std::unique_ptr<UdpSocket> UdpSocket::Connect(const Ipv4Endpoint& remote, const std::string& localAddress,
                                              std::string& error) {
    sockaddr_in address{};
    if (!ToAddress(remote, address, error)) {
        return nullptr;
    }
    std::unique_ptr<UdpSocket> created;
    if (localAddress.empty()) {
        int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (descriptor < 0) {
            error = SystemError("socket");
            return nullptr;
        }
        created.reset(new UdpSocket(descriptor));
    } else {
        // Port 0 lets the system pick a free port on the given local address.
        created = Bind({localAddress, 0}, false, error);
        if (!created) {
            return nullptr;
        }
    }
    // On a datagram socket this sends nothing: it fixes the peer that Send uses and filters what
    // arrives.
    if (connect(created->descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        error = SystemError(("connect " + remote.ToString()).c_str());
        return nullptr;
    }
    return created;
}

// The order matters: wake the thread, join it, and only then close the descriptors it polls. Must
// not run on the receiving thread itself, for instance from inside the receiver, because a thread
// cannot join itself.
UdpSocket::~UdpSocket() {
    if (receiving_.joinable()) {
        const char wake = 1;
        [[maybe_unused]] auto written = write(wakeWrite_, &wake, 1);
        receiving_.join();
    }
    for (int descriptor : {wakeRead_, wakeWrite_, descriptor_}) {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }
}

void UdpSocket::StartReceiving(Receiver receiver) {
    if (receiving_.joinable()) {
        return;
    }
    int pipe[2];
    if (pipe2(pipe, O_CLOEXEC) != 0) {
        Log::Error(SystemError("UDP socket: cannot start receiving"));
        return;
    }
    // Both ends are stored before the thread starts, because the loop reads wakeRead_ at once.
    wakeRead_ = pipe[0];
    wakeWrite_ = pipe[1];
    receiving_ = std::thread([this, receiver = std::move(receiver)] { ReceiveLoop(receiver); });
}

void UdpSocket::ReceiveLoop(Receiver receiver) {
    std::vector<std::uint8_t> buffer(receiveBufferBytes);
    while (true) {
        pollfd watched[2] = {{descriptor_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        if (poll(watched, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            Log::Error(SystemError("UDP socket: receiving stopped"));
            return;
        }
        // Checked before the socket, so a close request wins even while datagrams are still
        // waiting.
        if (watched[1].revents != 0) {
            return; // the socket is closing
        }
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        // MSG_DONTWAIT keeps a wake without data from blocking here, where the pipe would go
        // unwatched. A datagram longer than the buffer is cut to its size.
        ssize_t received = recvfrom(descriptor_, buffer.data(), buffer.size(), MSG_DONTWAIT,
                                    reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (received < 0) {
            // A refused earlier send (no one listening there yet) or a spurious wake: go on.
            continue;
        }
        // The bytes point into the buffer that the next datagram overwrites, so the receiver must
        // copy what it wants to keep. An empty datagram arrives as an empty span.
        receiver(FromAddress(from), {buffer.data(), static_cast<std::size_t>(received)});
    }
}

long UdpSocket::Send(std::span<const std::uint8_t> bytes, std::string& error) {
    ssize_t sent = send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0) {
        error = SystemError("send");
        return -1;
    }
    return static_cast<long>(sent);
}

long UdpSocket::SendTo(const Ipv4Endpoint& to, std::span<const std::uint8_t> bytes, std::string& error) {
    sockaddr_in address{};
    if (!ToAddress(to, address, error)) {
        return -1;
    }
    ssize_t sent = sendto(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL,
                          reinterpret_cast<const sockaddr*>(&address), sizeof address);
    if (sent < 0) {
        error = SystemError("send");
        return -1;
    }
    return static_cast<long>(sent);
}

Ipv4Endpoint UdpSocket::localEndpoint() const {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address), &length);
    return FromAddress(address);
}

} // namespace Engine
