/*
 * Maps the protocol's enum values to short fixed texts. Each function is a plain switch that
 * returns a view of a string literal, so the result stays valid for the whole run and nothing is
 * allocated.
 */
#include "engine/net/rooms/protocol/RoomProtocol.h"

namespace Engine::Rooms {

std::string_view DropReasonName(DropReason reason) {
    switch (reason) {
    case DropReason::Short:
        return "short";
    case DropReason::Oversized:
        return "oversized";
    case DropReason::UnknownKind:
        return "unknown-kind";
    case DropReason::Malformed:
        return "malformed";
    case DropReason::WrongChannel:
        return "wrong-channel";
    case DropReason::NotReady:
        return "not-ready";
    case DropReason::NotInRoom:
        return "not-in-room";
    case DropReason::UnknownSender:
        return "unknown-sender";
    case DropReason::Unexpected:
        return "unexpected";
    }
    // Reached only by a value that matches no enumerator. The switch has no default, which lets
    // compilers that check enum switches warn when a new reason has no name.
    return "?";
}

std::string_view RoomErrorName(RoomError error) {
    switch (error) {
    case RoomError::NoMatchFound:
        return "no match found";
    case RoomError::AlreadyInRoom:
        return "already in a room";
    case RoomError::InvalidRequest:
        return "invalid request";
    case RoomError::ServerFull:
        return "server full";
    }
    return "?";
}

std::string_view DisconnectCodeName(DisconnectCode code) {
    switch (code) {
    case DisconnectCode::None:
        return "none";
    case DisconnectCode::ClientLeaving:
        return "client leaving";
    case DisconnectCode::ServerShutdown:
        return "server shutdown";
    case DisconnectCode::IncompatibleProtocol:
        return "incompatible protocol";
    }
    // A number outside the enum, such as 9 cast to DisconnectCode, ends here.
    return "?";
}

} // namespace Engine::Rooms
