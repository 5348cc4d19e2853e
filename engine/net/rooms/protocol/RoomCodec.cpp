/*
 * Turns room messages into bytes and back, with one shared Layout per message type driving both
 * directions. Encoding visits the variant, writes the kind byte and runs Layout on a Writer;
 * decoding checks the size, matches the kind byte against the variant's alternatives and runs the
 * same Layout on a Reader. Layout does not stop at a bad field: Writer and Reader remember the
 * failure, so a result counts only once Finish or Problem has been asked.
 */
#include "engine/net/rooms/protocol/RoomCodec.h"

#include "engine/net/rooms/protocol/ByteReader.h"
#include "engine/net/rooms/protocol/ByteWriter.h"

#include <algorithm>
#include <type_traits>

namespace Engine::Rooms {

namespace {

constexpr std::uint8_t openFlag = 1;
constexpr std::uint8_t visibleFlag = 2;

// The worst case of each list-carrying message fits in one message, so a server that relays only
// what it accepted never builds one it cannot send.
constexpr std::size_t propertiesBytes = 1 + maxProperties * (1 + maxTextBytes + 4);
constexpr std::size_t lobbyBytes = 1 + maxLobbyEntries * (1 + maxLobbyEntryBytes);
constexpr std::size_t playersBytes = 1 + maxRoomPlayers * (4 + 1 + maxTextBytes);
// RoomJoined: the 12 bytes are kind, created, roomId, actor, maxPlayers and flags (1 + 1 + 4 + 4 +
// 1 + 1). With 1105 for properties, 1553 for lobby entries and 1105 for players, the worst case is
// 3775 of 4096 bytes. A field added to its layout must be added here by hand.
static_assert(12 + propertiesBytes + lobbyBytes + playersBytes <= maxMessageBytes);
// CreateRoom: kind, maxPlayers, flags and two 32-bit times, so at most 11 + 1105 + 1553 = 2669
// bytes.
static_assert(1 + 1 + 1 + 8 + propertiesBytes + lobbyBytes <= maxMessageBytes);

// Writes fields and remembers whether every one kept within its limit.
class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    void U8(std::uint8_t value) { bytes_.U8(value); }
    void U32(std::uint32_t value) { bytes_.U32(value); }
    void I32(std::int32_t value) { bytes_.I32(value); }
    void Bool(bool value) { bytes_.U8(value ? 1 : 0); }
    void Flags(bool isOpen, bool isVisible) {
        bytes_.U8(static_cast<std::uint8_t>((isOpen ? openFlag : 0) | (isVisible ? visibleFlag : 0)));
    }
    // An over-long text clears ok_ and is then clipped, so the rest of the layout can run on
    // bounded data. The clipped bytes never count as a success, because Finish then returns false.
    void Text(std::string_view text, std::size_t limit = maxTextBytes) {
        Limit(text.size(), limit);
        bytes_.Text(text.substr(0, limit));
    }
    void Payload(std::span<const std::uint8_t> payload) {
        Limit(payload.size(), maxEventPayloadBytes);
        bytes_.Block(payload.first(std::min(payload.size(), maxEventPayloadBytes)));
    }
    // A list's count, then each entry.
    template <class T, class F> void List(const std::vector<T>& list, std::size_t limit, F&& write) {
        Limit(list.size(), limit);
        // The count matches the entries that follow: 17 entries against a limit of 16 give a count
        // of 16 and a failed Writer. Clamping before the cast keeps a size of 256 from wrapping to
        // 0.
        bytes_.U8(static_cast<std::uint8_t>(std::min(list.size(), limit)));
        for (std::size_t i = 0; i < list.size() && i < limit; ++i) {
            write(list[i]);
        }
    }
    void Error(RoomError error) {
        auto raw = static_cast<std::uint8_t>(error);
        // Reader::Error refuses the same range. A new RoomError needs lastRoomError raised with
        // it, or it will not encode.
        Require(raw >= 1 && raw <= lastRoomError);
        bytes_.U8(raw);
    }
    void Limit(std::size_t size, std::size_t limit) { Require(size <= limit); }
    void Require(bool condition) { ok_ = ok_ && condition; }

