/*
 * Derives public ids from player ids with a keyed hash, and loads or creates the secret that keys
 * it. LoadOrCreateSecret yields the text the constructor takes; Of and Fingerprint then both go
 * through Hash. Another secret changes every id, so ids stored elsewhere have to be computed
 * again, which comparing fingerprints reveals.
 */
#include "tools/gameserver/PublicIds.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Tools::GameServer {
namespace {

constexpr size_t leastSecretBytes = 16;
constexpr size_t hashDigits = 32;
constexpr const char* prefix = "p-";

// Two digits per byte, high half first: 63 gives "3f".
std::string Hex(const unsigned char* bytes, size_t count) {
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

std::string Trimmed(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.pop_back();
    }
    return text;
}

} // namespace

PublicIds::PublicIds(std::string secret) : secret_(std::move(secret)) {
    if (secret_.size() < leastSecretBytes) {
        throw std::runtime_error("the public id secret holds fewer than 16 bytes");
    }
}

std::string PublicIds::Hash(const std::string& text) const {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), secret_.data(), static_cast<int>(secret_.size()),
              reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length)) {
        throw std::runtime_error("the keyed hash failed");
    }
    // Keeps the first 16 of the digest's 32 bytes, which make the 32 digits IsPublicId expects.
    return Hex(digest, std::min<size_t>(length, hashDigits / 2));
}

// The "player:" in front keeps these inputs apart from the one Fingerprint hashes, so no player id
// can yield the fingerprint's digits.
std::string PublicIds::Of(const std::string& playerId) const {
    return prefix + Hash("player:" + playerId);
}

std::string PublicIds::Fingerprint() const {
    return Hash("fingerprint");
}

bool PublicIds::IsPublicId(const std::string& id) {
    // 34 characters in all. Capital digits are refused, as Hex writes small ones only. The 2 here
    // and below is the length of prefix and must change with it.
    return id.size() == 2 + hashDigits && id.starts_with(prefix) &&
           std::all_of(id.begin() + 2, id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string PublicIds::LoadOrCreateSecret(const std::filesystem::path& file) {
    const std::string name = file.string();
    // O_EXCL makes creation fail with EEXIST when the file is there, so an existing secret is
    // never overwritten; that case goes on to the reading below.
    int made = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made >= 0) {
        unsigned char bytes[32];
        std::string text;
        if (RAND_bytes(bytes, sizeof bytes) == 1) {
            text = Hex(bytes, sizeof bytes) + "\n";
        }
        const bool written = !text.empty() && ::write(made, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::close(made);
        // A short write counts as a failure too. The file is removed, or the next start would find
        // it and take a partial secret for the real one.
        if (!written) {
            ::unlink(name.c_str());
            throw std::runtime_error("cannot make the public id secret " + name);
        }
    } else if (errno != EEXIST) {
        throw std::runtime_error("cannot make the public id secret " + name + ": " + std::strerror(errno));
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        throw std::runtime_error("the public id secret " + name + " is not a file");
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    // Drops the newline written at creation. The 64 digits are used as text, not turned back into
    // 32 bytes.
    std::string secret = Trimmed(content.str());
    if (!in || secret.size() < leastSecretBytes) {
        throw std::runtime_error("the public id secret " + name + " holds fewer than 16 bytes");
    }
    return secret;
}

} // namespace Tools::GameServer
