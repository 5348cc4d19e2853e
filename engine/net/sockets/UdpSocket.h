#pragma once

#include "engine/net/sockets/Ipv4Endpoint.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>

namespace Engine {

// An IPv4 datagram socket. Once receiving, every datagram that arrives is handed to the receiver
// on a thread of the socket's own, never on the main thread; the receiver must hand game state to
// the main thread itself (MainThreadDispatcher). Destroying the socket stops that thread (a
// receiver running then finishes first) and closes the socket.
class UdpSocket {
public:
    static constexpr std::size_t receiveBufferBytes = 8192;
    using Receiver = std::function<void(const Ipv4Endpoint& sender, std::span<const std::uint8_t> bytes)>;

    // A socket bound to the address and port (port 0: any free one); `reuseAddress` lets other
    // sockets bind the same pair. None, with `error` set, when the address is not a dotted IPv4
    // address or cannot be bound.
    static std::unique_ptr<UdpSocket> Bind(const Ipv4Endpoint& local, bool reuseAddress, std::string& error);
    // A socket on any local port of `localAddress` (empty: the one the system picks for the route)
    // that sends to `remote` and hears from it only.
    static std::unique_ptr<UdpSocket> Connect(const Ipv4Endpoint& remote, const std::string& localAddress,
                                              std::string& error);

    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Starts the receiving thread; once per socket.
    void StartReceiving(Receiver receiver);
    // Sends one datagram to the connected peer; answers the bytes sent, or -1 with `error` set.
    long Send(std::span<const std::uint8_t> bytes, std::string& error);
    // Sends one datagram to `to` from an unconnected socket; as Send.
    long SendTo(const Ipv4Endpoint& to, std::span<const std::uint8_t> bytes, std::string& error);

    Ipv4Endpoint localEndpoint() const;

private:
    explicit UdpSocket(int descriptor);
    void ReceiveLoop(Receiver receiver);

    int descriptor_;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    std::thread receiving_;
};

} // namespace Engine
