// libFuzzer target for the room protocol's decoders, which read every datagram the room server and
// the game's room client receive: no input may crash them, and whatever decodes must encode back
// to the very same bytes (so nothing is read past, skipped or misread).
#include "engine/net/rooms/protocol/RoomCodec.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace {

template <class Decoded> void CheckRoundTrip(const Decoded& decoded, std::span<const std::uint8_t> bytes) {
    if (!decoded) {
        return;
    }
    auto encoded = Engine::Rooms::Encode(*decoded.message);
    if (!encoded || encoded->size() != bytes.size() ||
        !std::equal(encoded->begin(), encoded->end(), bytes.begin())) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const std::uint8_t> bytes(data, size);
    CheckRoundTrip(Engine::Rooms::DecodeClientMessage(bytes), bytes);
    CheckRoundTrip(Engine::Rooms::DecodeServerMessage(bytes), bytes);
    return 0;
}
