#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct _ENetHost;
struct _ENetPeer;

namespace Tools::Rooms {

// One ENet endpoint speaking raw bytes, for tests that send what no well-behaved room client or
// server would (so that only tools/ and the engine speak ENet). Nothing happens between calls:
// Service moves it on.
class RawEnetPeer {
public:
    struct Message {
        std::vector<std::uint8_t> bytes;
        std::uint8_t channel = 0;
    };

    // Listens on loopback on any free port.
    static RawEnetPeer Listening();
    // Connects to a loopback port.
    static RawEnetPeer ConnectedTo(std::uint16_t port);
    ~RawEnetPeer();
    RawEnetPeer(RawEnetPeer&& other) noexcept;
    RawEnetPeer& operator=(RawEnetPeer&&) = delete;

    std::uint16_t port() const;
    bool connected() const { return peer_ != nullptr && connected_; }
    // The data of the disconnection, once it happened.
    const std::optional<std::uint32_t>& disconnected() const { return disconnected_; }
    const std::vector<Message>& received() const { return received_; }

    // Handles whatever arrived, without waiting.
    void Service();
    // Waits until a datagram has arrived or `seconds` passed.
    void WaitForTraffic(double seconds);
    bool Send(const std::vector<std::uint8_t>& bytes, std::uint8_t channel = 0, bool reliable = true);
    // Drops the connection without a word to the other side, which must notice by itself.
    void Vanish();

private:
    RawEnetPeer() = default;

    _ENetHost* host_ = nullptr;
    _ENetPeer* peer_ = nullptr;
    bool connected_ = false;
    std::optional<std::uint32_t> disconnected_;
    std::vector<Message> received_;
};

} // namespace Tools::Rooms
