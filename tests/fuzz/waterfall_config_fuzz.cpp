// libFuzzer target for the ad waterfall's server configuration ("waterfall.serialized.config"):
// in clear, encrypted with this target's key (the fuzzer writing the plain text) or as any text
// (Base64 and decryption of whatever comes), a configuration is applied or refused with its log
// lines, never with a crash or an escaping exception, and every list it builds holds steps. Its
// seed corpus (corpus/waterfall_config_fuzz, made by make_waterfall_corpus.py) holds real
// configurations in the three forms, encrypted ones under the same key.
#include "ads/waterfall/AdWaterfall.h"
#include "ads/waterfall/AdWaterfallConfig.h"
#include "ads/waterfall/AdWaterfallOrdersModule.h"
#include "ads/waterfall/WaterfallDecryptionKey.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "tests/ads/waterfall/WaterfallCipher.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace Common::Waterfall;

// The key of this target only, no deployment's: the seed corpus is encrypted with it.
const std::string& Key() {
    static const std::string key = [] {
        Engine::Log::SetTerminalOutput(false);
        const std::string fixed = "WaterfallFuzzKeyOfNoDeployment32";
        setenv(WaterfallDecryptionKey::environmentVariable, fixed.c_str(), 1);
        return fixed;
    }();
    return key;
}

void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& key = Key();
    if (size == 0) {
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string serialized;
    switch (data[0] % 3) {
    case 0:
        serialized = "{" + text;
        break;
    case 1:
        serialized = WaterfallTesting::Base64(WaterfallTesting::Encrypt(key, text));
        break;
    default:
        serialized = text;
    }

    // A runtime of its own each time: the waterfall keeps its lists for the run.
    Engine::RuntimeConfig config;
    config.clock = std::make_shared<Engine::ManualClock>();
    config.persistentPreferences = false;
    config.seed = 1;
    Engine::Runtime runtime(config);
    Common::Model::Settings model;
    model.SetString(Common::Managers::AdWaterfallOrdersModule::SERIALIZED_CONFIG_KEY, serialized);
    AdWaterfallConfig configuration(model, Common::Managers::AdWaterfallOrdersModule::GatherSteps());
    AdWaterfall& waterfall = AdWaterfall::get();
    waterfall.InitWithConfig(configuration);
    for (AdWaterfallType type : allAdWaterfallTypes) {
        for (const AdWaterfallStepList& list : waterfall.GetStepLists(type)) {
            for (const AdWaterfallStepInfo& step : list.steps) {
                Check(step.instance != nullptr);
            }
        }
    }
    return 0;
}
