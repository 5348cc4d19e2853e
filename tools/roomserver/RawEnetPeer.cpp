/*
 * Wraps one ENet host, made either to listen or to connect, and records what happens to it. The
 * factories return an endpoint that is not connected yet; the caller alternates WaitForTraffic and
 * Service until connected() turns true. Service is the one place where events become state:
 * connection flags, disconnect data and copied messages. The host owns its peers, so destroying it
 * frees peer_ too.
 */
#include "tools/roomserver/RawEnetPeer.h"

#include "engine/net/rooms/protocol/EnetSetup.h"
#include "engine/net/rooms/protocol/RoomProtocol.h"

#include <cmath>
#include <enet/enet.h>
#include <stdexcept>

namespace Tools::Rooms {

RawEnetPeer RawEnetPeer::Listening() {
    Engine::Rooms::InitialiseEnet();
    RawEnetPeer endpoint;
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = 0;
    // Up to four peers may connect, but peer_ holds the one that connected last, and Send goes to
    // that one.
    endpoint.host_ = enet_host_create(&address, 4, Engine::Rooms::channelCount, 0, 0);
    if (!endpoint.host_) {
        throw std::runtime_error("cannot listen on loopback");
    }
    return endpoint;
}

RawEnetPeer RawEnetPeer::ConnectedTo(std::uint16_t port) {
    Engine::Rooms::InitialiseEnet();
    RawEnetPeer endpoint;
    endpoint.host_ = enet_host_create(nullptr, 1, Engine::Rooms::channelCount, 0, 0);
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = port;
    endpoint.peer_ = endpoint.host_
                         ? enet_host_connect(endpoint.host_, &address, Engine::Rooms::channelCount, 0)
                         : nullptr;
    if (!endpoint.peer_) {
        // A host already created is destroyed by the endpoint's destructor as the exception
        // leaves.
        throw std::runtime_error("cannot open a connection");
    }
    return endpoint;
}

RawEnetPeer::RawEnetPeer(RawEnetPeer&& other) noexcept
    : host_(other.host_), peer_(other.peer_), connected_(other.connected_),
      disconnected_(other.disconnected_), received_(std::move(other.received_)) {
    // Clearing host_ keeps the moved-from object from destroying the host a second time. After the
    // move it may only be destroyed or asked for its recorded state.
    other.host_ = nullptr;
    other.peer_ = nullptr;
}

RawEnetPeer::~RawEnetPeer() {
    if (host_) {
        enet_host_destroy(host_);
    }
}

std::uint16_t RawEnetPeer::port() const {
    ENetAddress bound{};
    // The listening host was bound to port 0, so the socket is asked which port the system chose.
    enet_socket_get_address(host_->socket, &bound);
    return bound.port;
}

void RawEnetPeer::Service() {
    ENetEvent event;
    while (enet_host_service(host_, &event, 0) > 0) {
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
            peer_ = event.peer;
            connected_ = true;
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            // peer_ stays set, but connected() is now false and Send refuses. An attempt that
            // times out also ends here, without connected_ ever having been true.
            connected_ = false;
            disconnected_ = event.data;
            break;
        case ENET_EVENT_TYPE_RECEIVE:
            // The bytes are copied because the packet is destroyed right after.
            received_.push_back(
                {{event.packet->data, event.packet->data + event.packet->dataLength}, event.channelID});
            enet_packet_destroy(event.packet);
            break;
        case ENET_EVENT_TYPE_NONE:
            break;
        }
    }
}

void RawEnetPeer::WaitForTraffic(double seconds) {
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
    // Rounded up, so that a short wait such as 0.0004 s becomes 1 ms and not 0, which would not
    // wait at all. The datagram stays in the socket until Service reads it.
    enet_socket_wait(host_->socket, &condition, static_cast<enet_uint32>(std::ceil(seconds * 1000)));
}

bool RawEnetPeer::Send(const std::vector<std::uint8_t>& bytes, std::uint8_t channel, bool reliable) {
    if (!connected()) {
        return false;
    }
    ENetPacket* packet =
        enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (enet_peer_send(peer_, channel, packet) != 0) {
        // ENet takes over the packet only when the send succeeds; on failure it still belongs to
        // this method.
        enet_packet_destroy(packet);
        return false;
    }
    enet_host_flush(host_);
    return true;
}

void RawEnetPeer::Vanish() {
    if (peer_) {
        // A reset raises no event on this side either, so disconnected() keeps the value it had.
        enet_peer_reset(peer_);
    }
    peer_ = nullptr;
    connected_ = false;
}

} // namespace Tools::Rooms
