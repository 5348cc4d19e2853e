/*
 * Builds the game's model manager inside a test runtime and checks what it holds once it has
 * started. The fixture replaces the HTTP client, then creates the managers, and the tests read the
 * result through one shared pointer. One test compares the module list and the manager's direct
 * pointers into it, one looks at the settings a first start leaves in the modules and the
 * preferences, and one holds the built-in settings resource against the keys the model declares.
 */
#include "game/ModelManager.h"

#include "ads/crosspromo/CrosspromoSetupModule.h"
#include "ads/gating/AdsFreeModule.h"
#include "ads/gating/AllInOneAdRequirementsModule.h"
#include "ads/gating/CommonAdSettingsModule.h"
#include "ads/gating/GlobalBannerModule.h"
#include "ads/gating/LevelBasedAdRequirementsModule.h"
#include "ads/gating/SeeOtherGamesModule.h"
#include "ads/gating/TimeBasedAdRequirementsModule.h"
#include "ads/networks/TapjoyManager.h"
#include "ads/networks/TapjoyPlacementsModule.h"
#include "ads/waterfall/AdWaterfallOrdersModule.h"
#include "core/model/EngineSettingsModule.h"
#include "economy/achievements/AchievementsModule.h"
#include "economy/chests/ChestModule.h"
#include "economy/currencies/CurrencyModule.h"
#include "economy/dailyrewards/DailyRewardsModule.h"
#include "economy/items/ItemsDropModule.h"
#include "economy/items/ItemsUpgradeRequirementsModule.h"
#include "economy/items/ItemsUpgradeStatsModule.h"
#include "economy/rewards/LootModule.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "multiplayer/bot/BotSettingsModule.h"
#include "services/notifications/RetentionNotificationsTextsModule.h"
#include "services/policy/PolicyPopupModule.h"
#include "services/rankings/RankingsModule.h"
#include "services/rankings/ScoringRequirementsModule.h"
#include "tests/core/model/ModelTestSupport.h"
#include "tests/support/FakeHttpClient.h"
#include "tests/support/TestRuntime.h"
#include "ui/links/FBFanpageModule.h"
#include "ui/links/IOSAppURLModule.h"
#include "ui/rateus/GamesPlayedBasedRateUsReminderModule.h"
#include "ui/rateus/TimeBasedRateUsReminderModule.h"
#include "utilities/json/JSONHelper.h"

#include <gtest/gtest.h>
#include <string>
#include <typeindex>
#include <vector>

namespace ModelManagerTests {

using namespace Common::Managers;
using Common::Model::Settings;

// The game's model manager with the game's own built-in resources.
class ModelManagerTest : public ::testing::Test {
protected:
    // The fake HTTP client goes in before the managers are built, so a request made while they
    // start already meets it. Inside the container the TapjoyManager component is added first and
    // therefore exists by the time the model manager is added.
    void SetUp() override {
        test.runtime().SetHttpClient(std::make_unique<Testing::FakeHttpClient>());
        ModelTesting::BuildManagers([this](Engine::GameObject* container) {
            Engine::GameObject::Create("TapjoyManager", container)->AddComponent<TapjoyManager>();
            manager =
                Engine::GameObject::Create("ModelManager", container)->AddComponent<Gameplay::ModelManager>();
        });
    }

