#pragma once

#include "tools/gameserver/FormDecoding.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Tools::GameServer {

// The named values of one request: its query parameters, then its form fields. A name is looked
// up in the query first, then in the form; of repeated names the first counts. The getters check
// presence, size and form and throw BadRequest with a short reason naming the field.
class RequestFields {
public:
    RequestFields(Pairs query, Pairs form, std::string remoteAddress = {});

    const std::string* Find(std::string_view name) const;
    // A text of at most `maxBytes` bytes of UTF-8; absent is an error.
    std::string Text(std::string_view name, size_t maxBytes) const;
    // As Text, with `fallback` when absent.
    std::string OptionalText(std::string_view name, size_t maxBytes, std::string fallback = {}) const;
    // An identifier: 1 to `maxBytes` bytes of UTF-8 without control characters.
    std::string Id(std::string_view name, size_t maxBytes) const;
    // A decimal whole number, optionally signed, from `least` to `most`.
    int64_t Integer(std::string_view name, int64_t least, int64_t most) const;

    // The address the request came from.
    const std::string& remoteAddress() const { return remoteAddress_; }

private:
    Pairs query_;
    Pairs form_;
    std::string remoteAddress_;
};

// Who a request is about: every table is keyed by the game name and the player id. The player
// id is the device id the game sends; the protocol has no login, so it is taken as given.
struct PlayerKey {
    std::string gamename;
    std::string playerId;
};
PlayerKey PlayerOf(const RequestFields& fields, std::string_view idField = "playerId");
std::string GameOf(const RequestFields& fields);

} // namespace Tools::GameServer
