#include "core/managers/Manager.h"
#include "core/states/CanvasManager.h"
#include "engine/object/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameContent.h"
#include "game/scenes/MainScene.h"
#include "services/translations/TranslationsManager.h"
#include "tests/support/TestRuntime.h"
#include "ui/toasts/Toast.h"
#include "ui/toasts/ToastManager.h"

#include <gtest/gtest.h>

namespace {

using Common::Managers::Manager;

// The game's toaster: a translated message over the loading screen, above every other element of
// the main canvas, gone once its time and the hide animation are over.
TEST(ToastRunTest, AToastOfTheRunningGameShowsAboveTheScreenAndGoes) {
    Testing::TestRuntime test;
    Game::RegisterGameContent();
    Engine::SceneManager::LoadScene(Game::MainSceneName);
    test.Frames(3);
    auto* toasts = Manager::Get<Common::GameUI::ToastManager>();
    ASSERT_TRUE(toasts);
    Engine::GameObject* canvas = Manager::Get<Common::Managers::CanvasManager>()->canvas()->gameObject();
    ASSERT_GT(canvas->childCount(), 0); // the loading screen

    toasts->ShowToast(Common::Managers::TranslationsManager::Translate("error.connection", "No connection"));
    test.Frame();
    Common::GameUI::Toast* toaster = toasts->toasterInstance();
    ASSERT_TRUE(toaster);
    EXPECT_EQ(toaster->gameObject()->parent(), canvas);
    EXPECT_EQ(toaster->gameObject()->GetSiblingIndex(), canvas->childCount() - 1);
    EXPECT_EQ(toaster->GetComponentInChildren<Engine::Text>()->text,
              "Please turn on the Internet connection or move to an area with good reception");
    // Its box takes the interface's named colour "toast.background" (#0D0F1A), keeping its alpha.
    EXPECT_EQ(toaster->GetComponent<Engine::Image>()->color,
              Engine::Color(13 / 255.0f, 15 / 255.0f, 26 / 255.0f, 0.85f));
    test.Run(1.8);
    EXPECT_FALSE(toaster->gameObject()->activeSelf());
}

} // namespace