    // Constructed together with the fixture, hence ready before SetUp asks it for its runtime.
    Testing::TestRuntime test{ModelTesting::Config("http://game.test/")};
    // Filled in by the callback in SetUp and not owned here: the component belongs to the game
    // object it was added to, so the fixture must not delete it.
    Gameplay::ModelManager* manager = nullptr;
};

// Compares the concrete types of the modules in list order, then checks that the manager's named
// pointers refer to those same objects and not to separate instances.
TEST_F(ModelManagerTest, TheGamesModulesComeInTheirFixedOrderFollowedByTheDefaults) {
    std::vector<std::type_index> types;
    for (const auto& module : manager->modules()) {
        // typeid applied to a reference to a polymorphic object gives the type of the object
        // itself. Applied to the smart pointer it would give the pointer's type, the same for
        // every entry.
        const auto& held = *module;
        types.emplace_back(typeid(held));
    }
    // The whole vectors are compared, so a missing, additional or swapped module fails here. A
    // module added on purpose has to be entered at its exact position.
    EXPECT_EQ(types, (std::vector<std::type_index>{
                         typeid(RetentionNotificationsTextsModule),
                         typeid(AdsFreeModule),
                         typeid(IOSAppURLModule),
                         typeid(TimeBasedRateUsReminderModule),
                         typeid(EngineSettingsModule),
                         typeid(DailyRewardsModule),
                         typeid(CurrencyModule),
                         typeid(ItemsUpgradeStatsModule),
                         typeid(ItemsDropModule),
                         typeid(ItemsUpgradeRequirementsModule),
                         typeid(LootModule),
                         typeid(LevelBasedAdRequirementsModule),
                         typeid(TimeBasedAdRequirementsModule),
                         typeid(ScoringRequirementsModule),
                         typeid(ChestModule),
                         typeid(BotSettingsModule),
                         typeid(GlobalBannerModule),
                         typeid(TapjoyPlacementsModule),
                         typeid(AdWaterfallOrdersModule),
                         typeid(SeeOtherGamesModule),
                         typeid(FBFanpageModule),
                         typeid(GamesPlayedBasedRateUsReminderModule),
                         typeid(CommonAdSettingsModule),
                         typeid(PolicyPopupModule),
                         typeid(CrosspromoSetupModule),
                         typeid(AllInOneAdRequirementsModule),
                         typeid(RankingsModule),
                         typeid(AchievementsModule),
                     }));
    // The indexes below are zero-based positions in the list above: 4 is EngineSettingsModule, 16
    // is GlobalBannerModule and 27 is the last entry, AchievementsModule. Inserting a module
    // shifts the index of those behind it; one placed at position 10, for instance, would turn 16
    // into 17 but leave 4 and 5 alone.
    const auto& modules = manager->modules();
    EXPECT_EQ(manager->retentionNotificationsTexts, modules[0].get());
    EXPECT_EQ(manager->engineSettings, modules[4].get());
    EXPECT_EQ(manager->dailyRewardsSettings, modules[5].get());
    EXPECT_EQ(manager->globalBanner, modules[16].get());
    EXPECT_EQ(manager->sog, modules[19].get());
    EXPECT_EQ(manager->gamesPlayedBasedRateUsReminderModule, modules[21].get());
    EXPECT_EQ(manager->commonAdSettings, modules[22].get());
    EXPECT_EQ(manager->policyPopupSettings, modules[23].get());
    EXPECT_EQ(manager->achievementsSettings, modules[27].get());
}

TEST_F(ModelManagerTest, AFirstStartSavesTheDefaultsOverlaidByTheBuiltInSettings) {
    // The flag's key on the next line ends in this identifier, so the two expectations have to
    // change together.
    EXPECT_EQ(manager->modelDescription()->GetIdentifier(), "8");
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("has.saved.model.for.8"), 1);
    // This value is read through the module's getter, while the one below comes straight from the
    // preferences, where the key "engine.default.fov" is stored behind "int.prefix.". Between them
    // they cover both the loaded module and the saved copy.
    EXPECT_EQ(manager->engineSettings->GetEngineMinTargetFPS(), 23);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("int.prefix.engine.default.fov"), 70);
}

// The built-in "Game/settings" is applied over the saved copy at every start, so it carries only
// the values a build ships on purpose (the declared defaults live in the modules). Whatever it
// holds must be a declared key of the declared kind, or belong to a family that its module reads
// without declaring it: the chest tables ("chest.") and the match rewards ("rewards.").
TEST_F(ModelManagerTest, TheBuiltInSettingsHoldOnlyDeclaredKeysInTheirKinds) {
    // A missing resource ends the test here, since its text is dereferenced in the next step.
    auto resource = Engine::Resources::Load<Engine::TextAsset>("Game/settings");
    ASSERT_NE(resource, nullptr);
    // The JSON is first read into the serializable form and then turned into Settings, which hands
    // the entries out by kind. The four loops at the end rely on that split.
    Settings file = Settings::FromSerializableSettings(
        Common::Utils::JSONHelper::Deserialize<Settings::SerializableSettings>(resource->text()));
    using Type = Common::Model::ModelDescription::ValueType;
    const auto& declared = manager->modelDescription()->GetKeysAndTypes();
    // Checks one key of the file against the declarations. It uses EXPECT, so a bad key is
    // reported by name and the remaining ones are still checked.
    auto expectDeclared = [&](const std::string& key, Type type) {
        // rfind with start position 0 can match only at the very beginning, which makes it a
        // prefix test: "chest.x" is skipped, "my.chest.x" is not.
        if (key.rfind("chest.", 0) == 0 || key.rfind("rewards.", 0) == 0) {
            return;
        }
        // The comparison with end() comes first because the iterator may be dereferenced only if
        // the key was found. An undeclared key and a declared key of another kind both fail: one
        // declared as INT but listed among the floats reaches this line with Type::FLOAT and does
        // not match.
        auto it = declared.find(key);
        EXPECT_TRUE(it != declared.end() && it->second == type) << key;
    };
    // The kind passed on is that of the section in which the file stores the entry, so a value put
    // into the wrong section is caught even when its key is declared.
    for (const auto& entry : file.GetStrings()) {
        expectDeclared(entry.first, Type::TEXT);
    }
    for (const auto& entry : file.GetInts()) {
        expectDeclared(entry.first, Type::INT);
    }
    for (const auto& entry : file.GetFloats()) {
        expectDeclared(entry.first, Type::FLOAT);
    }
    for (const auto& entry : file.GetBools()) {
        expectDeclared(entry.first, Type::BOOL);
    }
}

} // namespace ModelManagerTests
