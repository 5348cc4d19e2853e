/*
 * Maps each disconnect cause to a fixed phrase, returned as a view of a string literal, so it
 * stays valid for the whole run.
 */
#include "engine/net/rooms/RoomListener.h"

namespace Engine::Rooms {

std::string_view DisconnectCauseName(DisconnectCause cause) {
    switch (cause) {
    case DisconnectCause::Requested:
        return "disconnect requested";
    case DisconnectCause::ConnectFailed:
        return "cannot connect";
    case DisconnectCause::ConnectionLost:
        return "connection lost";
    case DisconnectCause::ServerShutdown:
        return "server shutdown";
    case DisconnectCause::IncompatibleProtocol:
        return "incompatible protocol";
    }
    // Reached only by a value that matches no enumerator.
    return "?";
}

} // namespace Engine::Rooms
