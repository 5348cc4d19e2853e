/*
 * Checks how settings from the server become the lists of ad steps: from single priorities, from
 * weighted order texts, from lists tied to impressions and from one serialized configuration,
 * clear or encrypted. A test fills the model, calls Configure and reads the shared waterfall back
 * as short texts through Lists. Encryption keys are random and made by the test, and reach the
 * tested code through a file or an environment variable. A configuration that cannot be used must
 * leave the defaults in place, and neither its content nor the key may appear in the log.
 */
#include "ads/waterfall/AdWaterfallConfig.h"

#include "ads/networks/IronSourceManager.h"
#include "ads/networks/LocalAdMediationService.h"
#include "ads/waterfall/AdWaterfall.h"
#include "ads/waterfall/AdWaterfallOrdersModule.h"
#include "ads/waterfall/WaterfallDecryptionKey.h"
#include "core/connection/ConnectionInfoManager.h"
#include "core/model/FolioFiles.h"
#include "tests/ads/waterfall/WaterfallCipher.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/services/support/ServicesRuntime.h"
#include "utilities/extensions/TextForm.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

using namespace Common::Waterfall;
using Common::Model::Settings;

namespace {

using Strings = std::vector<std::string>;
using WaterfallTesting::Base64;
using WaterfallTesting::Bytes;
using WaterfallTesting::Encrypt;
using WaterfallTesting::RandomBytes;
using WaterfallTesting::RandomKey;

// An ad mediation service whose interstitial is always ready and whose shows never fail.
class ReadyMediation : public Common::Managers::LocalAdMediationService {
public:
    // Ready at any time, so a test can show many interstitials in a row without waiting for one to
    // load.
    bool IsInterstitialReady() const override { return true; }
    void ShowInterstitial() override {}
};

// The lists of a kind with nothing configured, in the format of Lists: one list of two steps with
// weight 1.
const Strings oldModeDefaults = {"tapjoy-with-floor tapjoy-with-floor-1 (1)"};

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
public:
    // Keeps the pointer and not a copy, so the name must outlive the object. An existing value is
    // overwritten, and the destructor removes the variable without bringing that value back.
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() { unsetenv(name_); }
    // A copy would remove the variable when it is destroyed, while the first object still counts
    // on it.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
};

class AdWaterfallConfigTest : public ::testing::Test {
protected:
    // The deployment's key, in the data folder as a deployment would put it (with a line break).
    explicit AdWaterfallConfigTest(bool deploymentHasKey = true) {
        // A variable set in the shell that runs the tests could otherwise supply a key and change
        // the results.
        unsetenv(WaterfallDecryptionKey::environmentVariable);
        // The folder has to exist first, because an output stream does not create one and would
        // fail without a message.
        std::filesystem::create_directories(persistent);
        if (deploymentHasKey) {
            // The stream is a temporary, so the file is written and closed at the end of this
            // statement, before the runtime starts.
            std::ofstream(persistent / WaterfallDecryptionKey::fileName) << key << "\n";
        }
        runtime = std::make_unique<ServicesTesting::ServicesRuntime>(data.path(), persistent);
        CoreTesting::LoadManagers([&](Engine::GameObject* root) {
            CoreTesting::AddManager<Common::Managers::ConnectionInfoManager>(root)->gameName = "crystals";
            CoreTesting::AddManager<Common::Managers::IronSourceManager>(root)->SetMediationService(
                std::make_unique<ReadyMediation>());
        });
    }

