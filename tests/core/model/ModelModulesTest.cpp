/*
 * Exercises modules that declare keys in a model description and later read their values from a
 * settings store. The order is the same in both module tests: fill the description, copy its
 * defaults, assign the copy, then ask the getters. The last test builds a managers scene around a
 * manager that serves as its own module and is notified when its model has arrived.
 */
#include "core/model/AdditionalTitleButtonsModule.h"
#include "core/model/EngineSettingsModule.h"
#include "core/model/ModelDescription.h"
#include "core/model/SimpleModelManager.h"
#include "tests/core/model/ModelTestSupport.h"
#include "tests/support/FakeHttpClient.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Common::Managers::AdditionalTitleButtonsModule;
using Common::Managers::EngineSettingsModule;
using Common::Model::ModelDescription;
using Common::Model::Settings;

TEST(EngineSettingsModuleTest, OnlyTheValueOneEnablesTheEngineSettings) {
    ModelDescription description(8);
    EngineSettingsModule module;
    module.FillModelDescription(description);
    Settings settings = description.GetDefaultSettings().ShallowCopy();
    module.AssignSettings(settings);
    EXPECT_TRUE(module.GetEnableEngineSettings());
    EXPECT_EQ(module.GetEngineMinTargetFPS(), 23);
    EXPECT_EQ(module.GetEngineDefaultViewDistance(), 90);
    EXPECT_EQ(module.GetEngineDefaultFov(), 70);
    // Changed after the assignment and not assigned again, yet the getter follows. The module
    // therefore reads the assigned store at each such call, and that store has to stay alive as
    // long as the module is asked.
    settings.SetInt("engine.enable", 2);
    EXPECT_FALSE(module.GetEnableEngineSettings());

    // With no entries the switch reads as off, although its declared default is on, while the
    // field of view still gives 70. A missing key is thus not the same as a default one.
    Settings empty;
    module.AssignSettings(empty);
    EXPECT_FALSE(module.GetEnableEngineSettings());
    EXPECT_EQ(module.GetEngineDefaultFov(), 70);
}

TEST(AdditionalTitleButtonsModuleTest, NineButtonsEachWithASwitchAndALink) {
    ModelDescription description(8);
    AdditionalTitleButtonsModule module;
    module.FillModelDescription(description);
    // Nine buttons with two keys each make 18.
    EXPECT_EQ(description.GetKeysAndTypes().size(), 18u);
    bool nonDefined = true;
    EXPECT_EQ(description.GetTypeFor("title.additional.button.9.enabled", nonDefined),
              ModelDescription::ValueType::BOOL);
    EXPECT_EQ(description.GetTypeFor("title.additional.button.1.link", nonDefined),
              ModelDescription::ValueType::TEXT);
    // The returned type is ignored, because an undeclared key gets one as well; the flag is what
    // shows that the numbering stops at 9.
    description.GetTypeFor("title.additional.button.10.enabled", nonDefined);
    EXPECT_TRUE(nonDefined);

    Settings settings = description.GetDefaultSettings().ShallowCopy();
    settings.SetBool("title.additional.button.3.enabled", true);
    settings.SetString("title.additional.button.3.link", "https://example.com/3");
    module.AssignSettings(settings);
    EXPECT_TRUE(module.IsButtonEnabled(3));
    // Its switch was not touched, so this also shows that button 3 doesn't affect its neighbour.
    EXPECT_FALSE(module.IsButtonEnabled(4));
    EXPECT_EQ(module.GetButtonLink(3), "https://example.com/3");
}

class OwnModelManager : public Common::Managers::SimpleModelManager {
public:
    // The number becomes the description's identifier, as the text "3".
    int32_t modelVersion() const override { return 3; }
    void FillModelDescription(ModelDescription& descriptions) override {
        descriptions.AddDescription("own", 5);
    }
    void OnModelDownloaded() override { ++notices; }
    int notices = 0;
};

TEST(SimpleModelManagerTest, TheManagerIsItsOwnModule) {
    Testing::TestRuntime test{ModelTesting::Config("http://game.test/")};
    test.runtime().SetHttpClient(std::make_unique<Testing::FakeHttpClient>());
    // Set by the callback while BuildManagers runs, so it may be used only after that call.
    OwnModelManager* manager = nullptr;
    ModelTesting::BuildManagers([&](Engine::GameObject* container) {
        manager = Engine::GameObject::Create("OwnModelManager", container)->AddComponent<OwnModelManager>();
    });
    // Description and store are ready as soon as the scene is built, with the manager's own
    // default of 5 in place.
    EXPECT_EQ(manager->modelDescription()->GetIdentifier(), "3");
    EXPECT_EQ(manager->safeModel()->settings().GetInt("own"), 5);
    // Called directly, so the notice is tested without any download.
    manager->ModelDownloaded();
    EXPECT_EQ(manager->notices, 1);
}

} // namespace
