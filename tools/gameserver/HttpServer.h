#pragma once

#include "tools/gameserver/ConnectionHub.h"

#include <httplib.h>

#include <memory>
#include <string>

namespace Tools::GameServer {

// The HTTP library's server with our own hold on its connections: the library accepts them and
// answers each request (routing, handlers, the answer's form), while a ConnectionHub reads the
// requests, with their bounds and deadlines, and hands each one to a worker only once it is whole.
class HttpServer : public httplib::Server {
public:
    HttpServer(ConnectionLimits limits, LogSink log, ConnectionHub::Clock clock = {});
    ~HttpServer() override;

    // Binds the address and port (0: any free one) and listens with room for `backlog` connections
    // waiting to be accepted; answers the port, or -1.
    int Bind(const std::string& address, int port, int backlog);
    ConnectionHub& hub() { return *hub_; }

private:
    bool process_and_close_socket(socket_t sock) override;

    std::unique_ptr<ConnectionHub> hub_;
};

} // namespace Tools::GameServer
