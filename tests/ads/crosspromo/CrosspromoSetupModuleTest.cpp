/*
 * Checks how CrosspromoSetupModule turns plain settings into a container layout, a list of
 * campaign tags and picture addresses. Each test writes text settings through the harness and
 * calls the module again, so a changed setting must show in the next call. Unusable or absent
 * settings are expected to give defaults or a shorter list.
 */
#include "ads/crosspromo/CrosspromoSetupModule.h"

#include "core/connection/ConnectionInfoManager.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/services/support/ServicesRuntime.h"
#include "tests/support/SettingsModuleTesting.h"

#include <gtest/gtest.h>

using namespace Common::Managers;

namespace {

class CrosspromoSetupModuleTest : public ::testing::Test {
protected:
    // The order of these members matters: the runtime needs the folder's path, and `module` is a
    // reference into the harness, so each must be declared after what it uses.
    Testing::TempFolder data;
    ServicesTesting::ServicesRuntime runtime{data.path()};
    Testing::ModuleHarness<CrosspromoSetupModule> harness;
    CrosspromoSetupModule& module = harness.module;
};

TEST_F(CrosspromoSetupModuleTest, TheLayoutKeepsTheDefaultsOfWhatTheTextLeavesOut) {
    CrosspromoContainerSetup setup = module.GetContainerSetup();
    EXPECT_TRUE(setup.useCurve);
    EXPECT_FLOAT_EQ(setup.textyPos, 25.6f);

    harness.settings.SetString("crosspromo.container.serializedData",
                               R"({"useCurve": false, "textyPos": 30})");
    setup = module.GetContainerSetup();
    EXPECT_FALSE(setup.useCurve);
    EXPECT_FLOAT_EQ(setup.textyPos, 30.0f);
    EXPECT_FLOAT_EQ(setup.animatorZrotation, 0.0f);
    EXPECT_FLOAT_EQ(setup.textEulerRadius, 14.92f);
    EXPECT_FLOAT_EQ(setup.letterSpacing, 15.0f);

    // The last usable text set useCurve to false, so true here shows that the default came back
    // and no earlier result was kept. One value of the wrong type is enough for that.
    for (const char* unusable : {"not json", "[1]", R"({"useCurve": "no"})"}) {
        harness.settings.SetString("crosspromo.container.serializedData", unusable);
        EXPECT_TRUE(module.GetContainerSetup().useCurve) << unusable;
    }
}

TEST_F(CrosspromoSetupModuleTest, CampaignTagsAreReadFromIndexZeroWhileTheyExist) {
    harness.settings.SetString("multi.crosspromo.campain.tag.0", "puzzle");
    harness.settings.SetString("multi.crosspromo.campain.tag.1", "arcade");
    harness.settings.SetString("multi.crosspromo.campain.tag.3", "lost");
    // Reading stops at the first missing index: 2 is absent, so the tag at 3 is not reached.
    EXPECT_EQ(module.GetMultiCrosspromoCampainTags(), (std::vector<std::string>{"puzzle", "arcade"}));
    EXPECT_FALSE(module.HasTag(2));
}

TEST_F(CrosspromoSetupModuleTest, ThePictureRequestsGoToTheGameServer) {
    CoreTesting::LoadManagers(
        [](Engine::GameObject* root) { CoreTesting::AddManager<ConnectionInfoManager>(root); });
    harness.settings.SetString("crosspromo.container.backgroundTextureName", "sky.png");
    EXPECT_EQ(module.GetTextureUrl(),
              ServicesTesting::serverUrl +
                  "CrosspromoContainer/ImagePath?filePath=Crosspromo/Container/bubble.png");
    EXPECT_EQ(module.GetBackgroundTextureUrl(),
              ServicesTesting::serverUrl +
                  "CrosspromoContainer/ImagePath?filePath=Crosspromo/Background/sky.png");
    // A name cannot add parameters or leave its folder.
    harness.settings.SetString("crosspromo.container.backgroundTextureName", "../x.png&debug=1#y z");
    // The slash becomes %2F, & becomes %26, = becomes %3D, # becomes %23 and the space %20, while
    // the dots stay as they are.
    EXPECT_EQ(
        module.GetBackgroundTextureUrl(),
        ServicesTesting::serverUrl +
            "CrosspromoContainer/ImagePath?filePath=Crosspromo/Background/..%2Fx.png%26debug%3D1%23y%20z");
}

} // namespace
