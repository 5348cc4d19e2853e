/*
 * Moves each connection between one hub thread, which polls and reads, and a pool of workers,
 * which serve and send. Adopt queues a socket and wakes the hub thread; that thread admits it,
 * reads until the framer finds a whole request and puts the connection in ready_. A worker takes
 * it from there, answers, and hands it back through returned_ with another wake-up. The connection
 * map, the address counts and busy_ belong to the hub thread alone, while lock_ guards the queues,
 * the stop flags and the figures.
 */
#include "tools/gameserver/ConnectionHub.h"

#include "tools/gameserver/RequestStream.h"
#include "tools/gameserver/SocketAddress.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace Tools::GameServer {
namespace {

// How long a refused or timed-out connection is read on after its answer, so that closing it with
// bytes unread does not reset it before the client has read the answer.
constexpr int64_t lingerMs = 1000;
// A lingering client that sends more than this is closed before lingerMs is up.
constexpr size_t lingerBytes = 1 << 20;
// The most one read takes; the rest waits for the next round of poll, so a fast sender cannot keep
// the hub thread from the others.
constexpr size_t readBytes = 64 * 1024;
constexpr const char* continueLine = "HTTP/1.1 100 Continue\r\n\r\n";

int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

const char* StatusText(int status) {
    switch (status) {
    case 400: return "Bad Request";
    case 408: return "Request Timeout";
    case 416: return "Range Not Satisfiable";
    case 431: return "Request Header Fields Too Large";
    case 503: return "Service Unavailable";
    default: return "Error";
    }
}

std::string ShortAnswer(int status, const std::string& reason) {
    return "HTTP/1.1 " + std::to_string(status) + " " + StatusText(status) +
           "\r\nConnection: close\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
           std::to_string(reason.size()) + "\r\n\r\n" + reason;
}

// Sends what fits without waiting.
void SendNow(int socket, const std::string& bytes) {
    (void)send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

// Sends all of `bytes` before `deadlineMs` of the steady clock; false when it could not.
bool SendAll(int socket, const std::string& bytes, int64_t deadlineMs) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL makes a write to a closed connection fail with an error instead of raising
        // SIGPIPE, which by default ends the process.
        ssize_t n = send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            continue;
        }
        // A full send buffer or an interrupting signal is no failure: the loop checks the
        // deadline, waits for room and tries again.
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            return false;
        }
        const int64_t left = deadlineMs - SteadyMs();
        if (left <= 0) {
            return false;
        }
        pollfd writable{socket, POLLOUT, 0};
        poll(&writable, 1, static_cast<int>(std::min<int64_t>(left, 1000)));
    }
    return true;
}

} // namespace

// Used by one thread at a time without a lock of its own: the hub thread until it queues the
// connection in ready_, then the worker until it queues it in returned_. Taking lock_ for those
// queues makes each side see the other's writes.
struct ConnectionHub::Connection {
    int socket = -1;
    std::string ip;
    int port = 0;
    // Bytes read but not yet served. Empty means that no request has begun, which selects the idle
    // deadline and a close without an answer.
    std::string received;
    RequestFramer framer;
    // In the time of clock_, which may be a caller's own clock.
    int64_t deadline = 0;
    bool continued = false; // "100 Continue" sent for the request being read
    bool lingering = false; // answered by the hub; read on until the client closes or the time is up
    size_t lingered = 0;
    size_t served = 0;
    bool atWorker = false;    // the hub thread's: a worker has it (and only the worker touches it)
    size_t requestLength = 0; // at a worker: the bytes of its request
    bool keep = false;        // back from a worker: the connection stays open
};

ConnectionHub::ConnectionHub(ConnectionLimits limits, Serve serve, LogSink log, Clock clock)
    : limits_(limits), serve_(std::move(serve)), log_(std::move(log)), clock_(clock ? std::move(clock) : SteadyMs) {
    // Made before the threads start, since they poll it and write to it.
    wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wake_ < 0) {
        throw std::runtime_error("cannot make the connection hub's wake-up");
    }
    hub_ = std::thread([this] { Run(); });
    // At least one worker even for a limit of 0: without any, a complete request would stay queued
    // and Stop would wait for it forever.
    for (size_t i = 0; i < std::max<size_t>(1, limits_.workers); ++i) {
        workers_.emplace_back([this] { Work(); });
    }
}

