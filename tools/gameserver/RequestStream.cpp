#include "tools/gameserver/RequestStream.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace Tools::GameServer {

RequestStream::RequestStream(int socket, std::string_view request, std::string remoteIp, int remotePort)
    : socket_(socket), request_(request), remoteIp_(std::move(remoteIp)), remotePort_(remotePort) {}

ssize_t RequestStream::read(char* ptr, size_t size) {
    const size_t n = std::min(size, request_.size() - read_);
    std::memcpy(ptr, request_.data() + read_, n);
    read_ += n;
    return static_cast<ssize_t>(n);
}

ssize_t RequestStream::write(const char* ptr, size_t size) {
    // The connection answered "100 Continue" itself as soon as the head had come, if the client
    // still had to send its body; the library's own one would come after the body.
    if (std::string_view(ptr, size) == "HTTP/1.1 100 Continue\r\n\r\n") {
        return static_cast<ssize_t>(size);
    }
    answer_.append(ptr, size);
    return static_cast<ssize_t>(size);
}

void RequestStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    ip = remoteIp_;
    port = remotePort_;
}

void RequestStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    ip.clear();
    port = 0;
    if (getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return;
    }
    char text[INET6_ADDRSTRLEN] = "";
    if (address.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
        inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
        port = ntohs(v4->sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
        port = ntohs(v6->sin6_port);
    }
    ip = text;
}

bool RequestStream::AnswerCloses() const {
    const size_t head = answer_.find("\r\n\r\n");
    std::string lower = answer_.substr(0, head);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("\r\nconnection: close\r\n") != std::string::npos ||
           lower.ends_with("\r\nconnection: close");
}

} // namespace Tools::GameServer
