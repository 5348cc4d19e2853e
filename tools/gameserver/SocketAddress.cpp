/*
 * Asks the system for either end of a socket and turns the binary address into text and port, with
 * PeerOf and LocalOf sharing FromStorage for the conversion.
 */
#include "tools/gameserver/SocketAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace Tools::GameServer {
namespace {

// A family other than IPv4 and IPv6 leaves the text empty and the port 0. The buffer has the IPv6
// length, which is enough for IPv4 too.
SocketAddress FromStorage(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = "";
    SocketAddress result;
    if (address.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
        inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
        // Ports are stored in network byte order, hence ntohs.
        result.port = ntohs(v4->sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
        result.port = ntohs(v6->sin6_port);
    }
    result.ip = text;
    return result;
}

} // namespace

// getpeername fails on a socket that is not connected, which gives the empty address.
SocketAddress SocketAddress::PeerOf(int socket) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    return getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0 ? FromStorage(address)
                                                                                    : SocketAddress{};
}

// For a socket bound to port 0 this gives the port the system picked.
SocketAddress SocketAddress::LocalOf(int socket) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    return getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0 ? FromStorage(address)
                                                                                    : SocketAddress{};
}

} // namespace Tools::GameServer
