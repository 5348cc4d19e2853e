#pragma once

#include <httplib.h>

#include <string>
#include <string_view>

namespace Tools::GameServer {

// The HTTP library's view of one request that has arrived whole: it reads the request's bytes and
// nothing past them (the next request on the connection stays for its own turn), and what it
// writes is kept until the answer is complete, then sent at once.
class RequestStream : public httplib::Stream {
public:
    RequestStream(int socket, std::string_view request, std::string remoteIp, int remotePort);

    bool is_readable() const override { return read_ < request_.size(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

    // What was written: the answer, with its status line and headers.
    const std::string& answer() const { return answer_; }
    // The answer closes the connection ("Connection: close").
    bool AnswerCloses() const;

private:
    int socket_;
    std::string_view request_;
    size_t read_ = 0;
    std::string remoteIp_;
    int remotePort_;
    std::string answer_;
};

} // namespace Tools::GameServer
