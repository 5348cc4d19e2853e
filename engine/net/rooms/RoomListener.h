#pragma once

#include "engine/net/rooms/Room.h"
#include "engine/net/rooms/protocol/RoomProtocol.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace Engine::Rooms {

enum class DisconnectCause {
    Requested,            // this client disconnected
    ConnectFailed,        // the server could not be reached (or its address not resolved)
    ConnectionLost,       // the server stopped answering
    ServerShutdown,       // the server is stopping
    IncompatibleProtocol, // the server speaks another protocol version
};

std::string_view DisconnectCauseName(DisconnectCause cause);

// The room client's callbacks, all run on the main thread from the client's frame pump, in the
// order things happened. Every method does nothing unless overridden.
class RoomListener {
public:
    virtual ~RoomListener() = default;

    virtual void OnConnected() {} // the transport connection is up; the greeting is on its way
    virtual void OnReady() {}     // ready for matchmaking: joins and creations may be asked for
    // A room the client was in is left first (OnLeftRoom).
    virtual void OnDisconnected(DisconnectCause) {}
    virtual void OnJoinRandomFailed(RoomError) {}
    virtual void OnCreatedRoom() {} // followed by OnJoinedRoom
    virtual void OnCreateRoomFailed(RoomError) {}
    virtual void OnJoinedRoom() {}
    virtual void OnPlayerEntered(const RoomPlayer&) {}
    virtual void OnPlayerLeft(const RoomPlayer&) {}
    virtual void OnLeftRoom() {}
    // The payload lives until the callback returns.
    virtual void OnEvent(const RoomPlayer& /*sender*/, std::uint8_t /*code*/, std::span<const std::uint8_t>) {
    }
};

} // namespace Engine::Rooms
