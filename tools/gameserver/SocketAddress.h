#pragma once

#include <string>

namespace Tools::GameServer {

// One end of a connected socket, as text ("127.0.0.1", "::1") and port; empty and 0 when the
// system cannot tell.
struct SocketAddress {
    std::string ip;
    int port = 0;

    static SocketAddress PeerOf(int socket);
    static SocketAddress LocalOf(int socket);
};

} // namespace Tools::GameServer
