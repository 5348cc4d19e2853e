#pragma once

#include <filesystem>
#include <string>

namespace Tools::GameServer {

// The id a ranking shows for a player instead of its player id, which is all that speaks for a
// player (the protocol has no login): "p-" and 32 hexadecimal digits of a keyed hash (HMAC-SHA-256)
// of the player id with the server's secret, so the same player always shows the same id and no
// one without the secret can tell the player id from it.
class PublicIds {
public:
    // At least 16 bytes of secret.
    explicit PublicIds(std::string secret);

    std::string Of(const std::string& playerId) const;
    // Whether `id` has the form of a public id.
    static bool IsPublicId(const std::string& id);
    // A text that changes with the secret and tells nothing of it.
    std::string Fingerprint() const;

    // The secret kept in `file`: made (32 random bytes as hexadecimal text, readable by the owner
    // only) when the file is missing; throws std::runtime_error when it cannot be read or made, or
    // holds less than 16 bytes.
    static std::string LoadOrCreateSecret(const std::filesystem::path& file);

private:
    std::string Hash(const std::string& text) const;

    std::string secret_;
};

} // namespace Tools::GameServer
