#include "tests/tools/gameserver/support/RawHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>

namespace GameServerTesting {
namespace {

// A reply whose head and Content-Length bytes of body have arrived: a server may keep the
// connection open after it.
bool Complete(const std::string& reply) {
    size_t head = reply.find("\r\n\r\n");
    if (head == std::string::npos) {
        return false;
    }
    size_t length = reply.find("Content-Length: ");
    size_t body = length == std::string::npos || length > head ? 0 : std::strtoul(reply.c_str() + length + 16, nullptr, 10);
    return reply.size() >= head + 4 + body;
}

} // namespace

int RawExchange(int port, const std::string& bytes, std::string* reply, bool endSending) {
    int sock = socket(AF_INET, SOCK_STREAM, 0);
    if (sock < 0) {
        return -1;
    }
    timeval timeout{10, 0};
    setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(sock, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string received;
    if (connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            ssize_t n = send(sock, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) {
                break; // the server stopped reading: what it answered is still to be read
            }
            sent += static_cast<size_t>(n);
        }
        if (endSending) {
            shutdown(sock, SHUT_WR);
        }
        char buffer[4096];
        ssize_t n = 0;
        while (!Complete(received) && (n = recv(sock, buffer, sizeof buffer, 0)) > 0) {
            received.append(buffer, static_cast<size_t>(n));
        }
    }
    close(sock);
    if (reply) {
        *reply = received;
    }
    if (received.rfind("HTTP/1.1 ", 0) != 0 || received.size() < 12) {
        return -1;
    }
    return std::atoi(received.substr(9, 3).c_str());
}

} // namespace GameServerTesting