    // Fields within their own limits could still add up to too much, so the total is checked as
    // well. An Event with the largest payload, 4088 bytes after an 8-byte header, just fits.
    bool Finish() const { return ok_ && bytes_.bytes().size() <= maxMessageBytes; }

private:
    ByteWriter bytes_;
    bool ok_ = true;
};

// Reads fields; a value out of its range marks the message malformed, a read past the end short.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    void U8(std::uint8_t& value) { bytes_.U8(value); }
    void U32(std::uint32_t& value) { bytes_.U32(value); }
    void I32(std::int32_t& value) { bytes_.I32(value); }
    void Bool(bool& value) {
        std::uint8_t raw = 0;
        if (bytes_.U8(raw)) {
            // A 2 taken as true would encode back as 1 and break the byte-for-byte round trip.
            Require(raw <= 1);
            value = raw == 1;
        }
    }
    void Flags(bool& isOpen, bool& isVisible) {
        std::uint8_t raw = 0;
        if (bytes_.U8(raw)) {
            // Unknown bits are refused, not ignored, since re-encoding would lose them: 3 means
            // open and visible, 4 is malformed.
            Require((raw & ~(openFlag | visibleFlag)) == 0);
            isOpen = (raw & openFlag) != 0;
            isVisible = (raw & visibleFlag) != 0;
        }
    }
    void Text(std::string_view& text, std::size_t limit = maxTextBytes) {
        if (bytes_.Text(text)) {
            Require(text.size() <= limit);
        }
    }
    void Payload(std::span<const std::uint8_t>& payload) {
        if (bytes_.Block(payload)) {
            Require(payload.size() <= maxEventPayloadBytes);
        }
    }
    void Count(std::uint8_t& count, std::size_t limit) {
        if (bytes_.U8(count)) {
            Require(count <= limit);
        }
    }
    template <class T, class F> void List(std::vector<T>& list, std::size_t limit, F&& read) {
        std::uint8_t count = 0;
        Count(count, limit);
        // A count over the limit has already made good() false, so no entry is created for it. The
        // same test ends the loop at the first bad or short entry: a count of 16 with bytes for
        // two entries stops at the third.
        for (std::uint8_t i = 0; i < count && good(); ++i) {
            read(list.emplace_back());
        }
    }
    void Error(RoomError& error) {
        std::uint8_t raw = 0;
        if (bytes_.U8(raw)) {
            Require(raw >= 1 && raw <= lastRoomError);
            error = static_cast<RoomError>(raw);
        }
    }
    void Require(bool condition) { malformed_ = malformed_ || !condition; }
    bool good() const { return !malformed_ && !bytes_.isShort(); }

    // Whether the whole message was read, and why not.
    std::optional<DropReason> Problem() const {
        // A broken rule wins over missing bytes, so a message with both is Malformed. Left-over
        // bytes are looked at last, as they mean something only when every field could be read.
        if (malformed_) {
            return DropReason::Malformed;
        }
        if (bytes_.isShort()) {
            return DropReason::Short;
        }
        if (bytes_.left() != 0) {
            return DropReason::Malformed;
        }
        return std::nullopt;
    }

private:
    ByteReader bytes_;
    bool malformed_ = false;
};

// One layout per message, written once for encoding and decoding alike: `Field` is a Writer or a
// Reader and `M` the message, const when writing.
template <class Field, class P> void Property(Field& f, P& property) {
    f.Text(property.key);
    f.I32(property.value);
}

template <class Field, class L> void Properties(Field& f, L& list) {
    f.List(list, maxProperties, [&](auto& property) { Property(f, property); });
}

template <class Field, class L> void Lobby(Field& f, L& list) {
    f.List(list, maxLobbyEntries, [&](auto& entry) { f.Text(entry, maxLobbyEntryBytes); });
}

template <class Field, class P> void Player(Field& f, P& player) {
    f.U32(player.actor);
    f.Text(player.nickname);
}

