#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tools::Lan {

struct RendezvousOptions {
    std::string address = "127.0.0.1"; // where to listen; 0.0.0.0 for every interface
    std::uint16_t queryPort = 1300;    // answers the waiting host's address, or "-"; 0: any free one
    std::uint16_t registerPort = 1301; // takes a new host's address; 0: any free one
    int connectionTimeoutMs = 1000;    // how long a registration may take, and a host told to register
};

// The rendezvous server of the LAN test matchmaker, over short TCP connections in ASCII. A device
// that connects to the query port is sent the address of the host waiting for an opponent and the
// connection is closed; with no host waiting it is sent "-" and becomes the host itself, which
// then connects to the register port and writes its address (at most 256 bytes, a dotted IPv4
// address; anything else is ignored). Until that host has registered (or the connection time-out
// has passed) later queries wait, so two devices that ask at nearly the same time still pair. A
// waiting host is handed to one device only, so the devices pair off: the next one to ask becomes
// a host again. One thread runs everything (Service).
class RendezvousServer {
public:
    static constexpr const char* noHost = "-";
    static constexpr std::size_t maxAddressBytes = 256;

    explicit RendezvousServer(RendezvousOptions options);
    ~RendezvousServer();
    RendezvousServer(const RendezvousServer&) = delete;
    RendezvousServer& operator=(const RendezvousServer&) = delete;

    // Opens both ports; false with `error` set when one cannot be had.
    bool Start(std::string& error);
    // One pass: waits up to `timeoutMs` for connections and data and handles them.
    void Service(int timeoutMs);

    std::uint16_t queryPort() const { return queryPort_; }
    std::uint16_t registerPort() const { return registerPort_; }
    // The host waiting for an opponent, if any.
    const std::optional<std::string>& waitingHost() const { return waitingHost_; }

private:
    struct Registration {
        int descriptor;
        long long deadlineMs;
        std::string received;
    };

    void AcceptQuery();
    // Answers the queued queries that can be answered now.
    void AnswerQueries(long long nowMs);
    void AcceptRegistration();
    // Reads what arrived; true when the registration is over (ended, failed or timed out).
    bool Read(Registration& registration, long long nowMs);
    void Register(const std::string& text);

    RendezvousOptions options_;
    int queryListener_ = -1;
    int registerListener_ = -1;
    std::uint16_t queryPort_ = 0;
    std::uint16_t registerPort_ = 0;
    std::vector<Registration> registrations_;
    std::vector<int> queries_; // waiting for a host to register, oldest first
    std::optional<std::string> waitingHost_;
    std::optional<long long> hostPendingUntilMs_; // a device was told to host and has not registered
};

} // namespace Tools::Lan
