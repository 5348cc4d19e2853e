/*
 * Pairs devices through two listening sockets and one polling loop. A pass of Service reads the
 * open registrations, accepts at most one new connection per port and then answers queued queries.
 * The two sides meet in two fields that are never both set: waitingHost_, set by Register and
 * cleared once handed out, and hostPendingUntilMs_, set when a device is told to host. Nothing is
 * locked, so Service must run on one thread at a time, after Start has succeeded.
 */
#include "tools/lanrendezvous/RendezvousServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Tools::Lan {

namespace {

// Steady time, so that a change of the wall clock cannot stretch or cut a deadline.
long long NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Note(const std::string& line) {
    std::fprintf(stderr, "lanrendezvous: %s\n", line.c_str());
}

// A listening socket on the address and port; -1 with `error` set.
int Listen(const std::string& address, std::uint16_t port, std::uint16_t& bound, std::string& error) {
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port);
    if (inet_pton(AF_INET, address.c_str(), &at.sin_addr) != 1) {
        error = "not an IPv4 address: " + address;
        return -1;
    }
    int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    int on = 1;
    // Answered queries are closed from this side, which can leave them in TIME_WAIT; SO_REUSEADDR
    // lets a restarted server bind the port even so.
    if (descriptor < 0 || setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        bind(descriptor, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0 || listen(descriptor, 16) != 0) {
        error = address + ":" + std::to_string(port) + ": " + std::strerror(errno);
        if (descriptor >= 0) {
            close(descriptor);
        }
        return -1;
    }
    // With port 0 the kernel picks the port, so the real one is read back.
    socklen_t length = sizeof at;
    getsockname(descriptor, reinterpret_cast<sockaddr*>(&at), &length);
    bound = ntohs(at.sin_port);
    return descriptor;
}

bool IsDottedIpv4(const std::string& text) {
    in_addr parsed{};
    return inet_pton(AF_INET, text.c_str(), &parsed) == 1;
}

} // namespace

RendezvousServer::RendezvousServer(RendezvousOptions options) : options_(std::move(options)) {}

RendezvousServer::~RendezvousServer() {
    for (const auto& registration : registrations_) {
        close(registration.descriptor);
    }
    for (int query : queries_) {
        close(query);
    }
    for (int listener : {queryListener_, registerListener_}) {
        if (listener >= 0) {
            close(listener);
        }
    }
}

bool RendezvousServer::Start(std::string& error) {
    queryListener_ = Listen(options_.address, options_.queryPort, queryPort_, error);
    if (queryListener_ < 0) {
        return false;
    }
    // When this fails, the query listener stays open until the destructor closes it.
    registerListener_ = Listen(options_.address, options_.registerPort, registerPort_, error);
    return registerListener_ >= 0;
}

void RendezvousServer::Service(int timeoutMs) {
    // The listeners keep places 0 and 1, which the revents checks below rely on.
    std::vector<pollfd> watched = {{queryListener_, POLLIN, 0}, {registerListener_, POLLIN, 0}};
    for (const auto& registration : registrations_) {
        watched.push_back({registration.descriptor, POLLIN, 0});
    }
    if (poll(watched.data(), watched.size(), timeoutMs) < 0) {
        return; // a signal: the caller's loop decides whether to go on
    }
    long long now = NowMs();
    std::vector<Registration> open;
    // Each registration is read whether or not poll flagged it, because Read also enforces the
    // deadline: a silent one is dropped on the first pass after its time is up.
    for (auto& registration : registrations_) {
        if (Read(registration, now)) {
            close(registration.descriptor);
        } else {
            open.push_back(std::move(registration));
        }
    }
    registrations_ = std::move(open);
    if (watched[1].revents & POLLIN) {
        AcceptRegistration();
    }
    if (watched[0].revents & POLLIN) {
        AcceptQuery();
    }
    // Comes last, so that a host registered in this pass goes to a query already queued without
    // another poll.
    AnswerQueries(now);
}

void RendezvousServer::AcceptQuery() {
    int connection = accept4(queryListener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection >= 0) {
        queries_.push_back(connection);
    }
}

void RendezvousServer::AnswerQueries(long long nowMs) {
    if (hostPendingUntilMs_ && nowMs >= *hostPendingUntilMs_) {
        Note("the device told to host did not register in time");
        hostPendingUntilMs_.reset();
    }
    // With three queries queued and no host, the first gets "-" and the loop stops, as a host is
    // now pending. Once that device registers, the second gets its address, which clears
    // waitingHost_, and the third gets "-" in turn.
    while (!queries_.empty() && (waitingHost_ || !hostPendingUntilMs_)) {
        int connection = queries_.front();
        queries_.erase(queries_.begin());
        std::string answer = waitingHost_.value_or(noHost);
        // A few bytes on a fresh connection: the kernel's buffer takes them at once.
        bool sent = send(connection, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT) ==
                    static_cast<ssize_t>(answer.size());
        close(connection);
        if (!sent) {
            // The answer did not get through, so the host, or the turn to host, goes to the next
            // query.
            continue;
        }
        if (waitingHost_) {
            Note("paired a device with the host " + answer);
            waitingHost_.reset();
        } else {
            Note("no host waiting: the asking device hosts");
            hostPendingUntilMs_ = nowMs + options_.connectionTimeoutMs;
        }
    }
}

void RendezvousServer::AcceptRegistration() {
    int connection = accept4(registerListener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (connection >= 0) {
        registrations_.push_back({connection, NowMs() + options_.connectionTimeoutMs, {}});
    }
}

bool RendezvousServer::Read(Registration& registration, long long nowMs) {
    char buffer[maxAddressBytes];
    while (true) {
        ssize_t received = recv(registration.descriptor, buffer, sizeof buffer, MSG_DONTWAIT);
        if (received > 0) {
            registration.received.append(buffer, static_cast<std::size_t>(received));
            // Exactly 256 bytes still pass; one more ends the registration.
            if (registration.received.size() > maxAddressBytes) {
                Note("ignored a host registration longer than 256 bytes");
                return true;
            }
            continue;
        }
        if (received == 0) {
            Register(registration.received); // the host closed: its address is complete
            return true;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            return true;
        }
        if (nowMs >= registration.deadlineMs) {
            Note("closed a host registration that did not end in time");
            return true;
        }
        return false;
    }
}

void RendezvousServer::Register(const std::string& text) {
    // The whole text must be the address: a trailing newline, a host name or an empty text is
    // refused.
    if (!IsDottedIpv4(text)) {
        Note("ignored a host registration that is not an IPv4 address");
        return;
    }
    // Replaces a host still waiting, and is accepted even from a device that was not told to host.
    waitingHost_ = text;
    hostPendingUntilMs_.reset();
    Note("host waiting at " + text);
}

} // namespace Tools::Lan
