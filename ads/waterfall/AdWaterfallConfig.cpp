/*
 * Fetches the waterfall configuration from the game's settings and lays it over the defaults.
 * Deserialize picks one of three routes: separate settings keys, a JSON object in clear, or an
 * encrypted Base64 text that is decrypted before parsing. Failures end in a log entry instead of
 * an exception, and the settings held so far stay in force. Execute has to follow Deserialize for
 * the values to reach the waterfall. The helpers keep key and configuration text out of the log.
 */
#include "ads/waterfall/AdWaterfallConfig.h"

#include "ads/waterfall/AdWaterfallOrdersModule.h"
#include "ads/waterfall/WaterfallDecryptionKey.h"
#include "engine/crypto/Crypto.h"
#include "engine/log/Log.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Common::Waterfall {

using Common::Utils::Json;

namespace {

// Standard Base64 (white space ignored, padding required).
std::vector<unsigned char> DecodeBase64(const std::string& text) {
    std::optional<std::vector<uint8_t>> bytes = Engine::Crypto::DecodeBase64(text);
    if (!bytes) {
        throw std::runtime_error("The configuration is not valid Base64.");
    }
    return std::move(*bytes);
}

// A parse error's message without the configuration text it quotes.
std::string WithoutQuotedText(const std::string& message) {
    // When the marker is absent, find returns npos and substr keeps the whole message.
    return message.substr(0, message.find("; last read:"));
}

// A copy of a secret, wiped when it goes.
struct WipedText {
    std::string text;
    // Being a destructor, this also runs on an early return and when an exception leaves the
    // scope.
    ~WipedText() { Engine::Crypto::Wipe(text.data(), text.size()); }
};

// Gives the log the length alone, such as "(120 bytes, not shown)".
std::string NotShown(const std::string& text) {
    return std::string("(").append(std::to_string(text.size())).append(" bytes, not shown)");
}

} // namespace

AdWaterfallConfig::AdWaterfallConfig(const Common::Model::Settings& modelSettings,
                                     AdWaterfallSettings::Definitions steps)
    : waterfallSettings_(std::move(steps)), modelSettings(modelSettings) {}

void AdWaterfallConfig::Deserialize() {
    const std::string received =
        modelSettings.GetString(Common::Managers::AdWaterfallOrdersModule::SERIALIZED_CONFIG_KEY, "");
    // Without a serialized configuration the separate waterfall keys in the same settings are
    // used.
    if (received.empty()) {
        waterfallSettings_.ReadSettingsFrom(modelSettings);
        return;
    }
    std::string toParse = received;
    // An opening brace is not in the Base64 alphabet, so the first character tells clear JSON from
    // encrypted text.
    if (received.front() != '{') {
        const WipedText key{WaterfallDecryptionKey::Read()};
        if (key.text.empty()) {
            Engine::Log::Warning(
                std::string("The waterfall configuration is encrypted, but this deployment has "
                            "no decryption key (the environment variable ") +
                WaterfallDecryptionKey::environmentVariable + " or the file " +
                WaterfallDecryptionKey::fileName +
                " in the data folder); it is refused and the waterfall keeps its defaults.");
            return;
        }
        try {
            const std::vector<unsigned char> bytes = DecodeBase64(received);
            // Checked before the split below, which would otherwise step past the end of the
            // bytes. A text of 48 bytes yields 16 bytes of vector and 32 of cipher text.
            if (bytes.size() < IV_SIZE) {
                throw std::runtime_error("The configuration is shorter than its initialisation vector.");
            }
            toParse = Decrypt(key.text, std::vector<unsigned char>(bytes.begin(), bytes.begin() + IV_SIZE),
                              std::vector<unsigned char>(bytes.begin() + IV_SIZE, bytes.end()));
        } catch (const std::exception& error) {
            // The error is only logged, and toParse still holds the received text. Valid Base64 is
            // not a JSON object, so the checks below reject it and the settings stay as they were.
            Engine::Log::Error(std::string("Waterfall decryption exception: ") + error.what());
        }
    }
    if (toParse.empty()) {
        return;
    }
    Json parsed;
    try {
        parsed = Json::parse(toParse);
    } catch (const Json::exception& error) {
        Engine::Log::Error("Waterfall deserialization exception: " + WithoutQuotedText(error.what()));
        // Null stands for a failed parse, so syntax errors and rejected content share the final
        // error below. It is tested first, which keeps ReadSettingsFrom from being called on it.
        parsed = nullptr;
    }
    if (parsed.is_null() || !waterfallSettings_.ReadSettingsFrom(parsed)) {
        Engine::Log::Error("Server sent invalid waterfall config! " + NotShown(received));
    }
}

// Reads the deployment's key afresh for each call and wipes this copy on return, also when the
// decryption throws.
std::string AdWaterfallConfig::Decrypt(const std::vector<unsigned char>& ivBytes,
                                       const std::vector<unsigned char>& cipherBytes) {
    const WipedText key{WaterfallDecryptionKey::Read()};
    return Decrypt(key.text, ivBytes, cipherBytes);
}

std::string AdWaterfallConfig::Decrypt(const std::string& key, const std::vector<unsigned char>& ivBytes,
                                       const std::vector<unsigned char>& cipherBytes) {
    // AES-256 takes a key of 256 bits, which is 32 single-byte characters.
    if (key.size() != 32) {
        throw std::runtime_error(
            "The waterfall decryption key of this deployment is not 32 characters long.");
    }
    if (ivBytes.size() != IV_SIZE) {
        throw std::runtime_error("The initialisation vector is not 16 bytes long.");
    }
    std::optional<std::string> plain = Engine::Crypto::DecryptAes256Cbc(key, ivBytes, cipherBytes);
    if (!plain) {
        throw std::runtime_error("The cipher text or its padding is invalid.");
    }
    return std::move(*plain);
}

} // namespace Common::Waterfall
