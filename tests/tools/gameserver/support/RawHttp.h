#pragma once

#include <string>

namespace GameServerTesting {

// Writes `bytes` to a new connection to 127.0.0.1:`port` (then ends the sending side when
// `endSending`) and reads until the server closes. Answers the status code of the reply's first
// line, or -1 when there was none, and the whole reply in `reply`. The bytes should ask for
// "Connection: close"; a server may leave a half-closed connection unanswered.
int RawExchange(int port, const std::string& bytes, std::string* reply = nullptr, bool endSending = false);

// One connection kept open, from a loopback address of its own choosing (127.0.0.2 is another
// client to the server than 127.0.0.1). Reads wait at most 10 s, so a test whose server never
// answers fails instead of hanging.
class RawConnection {
public:
    explicit RawConnection(int port, const std::string& from = "127.0.0.1");
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return connected_; }
    bool Send(const std::string& bytes);
    // The next whole reply (head and Content-Length bytes of body); empty when the connection
    // closed or nothing came in time.
    std::string NextReply();
    // Whether the server closed the connection (reading until it does).
    bool Closed();

private:
    int socket_ = -1;
    bool connected_ = false;
    std::string buffer_;
};

// The status of a reply ("HTTP/1.1 200 OK..." is 200), -1 for none.
int StatusOf(const std::string& reply);

} // namespace GameServerTesting
