#pragma once

#include "engine/net/rooms/protocol/RoomMessages.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine::Rooms {

// A decoded message, or why the bytes were not one. The message's texts and payloads are views
// into the decoded bytes.
template <class Message> struct Decoded {
    std::optional<Message> message;
    DropReason error = DropReason::Malformed; // meaningful when there is no message

    explicit operator bool() const { return message.has_value(); }
};

// Decoding is defensive and exact: every length is checked against the bytes left before it is
// read, every count and text against its limit, every flag and code against its range, and no byte
// may be left over. Each side decodes only the kinds it receives (the other side's kinds are
// unknown to it). Whatever decodes encodes back to the very same bytes.
Decoded<ClientMessage> DecodeClientMessage(std::span<const std::uint8_t> bytes);
Decoded<ServerMessage> DecodeServerMessage(std::span<const std::uint8_t> bytes);

// The message's bytes, or none when a text, count or payload is over the protocol's limits
// (nothing is ever cut short).
std::optional<std::vector<std::uint8_t>> Encode(const ClientMessage& message);
std::optional<std::vector<std::uint8_t>> Encode(const ServerMessage& message);
// The same into `bytes` (emptied first, its capacity kept, so that a sender encoding every message
// into one buffer allocates nothing per message); false, the bytes meaningless, when over the limits.
bool EncodeInto(const ClientMessage& message, std::vector<std::uint8_t>& bytes);
bool EncodeInto(const ServerMessage& message, std::vector<std::uint8_t>& bytes);

} // namespace Engine::Rooms
