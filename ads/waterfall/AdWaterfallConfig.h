#pragma once

#include "ads/waterfall/AdWaterfallSettings.h"
#include "core/model/Settings.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Common::Waterfall {

// Reads the waterfall's configuration from the game's settings: the waterfall keys themselves,
// or the one setting "waterfall.serialized.config" holding them as a JSON object, in clear or as
// Base64 of a 16-byte initialisation vector followed by AES-256-CBC cipher text (PKCS7 padding).
// The 32-character decryption key comes from the deployment (WaterfallDecryptionKey); without it
// an encrypted configuration is refused with a warning. Neither the configuration nor the key is
// ever logged.
class AdWaterfallConfig {
public:
    static constexpr size_t IV_SIZE = 16;

    // `modelSettings` must outlive the configuration.
    AdWaterfallConfig(const Common::Model::Settings& modelSettings, AdWaterfallSettings::Definitions steps);

    // Applies the game's configuration over the waterfall's defaults; a configuration that cannot
    // be decrypted or read leaves the defaults, with an error.
    void Deserialize();
    void Execute() { waterfallSettings_.Execute(); }
    bool IsVerbose() const { return waterfallSettings_.IsVerbose(); }
    bool IsRewardedWithInterstitial() const { return waterfallSettings_.IsRewardedWithInterstitial(); }

    // The UTF-8 plain text; throws std::runtime_error when the key is not 32 characters long, the
    // vector is not 16 bytes long or the cipher text or its padding is corrupt.
    static std::string Decrypt(const std::vector<unsigned char>& ivBytes,
                               const std::vector<unsigned char>& cipherBytes);

    const AdWaterfallSettings& waterfallSettings() const { return waterfallSettings_; }

private:
    static std::string Decrypt(const std::string& key, const std::vector<unsigned char>& ivBytes,
                               const std::vector<unsigned char>& cipherBytes);

    AdWaterfallSettings waterfallSettings_;
    const Common::Model::Settings& modelSettings;
};

} // namespace Common::Waterfall
