/*
 * Decodes fields by claiming their bytes through Take, the one place that checks the remaining
 * length and moves the position. Numbers are assembled by shifts, so neither host byte order nor
 * alignment matters. Text and Block claim a length first, then that many bytes.
 */
#include "engine/net/rooms/protocol/ByteReader.h"

namespace Engine::Rooms {

bool ByteReader::Take(std::size_t count, const std::uint8_t*& at) {
    // Comparing with left() avoids a sum that could overflow. The flag is sticky: after a U32
    // fails with 2 bytes left, a following U8 fails too.
    if (short_ || count > left()) {
        short_ = true;
        return false;
    }
    at = bytes_.data() + position_;
    position_ += count;
    return true;
}

bool ByteReader::U8(std::uint8_t& value) {
    const std::uint8_t* at = nullptr;
    if (!Take(1, at)) {
        return false;
    }
    value = at[0];
    return true;
}

bool ByteReader::U16(std::uint16_t& value) {
    const std::uint8_t* at = nullptr;
    if (!Take(2, at)) {
        return false;
    }
    value = static_cast<std::uint16_t>(at[0] | (at[1] << 8));
    return true;
}

bool ByteReader::U32(std::uint32_t& value) {
    const std::uint8_t* at = nullptr;
    if (!Take(4, at)) {
        return false;
    }
    // Widened before shifting, since a top byte of 0x80 or more would reach the sign bit of int.
    value = static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
            (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
    return true;
}

bool ByteReader::I32(std::int32_t& value) {
    std::uint32_t raw = 0;
    if (!U32(raw)) {
        return false;
    }
    value = static_cast<std::int32_t>(raw);
    return true;
}

bool ByteReader::Text(std::string_view& text) {
    std::uint8_t length = 0;
    const std::uint8_t* at = nullptr;
    // A length of 0 succeeds even at the end of the message and gives an empty view.
    if (!U8(length) || !Take(length, at)) {
        return false;
    }
    text = std::string_view(reinterpret_cast<const char*>(at), length);
    return true;
}

bool ByteReader::Block(std::span<const std::uint8_t>& block) {
    std::uint16_t length = 0;
    const std::uint8_t* at = nullptr;
    if (!U16(length) || !Take(length, at)) {
        return false;
    }
    block = std::span<const std::uint8_t>(at, length);
    return true;
}

} // namespace Engine::Rooms
