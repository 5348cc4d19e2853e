/*
 * Checks how screen elements make room for the banner and take the room back. One suite checks the
 * estimated banner height for several screens; the other builds a small canvas with two marked
 * elements, lets frames run and reads their offsets. Whether there is a banner is then changed
 * through the ads-free flag or the banner settings, and the offsets are read again after the
 * periodic check has had time to run.
 */
#include "ads/banners/MoveIfBannerEnabled.h"

#include "ads/gating/GlobalBannerModule.h"
#include "ads/unlock/AdUnlockHandler.h"
#include "core/connection/ConnectionInfoManager.h"
#include "core/states/CanvasManager.h"
#include "core/states/ViewLayout.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/services/support/ServicesRuntime.h"
#include "tests/services/support/TestModelManager.h"
#include "tests/support/SettingsModuleTesting.h"

#include <gtest/gtest.h>

using namespace Common::Managers;
using Common::Managers::States::UI::ViewLayout;
using Move = MoveIfBannerEnabled;

namespace {

struct Screen {
    float dpi;
    int width;
    int height;
    float estimate;
};

// Only the density and the pixel size reach the device configuration; the estimate is the expected
// result and is not passed on.
Engine::RuntimeConfig ConfigOf(const std::filesystem::path& data, const Screen& screen) {
    Engine::RuntimeConfig config = ServicesTesting::ServicesRuntime::Config(data);
    config.device.screenDpi = screen.dpi;
    config.device.screenWidth = screen.width;
    config.device.screenHeight = screen.height;
    return config;
}

class BannerSizeTest : public ::testing::TestWithParam<Screen> {};

TEST_P(BannerSizeTest, TheEstimateComesFromTheScreensDensityAndDiagonal) {
    Testing::TempFolder data;
    Testing::TestRuntime test(ConfigOf(data.path(), GetParam()));
    EXPECT_FLOAT_EQ(Move::Estimate(false), GetParam().estimate);
    EXPECT_FLOAT_EQ(Move::Estimate(true), 0) << "no estimator that reports a banner estimates one";
}

// All three screens have a diagonal of 1600 pixels (1280 by 960), so only the density differs:
// 1600 / 320 is 5 inches and 1600 / 160 is 10 inches. A density of 0 gives no size in inches, and
// the expected estimate is then 0.
INSTANTIATE_TEST_SUITE_P(Screens, BannerSizeTest,
                         ::testing::Values(Screen{320, 1280, 960, 108},   // a 5-inch phone
                                           Screen{160, 1280, 960, 91.5f}, // a 10-inch tablet
                                           Screen{0, 1280, 960, 0}));     // an unknown density

// A 5-inch phone at 320 dpi whose main canvas is scaled by 2: the banner is 54 canvas units.
class MoveIfBannerEnabledTest : public ::testing::Test {
protected:
    // Managers come first, because the canvas is handed to the CanvasManager created among them,
    // and the marked elements come last, under that canvas.
    void SetUp() override {
        CoreTesting::LoadManagers([&](Engine::GameObject* root) {
            CoreTesting::AddManager<ConnectionInfoManager>(root);
            model = CoreTesting::AddManager<ServicesTesting::TestModelManager>(root);
            canvases = CoreTesting::AddManager<CanvasManager>(root);
        });
        Engine::GameObject* canvasObject = Engine::CreateUIObject("Canvas");
        auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
        auto* scaler = canvasObject->AddComponent<Engine::CanvasScaler>();
        scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ConstantPixelSize);
        // The estimate is in screen pixels and the offsets are in canvas units, so 108 pixels
        // become 108 / 2 = 54 units.
        scaler->SetScaleFactor(2);
        canvases->mainCanvas = canvas;
        // The header is a strip 110 units high along the top edge, which puts its centre at -55.
        // The content fills the canvas from 150 above the bottom to 110 below the top, so its top
        // offset starts at -110.
        header = ViewLayout::Anchored("Header", canvasObject, {0, 1}, {1, 1}, {0, -110}, {0, 0});
        content = ViewLayout::Anchored("Content", canvasObject, {0, 0}, {1, 1}, {0, 150}, {0, -110});
        Move::Add(header, Move::Direction::DOWN, Move::Mode::MOVE);
        Move::Add(content, Move::Direction::DOWN, Move::Mode::FLATTEN);
        // The tests read the offsets straight after this, so the elements must already have been
        // shifted here.
        test.Frames(2);
    }
    float HeaderY() const { return Engine::GetRectTransform(header)->anchoredPosition().y; }
    // A flattened element gives up room at its top edge only, so the upper offset is read here and
    // not the position.
    float ContentTop() const { return Engine::GetRectTransform(content)->offsetMax().y; }

    // The folder is declared before the runtime because the runtime's configuration uses its path;
    // members are destroyed in reverse order, so it also outlives the runtime.
    Testing::TempFolder data;
    Testing::TestRuntime test{ConfigOf(data.path(), {320, 1280, 960, 108})};
    ServicesTesting::TestModelManager* model = nullptr;
    CanvasManager* canvases = nullptr;
    Engine::GameObject* header = nullptr;
    Engine::GameObject* content = nullptr;
};

TEST_F(MoveIfBannerEnabledTest, MarkedElementsMoveOrFlattenByTheBannerInCanvasUnits) {
    EXPECT_FLOAT_EQ(HeaderY(), -55 - 54) << "its centre started 55 below the top";
    EXPECT_FLOAT_EQ(ContentTop(), -110 - 54);
}

TEST_F(MoveIfBannerEnabledTest, AnAdsFreeGameGetsTheStartingOffsetsBackAtTheNextCheck) {
    AdUnlockHandler::get()->SetIsAdsFree(true);
    // At 0.3 seconds the half-second check is not yet due; the second run brings the total to 0.6
    // and past it.
    test.Run(0.3);
    EXPECT_FLOAT_EQ(HeaderY(), -55 - 54) << "checked twice a second";
    test.Run(0.3);
    EXPECT_FLOAT_EQ(HeaderY(), -55);
    EXPECT_FLOAT_EQ(ContentTop(), -110);
    AdUnlockHandler::get()->SetIsAdsFree(false);
    test.Run(0.6);
    EXPECT_FLOAT_EQ(HeaderY(), -55 - 54);
}

TEST_F(MoveIfBannerEnabledTest, BannersSwitchedOffByTheServerStayOffForTheRun) {
    Testing::ModuleHarness<GlobalBannerModule> banners;
    banners.settings.SetFloat("global.banner.probability", 0.5f);
    banners.module.OnModelDownloaded();
    test.Run(0.6);
    EXPECT_FLOAT_EQ(HeaderY(), -55 - 54);
    banners.settings.SetFloat("global.banner.probability", 0);
    // A changed setting is followed by OnModelDownloaded, which is how the module is told of new
    // values. After the 0 below, a later 1 no longer brings the banner back.
    banners.module.OnModelDownloaded();
    test.Run(0.6);
    EXPECT_FLOAT_EQ(HeaderY(), -55);
    banners.settings.SetFloat("global.banner.probability", 1);
    banners.module.OnModelDownloaded();
    test.Run(0.6);
    EXPECT_FLOAT_EQ(HeaderY(), -55) << "for the rest of the run";
}

} // namespace