ConnectionHub::~ConnectionHub() {
    Stop();
    close(wake_);
}

// An eventfd adds up what is written to it, so several wake-ups before the hub thread looks merge
// into one.
void ConnectionHub::Wake() {
    uint64_t one = 1;
    (void)write(wake_, &one, sizeof one);
}

void ConnectionHub::Adopt(int socket) {
    {
        std::lock_guard lock(lock_);
        if (!stopping_) {
            adopted_.push_back(socket);
            // Marks the socket as handed over; one that arrives after Stop keeps its number and is
            // closed below.
            socket = -1;
        }
    }
    if (socket >= 0) {
        close(socket);
    }
    Wake();
}

// The order matters: the hub thread ends only when no connection is at a worker, so the workers
// must outlive it and are told to end after its join. The joinable checks let the destructor call
// this again after an explicit Stop.
void ConnectionHub::Stop() {
    {
        std::lock_guard lock(lock_);
        stopping_ = true;
    }
    Wake();
    if (hub_.joinable()) {
        hub_.join();
    }
    {
        std::lock_guard lock(lock_);
        workersEnd_ = true;
    }
    work_.notify_all();
    for (std::thread& worker : workers_) {
        if (worker.joinable()) {
            worker.join();
        }
    }
}

ConnectionHub::Figures ConnectionHub::figures() const {
    std::lock_guard lock(lock_);
    return figures_;
}

// Frees the Connection, so no reference to it may be used afterwards. The entry leaves the map
// before the socket is closed, because the system may then give the same number to a new
// connection.
void ConnectionHub::Close(int socket) {
    auto found = connections_.find(socket);
    if (found == connections_.end()) {
        return;
    }
    auto count = perAddress_.find(found->second->ip);
    if (count != perAddress_.end() && --count->second == 0) {
        perAddress_.erase(count);
    }
    connections_.erase(found);
    close(socket);
    std::lock_guard lock(lock_);
    figures_.open = connections_.size();
}

void ConnectionHub::Admit(int socket, int64_t now) {
    SocketAddress peer = SocketAddress::PeerOf(socket);
    std::string& ip = peer.ip;
    const int port = peer.port;
    // Non-blocking, so that a recv with nothing to read cannot hold up the thread that reads for
    // all connections.
    const int flags = fcntl(socket, F_GETFL, 0);
    fcntl(socket, F_SETFL, flags | O_NONBLOCK);
    // Makes an entry of 0 for a new address; a refusal has to erase it again, or the map would
    // keep addresses without connections.
    size_t& fromAddress = perAddress_[ip];
    if (connections_.size() >= limits_.connections || fromAddress >= limits_.connectionsPerAddress) {
        if (fromAddress == 0) {
            perAddress_.erase(ip);
        }
        SendNow(socket, ShortAnswer(503, "too many connections"));
        close(socket);
        std::lock_guard lock(lock_);
        ++figures_.refused;
        return;
    }
    ++fromAddress;
    auto connection = std::make_unique<Connection>();
    connection->socket = socket;
    connection->ip = std::move(ip);
    connection->port = port;
    connection->framer = RequestFramer(limits_.framing);
    connection->deadline = now + limits_.idleMs;
    connections_.emplace(socket, std::move(connection));
    std::lock_guard lock(lock_);
    figures_.open = connections_.size();
}

