/*
 * Talks to a server on the loopback address through plain sockets, so that a test decides every
 * byte sent. RawExchange opens a connection, writes, reads one reply and closes; RawConnection
 * keeps its socket and a buffer of bytes received but not yet handed out. Both use the same test
 * for a complete reply, which lets them stop reading while the server keeps the connection open.
 */
#include "tests/tools/gameserver/support/RawHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace GameServerTesting {
namespace {

// The length of the first reply in `bytes` once its head and Content-Length bytes of body have
// arrived (a server may keep the connection open after it), else 0.
size_t CompleteLength(const std::string& bytes) {
    size_t head = bytes.find("\r\n\r\n");
    if (head == std::string::npos) {
        return 0;
    }
    size_t length = bytes.find("Content-Length: ");
    // The 16 skips "Content-Length: " itself. A match beyond the head is body text and counts as
    // no length. With the blank line found at 38 and a length of 5, the reply is complete at 38 +
    // 4 + 5 = 47 bytes.
    size_t body = length == std::string::npos || length > head ? 0 : std::strtoul(bytes.c_str() + length + 16, nullptr, 10);
    return bytes.size() >= head + 4 + body ? head + 4 + body : 0;
}

bool Complete(const std::string& reply) {
    return CompleteLength(reply) != 0;
}

void SetTimeouts(int sock) {
    // Ten seconds for each single call, not for a whole exchange.
    timeval timeout{10, 0};
    setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(sock, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
}

} // namespace

int RawExchange(int port, const std::string& bytes, std::string* reply, bool endSending) {
    int sock = socket(AF_INET, SOCK_STREAM, 0);
    if (sock < 0) {
        return -1;
    }
    SetTimeouts(sock);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string received;
    if (connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            // Without MSG_NOSIGNAL, writing to a connection the server has closed would raise
            // SIGPIPE and end the test process.
            ssize_t n = send(sock, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) {
                break; // the server stopped reading: what it answered is still to be read
            }
            sent += static_cast<size_t>(n);
        }
        if (endSending) {
            // Closes only the sending half: the server sees the end of the input and the reply can
            // still be read.
            shutdown(sock, SHUT_WR);
        }
        char buffer[4096];
        ssize_t n = 0;
        // Completeness is tested before each read; another recv after a whole reply would wait out
        // the timeout on a connection kept open.
        while (!Complete(received) && (n = recv(sock, buffer, sizeof buffer, 0)) > 0) {
            received.append(buffer, static_cast<size_t>(n));
        }
    }
    close(sock);
    if (reply) {
        *reply = received;
    }
    return StatusOf(received);
}

int StatusOf(const std::string& reply) {
    // The prefix takes 9 characters and the status 3, hence at least 12.
    if (reply.rfind("HTTP/1.1 ", 0) != 0 || reply.size() < 12) {
        return -1;
    }
    return std::atoi(reply.substr(9, 3).c_str());
}

RawConnection::RawConnection(int port, const std::string& from) {
    socket_ = socket(AF_INET, SOCK_STREAM, 0);
    if (socket_ < 0) {
        return;
    }
    SetTimeouts(socket_);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    // The port stays 0, so the system picks a free one and only the address is fixed.
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = bind(socket_, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
                 connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

RawConnection::~RawConnection() {
    if (socket_ >= 0) {
        close(socket_);
    }
}

bool RawConnection::Send(const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        ssize_t n = send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        sent += static_cast<size_t>(n);
    }
    return true;
}

std::string RawConnection::NextReply() {
    char chunk[4096];
    // The buffer comes first: one read may have brought in two replies, and the second is then
    // returned without touching the socket.
    while (CompleteLength(buffer_) == 0) {
        ssize_t n = recv(socket_, chunk, sizeof chunk, 0);
        if (n <= 0) {
            return {};
        }
        buffer_.append(chunk, static_cast<size_t>(n));
    }
    const size_t length = CompleteLength(buffer_);
    std::string reply = buffer_.substr(0, length);
    buffer_.erase(0, length);
    return reply;
}

bool RawConnection::Closed() {
    char chunk[4096];
    for (;;) {
        ssize_t n = recv(socket_, chunk, sizeof chunk, 0);
        if (n == 0) {
            return true;
        }
        if (n < 0) {
            // A reset counts as closed, while a timeout gives false. Bytes that arrived before
            // either stay in the buffer for NextReply.
            return errno == ECONNRESET;
        }
        buffer_.append(chunk, static_cast<size_t>(n));
    }
}

} // namespace GameServerTesting
