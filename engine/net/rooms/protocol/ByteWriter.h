#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Engine::Rooms {

// Appends little-endian fields to a byte buffer. Texts carry a one-byte length, byte blocks a
// two-byte length; the caller keeps them within the protocol's limits (RoomCodec checks them).
class ByteWriter {
public:
    // Writes into `bytes`, emptied first; its capacity is kept, so a buffer used again allocates
    // nothing once it has grown to the longest message.
    explicit ByteWriter(std::vector<std::uint8_t>& bytes) : bytes_(bytes) { bytes_.clear(); }

    void U8(std::uint8_t value) { bytes_.push_back(value); }
    void U16(std::uint16_t value);
    void U32(std::uint32_t value);
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    void Text(std::string_view text);
    void Block(std::span<const std::uint8_t> block);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t>& bytes_;
};

} // namespace Engine::Rooms