    // May be called several times in one test. Each call replaces the lists of the one before,
    // which the loops over serialized texts rely on.
    void Configure() {
        AdWaterfallConfig config(model, Common::Managers::AdWaterfallOrdersModule::GatherSteps());
        AdWaterfall::get().InitWithConfig(config);
    }
    void Serialized(const std::string& text) {
        model.SetString(Common::Managers::AdWaterfallOrdersModule::SERIALIZED_CONFIG_KEY, text);
    }
    // Each list of the kind as its step ids and, in brackets, its weight.
    static Strings Lists(AdWaterfallType type) {
        Strings lists;
        // The waterfall is shared, so this shows the state left by the latest Configure. A list
        // with the single step ironsource and weight 2.5 becomes "ironsource (2.5)".
        for (const AdWaterfallStepList& list : AdWaterfall::get().GetStepLists(type)) {
            std::string text;
            for (const AdWaterfallStepInfo& step : list.steps) {
                text += step.stepId + " ";
            }
            lists.push_back(text + "(" + Common::Utils::TextForm(list.weight) + ")");
        }
        return lists;
    }
    // Looks through every line captured so far, so it belongs after the calls whose silence it
    // checks.
    void ExpectNotLogged(const std::string& text) const {
        for (const auto& line : log.lines()) {
            EXPECT_EQ(line.text.find(text), std::string::npos) << line.text;
        }
    }

    Testing::TempFolder data;
    // Depends on the folder above it, so the order of these two members matters.
    const std::filesystem::path persistent = data.path() / "persistent";
    const std::string key = RandomKey();
    std::unique_ptr<ServicesTesting::ServicesRuntime> runtime;
    // Members are built before the constructor's body runs, so this also captures what is logged
    // while the runtime and the managers start.
    Testing::LogCapture log;
    Settings model;
};

TEST_F(AdWaterfallConfigTest, WithoutServerValuesEveryKindGetsTheOldModeDefaults) {
    Configure();
    for (AdWaterfallType type : allAdWaterfallTypes) {
        EXPECT_EQ(Lists(type), oldModeDefaults) << ToString(type);
    }
    EXPECT_FALSE(AdWaterfall::get().verbose());
    EXPECT_FALSE(AdWaterfall::get().rewardedWithInterstitial);
}

TEST_F(AdWaterfallConfigTest, OldModeTakesTheStepsWithAPriorityInAscendingOrder) {
    model.SetString("waterfall.verbose", "true");
    model.SetInt("waterfall.banner.ironsource", 0);
    // A priority may also come as text: "3" counts as the number 3.
    model.SetString("waterfall.banner.tapjoy_floor_2", "3");
    // A negative priority takes the step out, although it is among the defaults.
    model.SetInt("waterfall.banner.tapjoy_with_floor", -1);
    model.SetInt("waterfall.interstitial.tapjoy_floor_1", 7);
    Configure();
    // ironsource was given 0 and floor 1 has 0 by default, so they tie and stay in the order in
    // which the definitions are gathered; floor 2 follows with 3.
    EXPECT_EQ(Lists(AdWaterfallType::BANNER),
              Strings{"ironsource tapjoy-with-floor-1 tapjoy-with-floor-2 (1)"});
    // Floor 1 has moved from its default to 7, but the other default step still has 0, so the
    // order looks unchanged. The next check reads the 7 itself.
    EXPECT_EQ(Lists(AdWaterfallType::INTERSTITIAL), Strings{"tapjoy-with-floor tapjoy-with-floor-1 (1)"});
    EXPECT_EQ(AdWaterfall::get().GetStepLists(AdWaterfallType::INTERSTITIAL)[0].steps[1].order, 7);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info,
                             "Enabled old waterfall type: BANNER steps: ironsource [0 ],"
                             "tapjoy-with-floor-1 [0 ],tapjoy-with-floor-2 [3 ],"));
    EXPECT_TRUE(AdWaterfall::get().verbose());
}