void ConnectionHub::TakeHandOvers(int64_t now) {
    std::vector<int> adopted;
    std::vector<Connection*> returned;
    bool stopping = false;
    {
        std::lock_guard lock(lock_);
        // Swapped out and handled after the lock is released: Admit, Close and Advance take lock_
        // themselves, and a std::mutex must not be locked twice by one thread.
        adopted.swap(adopted_);
        returned.swap(returned_);
        stopping = stopping_;
    }
    for (int socket : adopted) {
        if (stopping) {
            close(socket);
        } else {
            Admit(socket, now);
        }
    }
    for (Connection* connection : returned) {
        --busy_;
        connection->atWorker = false;
        if (!connection->keep || stopping) {
            Close(connection->socket);
            continue;
        }
        // The next request may have come with the last one.
        connection->deadline = now + (connection->received.empty() ? limits_.idleMs : limits_.requestMs);
        // Poll reports only bytes still in the socket; without this call a request already in
        // `received` would wait until its deadline.
        Advance(*connection, now);
    }
    if (stopping) {
        // Collected first, as Close erases from the map being walked. Connections at a worker are
        // left out and closed when they come back.
        std::vector<int> idle;
        for (const auto& [socket, connection] : connections_) {
            if (!connection->atWorker) {
                idle.push_back(socket);
            }
        }
        for (int socket : idle) {
            Close(socket);
        }
    }
}

void ConnectionHub::Answer(Connection& connection, int status, const std::string& reason, int64_t now) {
    SendNow(connection.socket, ShortAnswer(status, reason));
    // Ends only the sending side: the client sees the end of the answer while Read goes on
    // draining what it sends.
    shutdown(connection.socket, SHUT_WR);
    connection.lingering = true;
    connection.received.clear();
    connection.deadline = now + lingerMs;
}

void ConnectionHub::Advance(Connection& connection, int64_t now) {
    if (connection.received.empty()) {
        return;
    }
    const RequestFramer::Result result = connection.framer.Feed(connection.received);
    switch (result.outcome) {
    case RequestFramer::Outcome::Incomplete:
        // The client may hold its body back until it hears this. Advance runs again at each read,
        // so `continued` keeps it to one per request.
        if (connection.framer.headComplete() && connection.framer.expectsContinue() && !connection.continued) {
            SendNow(connection.socket, continueLine);
            connection.continued = true;
        }
        return;
    case RequestFramer::Outcome::Refused:
        log_(connection.ip + " " + std::to_string(result.status) + ": " + result.reason);
        Answer(connection, result.status, result.reason, now);
        return;
    case RequestFramer::Outcome::Complete: {
        connection.requestLength = result.length;
        // From here Run leaves the connection out of its poll and Expire skips it, until
        // TakeHandOvers clears the flag.
        connection.atWorker = true;
        ++busy_;
        {
            std::lock_guard lock(lock_);
            ready_.push_back(&connection);
        }
        work_.notify_one();
        return;
    }
    }
}

void ConnectionHub::Read(Connection& connection, int64_t now) {
    char buffer[readBytes];
    const ssize_t n = recv(connection.socket, buffer, sizeof buffer, 0);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        return;
    }
    if (n <= 0) {
        // The client is gone or has stopped sending before its request was whole: there is
        // nobody to answer.
        Close(connection.socket);
        return;
    }
    if (connection.lingering) {
        connection.lingered += static_cast<size_t>(n);
        if (connection.lingered > lingerBytes) {
            Close(connection.socket);
        }
        return;
    }
    // Later bytes do not move the deadline, so sending one byte at a time gains a client nothing
    // beyond requestMs.
    if (connection.received.empty()) {
        connection.deadline = now + limits_.requestMs; // from the request's first byte
    }
    connection.received.append(buffer, static_cast<size_t>(n));
    Advance(connection, now);
}

void ConnectionHub::Expire(int64_t now) {
    std::vector<int> late;
    for (const auto& [socket, connection] : connections_) {
        if (!connection->atWorker && connection->deadline <= now) {
            late.push_back(socket);
        }
    }
    for (int socket : late) {
        Connection& connection = *connections_.at(socket);
        // Only a request that has begun is answered 408. That answer sets a new deadline, and when
        // it passes the connection comes through here again, lingering, and is closed.
        if (connection.lingering || connection.received.empty()) {
            Close(socket);
            continue;
        }
        {
            std::lock_guard lock(lock_);
            ++figures_.timedOut;
        }
        Answer(connection, 408, "the request did not arrive in time", now);
    }
}