template <class Field, class M> void Layout(Field& f, M& m) {
    using T = std::remove_const_t<M>;
    if constexpr (std::is_same_v<T, Hello>) {
        // Any protocol number passes here; it is not compared with protocolVersion.
        f.U8(m.protocol);
        f.Text(m.appVersion);
        f.Text(m.nickname);
    } else if constexpr (std::is_same_v<T, SetNickname>) {
        f.Text(m.nickname);
    } else if constexpr (std::is_same_v<T, JoinRandomRoom>) {
        f.U8(m.expectedMaxPlayers);
        // Has to follow U8: a Reader fills the field there, and an earlier check would test only
        // the default value.
        f.Require(m.expectedMaxPlayers <= maxRoomPlayers);
        Properties(f, m.filter);
    } else if constexpr (std::is_same_v<T, CreateRoom>) {
        f.U8(m.maxPlayers);
        f.Require(m.maxPlayers <= maxRoomPlayers);
        f.Flags(m.isOpen, m.isVisible);
        f.U32(m.emptyRoomTtlMs);
        f.U32(m.playerTtlMs);
        Properties(f, m.properties);
        Lobby(f, m.lobbyProperties);
    } else if constexpr (std::is_same_v<T, SetRoomFlags>) {
        f.Flags(m.isOpen, m.isVisible);
    } else if constexpr (std::is_same_v<T, RaiseEvent>) {
        f.U8(m.code);
        f.Payload(m.payload);
    } else if constexpr (std::is_same_v<T, Welcome>) {
        f.U32(m.clientId);
    } else if constexpr (std::is_same_v<T, JoinFailed> || std::is_same_v<T, CreateFailed>) {
        f.Error(m.error);
    } else if constexpr (std::is_same_v<T, RoomJoined>) {
        f.Bool(m.created);
        f.U32(m.roomId);
        f.U32(m.actor);
        f.U8(m.maxPlayers);
        f.Require(m.maxPlayers <= maxRoomPlayers);
        f.Flags(m.isOpen, m.isVisible);
        Properties(f, m.properties);
        Lobby(f, m.lobbyProperties);
        f.List(m.players, maxRoomPlayers, [&](auto& player) { Player(f, player); });
    } else if constexpr (std::is_same_v<T, PlayerEntered>) {
        Player(f, m.player);
    } else if constexpr (std::is_same_v<T, PlayerLeft>) {
        f.U32(m.actor);
    } else if constexpr (std::is_same_v<T, Event>) {
        f.U32(m.sender);
        f.U8(m.code);
        f.Payload(m.payload);
    } else {
        // These two are a lone kind byte. Any other type that gets here stops the build, so a
        // message cannot join a variant and be encoded or decoded without a layout.
        static_assert(std::is_same_v<T, LeaveRoom> || std::is_same_v<T, LeftRoom>,
                      "a message without a layout");
    }
}

template <class Variant> bool EncodeAny(const Variant& message, std::vector<std::uint8_t>& bytes) {
    return std::visit(
        [&](const auto& m) {
            Writer writer(bytes);
            writer.U8(static_cast<std::uint8_t>(m.kind));
            Layout(writer, m);
            return writer.Finish();
        },
        message);
}

// Most messages are a few dozen bytes: one allocation holds them.
constexpr std::size_t usualMessageBytes = 64;

template <class Variant> std::optional<std::vector<std::uint8_t>> EncodeNew(const Variant& message) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(usualMessageBytes);
    if (!EncodeAny(message, bytes)) {
        return std::nullopt;
    }
    return bytes;
}

// Tries each alternative of the variant in turn for the message's kind.
template <class Variant, std::size_t I = 0>
Decoded<Variant> DecodeAny(MessageKind kind, std::span<const std::uint8_t> body) {
    // Past the last alternative, the kind is not one this side receives. DecodeClientMessage given
    // 64 (Welcome) compares all seven client kinds and ends here.
    if constexpr (I == std::variant_size_v<Variant>) {
        return {std::nullopt, DropReason::UnknownKind};
    } else {
        using M = std::variant_alternative_t<I, Variant>;
        if (kind != M::kind) {
            return DecodeAny<Variant, I + 1>(kind, body);
        }
        Reader reader(body);
        M message;
        Layout(reader, message);
        if (auto problem = reader.Problem()) {
            return {std::nullopt, *problem};
        }
        return {Variant(std::move(message)), DropReason::Malformed};
    }
}

template <class Variant> Decoded<Variant> DecodeMessage(std::span<const std::uint8_t> bytes) {
    // Must come before bytes[0] is read. One byte is enough for LeaveRoom, whose body is then an
    // empty span.
    if (bytes.empty()) {
        return {std::nullopt, DropReason::Short};
    }
    if (bytes.size() > maxMessageBytes) {
        return {std::nullopt, DropReason::Oversized};
    }
    return DecodeAny<Variant>(static_cast<MessageKind>(bytes[0]), bytes.subspan(1));
}

} // namespace

Decoded<ClientMessage> DecodeClientMessage(std::span<const std::uint8_t> bytes) {
    return DecodeMessage<ClientMessage>(bytes);
}

Decoded<ServerMessage> DecodeServerMessage(std::span<const std::uint8_t> bytes) {
    return DecodeMessage<ServerMessage>(bytes);
}

std::optional<std::vector<std::uint8_t>> Encode(const ClientMessage& message) {
    return EncodeNew(message);
}

std::optional<std::vector<std::uint8_t>> Encode(const ServerMessage& message) {
    return EncodeNew(message);
}

// The message's views must not point into `bytes`, which is overwritten while they are being read;
// a message decoded from a buffer needs another one to be encoded into.
bool EncodeInto(const ClientMessage& message, std::vector<std::uint8_t>& bytes) {
    return EncodeAny(message, bytes);
}

bool EncodeInto(const ServerMessage& message, std::vector<std::uint8_t>& bytes) {
    return EncodeAny(message, bytes);
}

} // namespace Engine::Rooms