TEST_F(AdWaterfallConfigTest, NewModeBuildsWeightedListsFromOrderTexts) {
    model.SetString("waterfall.uses.new", "true");
    model.SetString("waterfall.verbose", "1");
    // Commas, line breaks and repeated blanks all separate names and leave no empty steps between
    // them. The three names get the orders 0, 1 and 2 from their positions.
    model.SetString("waterfall.interstitial.config1.order",
                    "ironsource,\r\n\r\ntapjoy_floor_1  tapjoy_floor_3");
    // A tab separates as well. The unknown heyzap is left out, so this list keeps one step, with
    // the weight 3 set below; the first list has no weight and gets 1.
    model.SetString("waterfall.interstitial.config2.order", "heyzap\ttapjoy_with_floor");
    model.SetFloat("waterfall.interstitial.config2.weight", 3);
    Configure();
    EXPECT_EQ(Lists(AdWaterfallType::INTERSTITIAL),
              (Strings{"ironsource tapjoy-with-floor-1 tapjoy-with-floor-3 (1)", "tapjoy-with-floor (3)"}));
    const auto& steps = AdWaterfall::get().GetStepLists(AdWaterfallType::INTERSTITIAL)[0].steps;
    EXPECT_EQ((std::vector<int>{steps[0].order, steps[1].order, steps[2].order}),
              (std::vector<int>{0, 1, 2}));
    // The default order text of the first list names a network this build does not have.
    EXPECT_EQ(Lists(AdWaterfallType::REWARDED), Strings{"tapjoy-without-floor (1)"});
    EXPECT_TRUE(log.Contains(
        Engine::LogLevel::Warning,
        "Couldn't find some steps (defined serverside), waterfall type: REWARDED steps: heyzap, . "
        "This could mean GD thinks he can use Ad Network that is not included in the build!"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info,
                             "Enabled new waterfall type: INTERSTITIAL steps: "
                             "ironsource, tapjoy-with-floor-1, tapjoy-with-floor-3, "));
}

TEST_F(AdWaterfallConfigTest, ImpressionListsAreQueuedInKeyTextOrder) {
    model.SetString("waterfall.uses.new", "true");
    model.SetString("waterfall.interstitial.config1.order", "ironsource");
    // The keys are queued as text, where "10" comes before "2". The list for 2 therefore waits
    // behind the one for 10 and takes effect only with the eleventh ad.
    model.SetString("waterfall.interstitial.impression.2", "ironsource tapjoy_floor_2");
    model.SetString("waterfall.interstitial.impression.10", "ironsource tapjoy_floor_1");
    model.SetString("waterfall.interstitial.impression.x", "ironsource");
    Configure();
    // A key that is not a number is reported and left out, and the other two still take effect.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Couldn't parse impression value: x"));
    Strings listAfter;
    for (int watched = 1; watched <= 11; ++watched) {
        AdWaterfall::get().ShowInterstitialAd("menu");
        runtime->test.Frame(5.1);
        // The count is static and has to start from zero here. Checking it in each round makes
        // sure that the index below really stands for a number of watched ads.
        ASSERT_EQ(AdWaterfall::adsWatched(), watched);
        listAfter.push_back(Lists(AdWaterfallType::INTERSTITIAL).at(0));
    }
    // Index 8 is the state after nine ads, still the configured list. The tenth ad brings the list
    // for 10, the eleventh the list for 2.
    EXPECT_EQ(listAfter[8], "ironsource (1)");
    EXPECT_EQ(listAfter[9], "ironsource tapjoy-with-floor-1 (1)");
    EXPECT_EQ(listAfter[10], "ironsource tapjoy-with-floor-2 (1)");
}

