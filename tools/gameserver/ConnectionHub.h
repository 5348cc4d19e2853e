#pragma once

#include "tools/gameserver/LogSink.h"
#include "tools/gameserver/RequestFramer.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Tools::GameServer {

class RequestStream;

struct ConnectionLimits {
    size_t workers = 8;
    size_t connections = 512;           // open at once
    size_t connectionsPerAddress = 32;  // open at once from one address
    size_t requestsPerConnection = 5;   // then the connection closes
    int64_t idleMs = 5000;              // for the first byte of a request
    int64_t requestMs = 10000;          // for a whole request, from its first byte
    int64_t responseMs = 10000;         // for a whole answer to leave
    FramingLimits framing;
};

// Holds the server's connections. One thread waits on all of them at once and reads each request
// until it has arrived whole (RequestFramer), so a client that sends slowly, or nothing, costs a
// buffer and a place in that wait, never a worker thread; the workers only serve requests that are
// complete, and a connection's next request (pipelined, or kept alive) is read after its answer.
// A request that is not complete within its deadline is answered 408 and its connection closed; an
// address or the server with as many connections as it may hold has its next one answered 503.
class ConnectionHub {
public:
    // Serves one request that has arrived whole; `last`: the connection closes after it. Answers
    // whether the connection may stay open.
    using Serve = std::function<bool(RequestStream& stream, bool last)>;
    // Milliseconds of a steady clock, for the reading deadlines.
    using Clock = std::function<int64_t()>;

    struct Figures {
        size_t open = 0;
        uint64_t refused = 0;  // connections over a bound, answered 503
        uint64_t timedOut = 0; // requests answered 408
    };

    ConnectionHub(ConnectionLimits limits, Serve serve, LogSink log, Clock clock = {});
    ~ConnectionHub();
    ConnectionHub(const ConnectionHub&) = delete;
    ConnectionHub& operator=(const ConnectionHub&) = delete;

    // Takes a connected socket (from any thread); the hub closes it.
    void Adopt(int socket);
    // Answers the requests under way, then closes every connection; nothing is adopted after it.
    void Stop();
    // Looks at the deadlines again now (after the clock moved).
    void Wake();
    Figures figures() const;

private:
    struct Connection;

    void Run();
    void Work();
    void TakeHandOvers(int64_t now);
    void Admit(int socket, int64_t now);
    void Read(Connection& connection, int64_t now);
    void Advance(Connection& connection, int64_t now);
    void Expire(int64_t now);
    // Sends a short answer of the hub's own and closes the connection once the client has read it.
    void Answer(Connection& connection, int status, const std::string& reason, int64_t now);
    void Close(int socket);

    ConnectionLimits limits_;
    Serve serve_;
    LogSink log_;
    Clock clock_;
    int wake_ = -1;

    // The hub thread's own.
    std::unordered_map<int, std::unique_ptr<Connection>> connections_;
    std::map<std::string, size_t> perAddress_;
    size_t busy_ = 0; // connections at a worker

    mutable std::mutex lock_;
    std::condition_variable work_;
    std::vector<int> adopted_;
    std::vector<Connection*> returned_;
    std::deque<Connection*> ready_;
    bool stopping_ = false;
    bool workersEnd_ = false;
    Figures figures_;

    std::thread hub_;
    std::vector<std::thread> workers_;
};

} // namespace Tools::GameServer
