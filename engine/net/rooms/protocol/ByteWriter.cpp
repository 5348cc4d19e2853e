/*
 * Appends numbers lowest byte first, the order ByteReader expects, and puts each length before its
 * bytes.
 */
#include "engine/net/rooms/protocol/ByteWriter.h"

namespace Engine::Rooms {

void ByteWriter::U16(std::uint16_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
}

void ByteWriter::U32(std::uint32_t value) {
    // 0x12345678 goes out as 78 56 34 12.
    for (int shift = 0; shift < 32; shift += 8) {
        bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void ByteWriter::Text(std::string_view text) {
    // The cast keeps the low 8 bits, so 255 bytes is the longest text.
    U8(static_cast<std::uint8_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void ByteWriter::Block(std::span<const std::uint8_t> block) {
    U16(static_cast<std::uint16_t>(block.size()));
    bytes_.insert(bytes_.end(), block.begin(), block.end());
}

} // namespace Engine::Rooms