TEST_F(AdWaterfallConfigTest, ASerializedConfigurationInClearOrEncryptedReplacesTheGameSettings) {
    const std::string json = R"({"waterfall.uses.new": true, "common.ad.rewarded.with.interstitial": 1,
        "waterfall.banner.config1.order": "ironsource", "waterfall.banner.config1.weight": 2.5,
        "marker": "Kq3vPlainWaterfallMarker"})";
    // The same settings twice, first as clear JSON and then encrypted and in Base64, with the same
    // results expected.
    for (const std::string& serialized : {json, Base64(Encrypt(key, json))}) {
        // One character is enough to tell the rounds apart: clear JSON starts with a brace, which
        // Base64 does not contain. The whole text stays out of the test's own messages.
        SCOPED_TRACE(serialized.substr(0, 1));
        Serialized(serialized);
        Configure();
        EXPECT_EQ(Lists(AdWaterfallType::BANNER), Strings{"ironsource (2.5)"});
        EXPECT_EQ(Lists(AdWaterfallType::INTERSTITIAL), Strings{"tapjoy-without-floor (1)"});
        // The setting is the number 1 in the JSON and is taken as true.
        EXPECT_TRUE(AdWaterfall::get().rewardedWithInterstitial);
        ExpectNotLogged(serialized);
    }
    ExpectNotLogged("Kq3vPlainWaterfallMarker");
    ExpectNotLogged(key);
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());
}

TEST_F(AdWaterfallConfigTest, ACorruptSerializedConfigurationIsRefusedWithoutShowingIt) {
    struct Case {
        std::string name;
        std::string serialized;
        // Only the beginning of the first error, because the rest of the message can vary. With a
        // wrong key the failure may come while decrypting or only while parsing, so that case
        // expects no more than the word both messages begin with.
        std::string firstError;
    };
    Bytes cut = Encrypt(key, R"({"waterfall.uses.new": true, "marker": "Kq3vCutMarker"})");
    // One byte is dropped before the Base64 step, so the text still decodes but the cipher text is
    // too short.
    cut.pop_back();
    const std::vector<Case> cases = {
        {"shorter than the vector", Base64(RandomBytes(10)), "Waterfall decryption exception: "},
        {"cipher text cut", Base64(cut), "Waterfall decryption exception: "},
        {"encrypted with another key", Base64(Encrypt(RandomKey(), R"({"marker": "Kq3vOtherKeyMarker"})")),
         "Waterfall "},
        {"encrypted text not JSON", Base64(Encrypt(key, "Kq3vNotJsonMarker")),
         "Waterfall deserialization exception: "},
        {"JSON array", R"(["Kq3vArrayMarker"])", "Waterfall decryption exception: "},
        {"broken JSON", R"({"waterfall.uses.new": "Kq3vBrokenMarker)",
         "Waterfall deserialization exception: "},
        {"unconvertible value", R"({"waterfall.uses.new": "Kq3vValueMarker"})",
         "Couldn't convert a value of the waterfall config to the kind of its key!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A capture for each case, so that the first and last errors belong to it alone. The
        // fixture's capture goes on listening and is read after the loop.
        Testing::LogCapture caseLog;
        Serialized(c.serialized);
        Configure();
        for (AdWaterfallType type : allAdWaterfallTypes) {
            // None of the cases may leave a part of its settings behind; even the one with valid
            // JSON and a single bad value falls back completely.
            EXPECT_EQ(Lists(type), oldModeDefaults);
        }
        const Strings errors = caseLog.Texts(Engine::LogLevel::Error);
        ASSERT_FALSE(errors.empty());
        // rfind with position 0 can match only at the start, so a result of 0 means that the error
        // begins with the expected text.
        EXPECT_EQ(errors.front().rfind(c.firstError, 0), 0u) << errors.front();
        // The last error gives just the size of the text as it was sent, so the Base64 length for
        // the encrypted cases.
        EXPECT_EQ(errors.back(), "Server sent invalid waterfall config! (" +
                                     std::to_string(c.serialized.size()) + " bytes, not shown)");
        for (const auto& line : caseLog.lines()) {
            // All the markers begin with these four characters, so one search covers every case
            // that has a marker. The next check covers the text as it was sent.
            EXPECT_EQ(line.text.find("Kq3v"), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find(c.serialized), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
        }
    }
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                             "Tried to parse invalid JSON: main element isn't Dictionary<string,object>!"));
}

