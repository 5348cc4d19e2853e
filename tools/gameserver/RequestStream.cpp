#include "tools/gameserver/RequestStream.h"

#include "tools/gameserver/SocketAddress.h"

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
    SocketAddress local = SocketAddress::LocalOf(socket_);
    ip = std::move(local.ip);
    port = local.port;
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
