#pragma once

#include <string>

namespace Common::Waterfall {

// The key of encrypted waterfall configurations. No build carries it: the deployment provides it
// as the environment variable WATERFALL_DECRYPT_KEY or, failing that, as the file "waterfall.key"
// in the persistent data folder (white space around it is ignored).
class WaterfallDecryptionKey {
public:
    static constexpr const char* environmentVariable = "WATERFALL_DECRYPT_KEY";
    static constexpr const char* fileName = "waterfall.key";

    // The key; empty when the deployment gives none.
    static std::string Read();
};

} // namespace Common::Waterfall