void ConnectionHub::Run() {
    std::vector<pollfd> polled;
    std::vector<Connection*> owners;
    for (;;) {
        const int64_t now = clock_();
        TakeHandOvers(now);
        bool stopping = false;
        {
            std::lock_guard lock(lock_);
            stopping = stopping_;
        }
        // A worker holds a plain pointer to its connection, so the loop runs on until each has
        // come back.
        if (stopping && busy_ == 0) {
            std::vector<int> left;
            for (const auto& entry : connections_) {
                left.push_back(entry.first);
            }
            for (int socket : left) {
                Close(socket);
            }
            return;
        }
        Expire(now);

        // Slot 0 is the wake-up and has no owner; from 1 on, `polled` and `owners` share their
        // indexes.
        polled.assign(1, pollfd{wake_, POLLIN, 0});
        owners.assign(1, nullptr);
        int64_t next = now + 1000;
        for (const auto& [socket, connection] : connections_) {
            if (connection->atWorker) {
                continue;
            }
            polled.push_back({socket, POLLIN, 0});
            owners.push_back(connection.get());
            next = std::min(next, connection->deadline);
        }
        // Sleeps until the nearest deadline, for a second at most: with now at 5000 and deadlines
        // at 5300 and 15000 it waits 300 ms.
        poll(polled.data(), polled.size(), static_cast<int>(std::clamp<int64_t>(next - now, 0, 1000)));
        if (polled[0].revents != 0) {
            // Reading sets the counter back to 0; left unread, it would make every later poll
            // return at once.
            uint64_t count = 0;
            (void)read(wake_, &count, sizeof count);
        }
        // Taken anew, so that a request's deadline does not lose the time spent in poll.
        const int64_t after = clock_();
        for (size_t i = 1; i < polled.size(); ++i) {
            if (polled[i].revents != 0 && connections_.contains(polled[i].fd)) {
                Read(*owners[i], after);
            }
        }
    }
}

void ConnectionHub::Work() {
    for (;;) {
        Connection* connection = nullptr;
        bool stopping = false;
        {
            std::unique_lock lock(lock_);
            work_.wait(lock, [this] { return !ready_.empty() || workersEnd_; });
            // The queue is looked at before the end flag, so requests still queued are served
            // before a worker ends.
            if (ready_.empty()) {
                return;
            }
            connection = ready_.front();
            ready_.pop_front();
            stopping = stopping_;
        }
        const std::string_view request(connection->received.data(), connection->requestLength);
        RequestStream stream(connection->socket, request, connection->ip, connection->port);
        // `served` does not count this request yet: with a limit of 5, the one that finds 4 is the
        // last.
        const bool last = stopping || connection->served + 1 >= limits_.requestsPerConnection;
        bool keep = false;
        // After an exception `keep` is still false: whatever answer the stream holds is sent, and
        // the connection then closes.
        try {
            keep = serve_(stream, last) && !last && !stream.AnswerCloses();
        } catch (const std::exception& failure) {
            log_(std::string("a request failed: ") + failure.what());
        }
        const bool sent = SendAll(connection->socket, stream.answer(), SteadyMs() + limits_.responseMs);
        connection->keep = keep && sent;
        // Drops this request only; bytes of a pipelined next one stay for Advance. `request` views
        // this buffer, so the answer is sent first.
        connection->received.erase(0, connection->requestLength);
        connection->requestLength = 0;
        connection->framer.Reset();
        connection->continued = false;
        ++connection->served;
        {
            std::lock_guard lock(lock_);
            // The hub thread may free the connection as soon as the lock is released, so nothing
            // may touch it after this.
            returned_.push_back(connection);
        }
        Wake();
    }
}

} // namespace Tools::GameServer
