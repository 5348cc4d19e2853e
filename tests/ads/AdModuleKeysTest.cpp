/*
 * Checks the setting keys that the ad modules declare, with each key's kind and default value. A
 * table pairs a module's declare function with the list of keys expected from it, and one
 * parameterised test runs once per row: it sets up a runtime, calls the function and hands the
 * result and the list to the shared comparison. The keys and defaults are spelled out here instead
 * of being taken from the modules, so a key renamed or a default changed in a module has to be
 * changed here too.
 */
#include "ads/crosspromo/CrosspromoSetupModule.h"
#include "ads/gating/AdsFreeModule.h"
#include "ads/gating/AllInOneAdRequirementsModule.h"
#include "ads/gating/CommonAdSettingsModule.h"
#include "ads/gating/GlobalBannerModule.h"
#include "ads/gating/LevelBasedAdRequirementsModule.h"
#include "ads/gating/SeeOtherGamesModule.h"
#include "ads/gating/TimeBasedAdRequirementsModule.h"
#include "ads/waterfall/AdWaterfallOrdersModule.h"
#include "tests/support/SettingsModuleTesting.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using namespace Common::Managers;
using Testing::Declared;
using Testing::DeclaredKey;
using Testing::KeysCase;

namespace {

// Builds the expected list for the all-in-one module, whose keys follow one pattern per numbered
// slot. Slots run from 0 to 24 with seven keys each, so the list holds 175 keys, from
// "adreq.0.enabled" to "adreq.24.nexttimedelayaddition".
std::vector<DeclaredKey> AdRequirementKeys() {
    std::vector<DeclaredKey> keys;
    for (int i = 0; i < 25; ++i) {
        const std::string prefix = "adreq." + std::to_string(i);
        keys.push_back({prefix + ".enabled", false});
        keys.push_back({prefix + ".contextname", std::string()});
        keys.push_back({prefix + ".mode", std::string("probability")});
        // The C++ type of a default is part of the expectation, which is why the zero is written
        // int32_t{0} and the probability 1.0f: a plain 0 and 1.0 would not name the same types.
        keys.push_back({prefix + ".minsessions", int32_t{0}});
        keys.push_back({prefix + ".probability", 1.0f});
        keys.push_back({prefix + ".firsttime", int32_t{0}});
        keys.push_back({prefix + ".nexttimedelayaddition", int32_t{0}});
    }
    return keys;
}

class AdModuleKeysTest : public ::testing::TestWithParam<KeysCase> {};

TEST_P(AdModuleKeysTest, EachModuleDeclaresItsKeysWithKindsAndDefaults) {
    // The runtime has to exist before declare() is called on the next line. The table itself is
    // evaluated when the tests are registered, before any test body runs, so it can hold only the
    // function and not its result.
    Testing::TestRuntime test;
    Testing::ExpectDeclares(GetParam().declare(), GetParam().keys);
}

// The lambda at the end turns the case name into the test's suffix, as in ".../AdsFree", so names
// must be unique and free of spaces and punctuation. The level-based and time-based modules are
// listed with an empty key list.
INSTANTIATE_TEST_SUITE_P(
    Modules, AdModuleKeysTest,
    ::testing::Values(
        KeysCase{"AdsFree",
                 Declared<AdsFreeModule>(),
                 {{"android.adsfree.app.url", std::string()},
                  {"ios.adsfree.app.url", std::string()},
                  {"adsfree.enabled", false},
                  {"adsfree.force.unlock.by.watch.ads", false},
                  {"adsfree.adstowatch", int32_t{0}},
                  {"ads.interstitial.instead.rewarded", true},
                  {"adsfree.show.in.watchxadspopup", false}}},
        KeysCase{"GlobalBanner",
                 Declared<GlobalBannerModule>(),
                 {{"global.banner.minsessions", int32_t{0}}, {"global.banner.probability", 1.0f}}},
        KeysCase{"AdWaterfallOrders",
                 Declared<AdWaterfallOrdersModule>(),
                 {{"waterfall.serialized.config", std::string()}}},
        KeysCase{"SeeOtherGames",
                 Declared<SeeOtherGamesModule>(),
                 {{"android.seeothergames.url", std::string()},
                  {"ios.seeothergames.url", std::string()},
                  {"webgl.seeothergames.url", std::string()},
                  {"seeothergames.enabled", false}}},
        KeysCase{"CommonAdSettings",
                 Declared<CommonAdSettingsModule>(),
                 {{"common.ad.settings.admob.smart.banner.size", true},
                  {"common.crosspromo.headers.count", int32_t{10}},
                  {"common.crosspromo.xbutton.enabled", false},
                  {"common.ad.settings.simplified.tapjoy", false},
                  {"common.crosspromo.animator.index", int32_t{0}},
                  {"common.ad.show.interstitial.instead.of.rewarded", false},
                  {"common.ad.rewarded.with.interstitial", false},
                  {"common.ad.local.fill", false}}},
        KeysCase{"CrosspromoSetup",
                 Declared<CrosspromoSetupModule>(),
                 {{"crosspromo.container.textureName", std::string("bubble.png")},
                  {"crosspromo.container.backgroundTextureName", std::string()},
                  {"crosspromo.container.serializedData", std::string()},
                  {"crosspromo.icon.percent.size", 0.17f},
                  {"multi.crosspromo.amount", int32_t{0}}}},
        KeysCase{"LevelBasedAdRequirements", Declared<LevelBasedAdRequirementsModule>(), {}},
        KeysCase{"TimeBasedAdRequirements", Declared<TimeBasedAdRequirementsModule>(), {}},
        KeysCase{"AllInOneAdRequirements", Declared<AllInOneAdRequirementsModule>(), AdRequirementKeys()}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
