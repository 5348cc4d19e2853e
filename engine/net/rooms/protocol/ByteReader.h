#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Engine::Rooms {

// Reads little-endian fields from a received message without copying. Every read checks the
// bytes left first; a read past the end fails, leaves the value untouched and marks the reader
// short, so a decoder can read a whole layout and test once at the end. Texts and blocks are
// views into the message and live as long as it does.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool U8(std::uint8_t& value);
    bool U16(std::uint16_t& value);
    bool U32(std::uint32_t& value);
    bool I32(std::int32_t& value);
    bool Text(std::string_view& text);                // one-byte length, then the bytes
    bool Block(std::span<const std::uint8_t>& block); // two-byte length, then the bytes

    std::size_t left() const { return bytes_.size() - position_; }
    bool isShort() const { return short_; }

private:
    bool Take(std::size_t count, const std::uint8_t*& at);

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    bool short_ = false;
};

} // namespace Engine::Rooms