TEST_F(AdWaterfallConfigTest, TheStepDefinitionsAreGatheredInTheirFixedOrder) {
    const auto steps = Common::Managers::AdWaterfallOrdersModule::GatherSteps();
    Strings ids;
    for (const auto& step : steps) {
        ids.push_back(step->GetStepSettingsIdentifier());
    }
    // These are the names used in settings keys and order texts, with underscores. The lists show
    // step ids, where tapjoy_floor_1 appears as tapjoy-with-floor-1.
    EXPECT_EQ(ids, (Strings{"ironsource", "tapjoy_with_floor", "tapjoy_floor_1", "tapjoy_floor_2",
                            "tapjoy_floor_3", "tapjoy_without_floor"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Waterfall found 6 possible AdWaterfallSteps. Steps: "
                                                     "Common.Waterfall.IronSourceAdWaterfallStepDefinition,"
                                                     "Common.Waterfall.TapjoyWithFloorStepDefinition,"));
}

// No key file is written, but the fixture still has its random key. The tests can therefore
// encrypt a valid configuration that the tested code is unable to read.
class AdWaterfallWithoutKeyTest : public AdWaterfallConfigTest {
protected:
    AdWaterfallWithoutKeyTest() : AdWaterfallConfigTest(false) {}
};

TEST_F(AdWaterfallWithoutKeyTest, AnEncryptedConfigurationIsRefusedWithAWarningAndTheClearOneStillWorks) {
    const std::string json =
        R"({"waterfall.uses.new": true, "waterfall.banner.config1.order": "ironsource"})";
    Serialized(Base64(Encrypt(key, json)));
    Configure();
    for (AdWaterfallType type : allAdWaterfallTypes) {
        EXPECT_EQ(Lists(type), oldModeDefaults);
    }
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Warning,
                     "The waterfall configuration is encrypted, but this deployment has no decryption "
                     "key (the environment variable WATERFALL_DECRYPT_KEY or the file waterfall.key in "
                     "the data folder); it is refused and the waterfall keeps its defaults."));
    // A missing key is a matter of deployment and only gives a warning, unlike a corrupt
    // configuration, which gives errors.
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());

    // The same settings in clear text need no key, so what was refused above was the encryption
    // and not the content.
    Serialized(json);
    Configure();
    EXPECT_EQ(Lists(AdWaterfallType::BANNER), Strings{"ironsource (1)"});
}

TEST_F(AdWaterfallWithoutKeyTest, TheKeyMayComeFromTheEnvironment) {
    const std::string own = RandomKey();
    // Set after the fixture has started the runtime, so the key must be looked up later than that.
    // The object lives to the end of the test and covers Configure.
    ScopedEnvironment environment(WaterfallDecryptionKey::environmentVariable, own);
    Serialized(Base64(
        Encrypt(own, R"({"waterfall.uses.new": true, "waterfall.banner.config1.order": "ironsource"})")));
    Configure();
    EXPECT_EQ(Lists(AdWaterfallType::BANNER), Strings{"ironsource (1)"});
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());
    // A key from the environment must stay out of the log just like one from the file.
    ExpectNotLogged(own);
}

// The key is the deployment's: no built-in resource carries one.
TEST(AdWaterfallBuildKeyTest, TheBuiltInDataHoldsNoDecryptionKey) {
    Testing::TestRuntime test;
    const auto records = Common::Folio::FolioFiles::LoadRuntimeSettings();
    // Makes sure that the records were really loaded; with an empty map the loop would check
    // nothing and still pass.
    ASSERT_TRUE(records.count("crystalarena"));
    for (const auto& [game, record] : records) {
        // The strings are optional in a record, and reading them below needs them to be present.
        ASSERT_TRUE(record.strings);
        for (const auto& [name, value] : *record.strings) {
            // The names of the settings are searched, not their values, and a failure names the
            // game and the setting without showing the value.
            EXPECT_EQ(name.find("decrypt"), std::string::npos) << game << ": " << name;
        }
    }
}

} // namespace
