#include "tools/gameserver/HttpServer.h"

#include "tools/gameserver/RequestStream.h"

#include <sys/socket.h>

namespace Tools::GameServer {
namespace {

// The library's accept loop hands every connection on through a task queue: this one hands it to
// the hub at once, so the loop goes back to accepting; its end ends the hub.
class HandOver : public httplib::TaskQueue {
public:
    explicit HandOver(ConnectionHub& hub) : hub_(hub) {}
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override { hub_.Stop(); }

private:
    ConnectionHub& hub_;
};

} // namespace

HttpServer::HttpServer(ConnectionLimits limits, LogSink log, ConnectionHub::Clock clock) {
    limits.requestsPerConnection = keep_alive_max_count_;
    limits.idleMs = static_cast<int64_t>(keep_alive_timeout_sec_) * 1000;
    hub_ = std::make_unique<ConnectionHub>(
        limits,
        [this](RequestStream& stream, bool last) {
            bool closed = false;
            return process_request(stream, last, closed, nullptr) && !closed;
        },
        std::move(log), std::move(clock));
    new_task_queue = [this] { return new HandOver(*hub_); };
}

HttpServer::~HttpServer() {
    hub_->Stop();
}

int HttpServer::Bind(const std::string& address, int port, int backlog) {
    int bound = port;
    if (port == 0) {
        bound = bind_to_any_port(address);
    } else if (!bind_to_port(address, port)) {
        bound = -1;
    }
    // The library listens with a backlog of 5, too few for a burst of clients.
    if (bound >= 0 && ::listen(svr_sock_, backlog) != 0) {
        return -1;
    }
    return bound;
}

bool HttpServer::process_and_close_socket(socket_t sock) {
    hub_->Adopt(sock);
    return true;
}

} // namespace Tools::GameServer
