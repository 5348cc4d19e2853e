#include "devtools/cheats/CheatSubstate.h"
#include "devtools/cheats/DebugToolsmanager.h"
#include "devtools/cheats/GemPairs.h"
#include "devtools/developermode/DeveloperModeBehaviour.h"
#include "devtools/profiling/FPSDisplay.h"
#include "devtools/testssuite/TestsSuiteState.h"
#include "economy/collection/CollectionManager.h"
#include "economy/currencies/HardCurrencyManager.h"
#include "economy/currencies/TalloSoftCurrencyManager.h"
#include "economy/items/Backpack.h"
#include "engine/gui/DevGui.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/game/MatchTesting.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace DeveloperToolsGameTests {

using Common::Behaviours::DeveloperModeBehaviour;
using MatchTesting::Manager;

// A booted game (at the menu) as a developer build or a player's build makes it.
class DeveloperToolsGameTest : public ::testing::TestWithParam<bool> {
protected:
    static Engine::RuntimeConfig Config(bool developerBuild) {
        Engine::RuntimeConfig config = MatchTesting::MainSceneMatch::RoomServerConfig("rooms.invalid:7420");
        config.device.isDeveloperBuild = developerBuild;
        return config;
    }

    void Tap(const Engine::Vector2& at) {
        Engine::InputSystem& input = Engine::InputSystem::Get();
        const int finger = input.BeginTouch(at);
        game.Frame();
        input.EndTouch(finger, at);
        game.Frame();
    }
    // The hidden sequence, tapped along the top edge of the screen, where the menu has nothing.
    void TapSequence() {
        for (bool right : DeveloperModeBehaviour::leftRightTapCheatSequence) {
            Tap({right ? 960.0f : 320.0f, 1010.0f});
        }
        game.Frame();
    }
    // Taps the developer interface's button of that label where the last frame laid it out, or
    // where the tests suite puts its developer button when no frame showed it.
    void TapSuiteButton(const std::string& label) {
        std::optional<Engine::Vector2> at = Engine::DevGui::FindItem(Engine::DevGui::Item::Kind::Button, label);
        Tap(at.value_or(Engine::Vector2{960, 850}));
        game.Frame();
    }
    bool SuiteIsCurrent() const {
        return game.machine->IsCurrentStateA<Common::Utils::TestsSuite::TestsSuiteState>();
    }
    MainMenu::MenuState* Menu() const { return game.machine->GetStateInstance<MainMenu::MenuState>(); }
    bool MenuListsTheCheatTab() const {
        for (const auto& tab : Menu()->SubStates()) {
            if (dynamic_cast<MainMenu::CheatSubstate*>(tab.Get())) {
                return true;
            }
        }
        return false;
    }
    bool StripShows() const {
        for (const Engine::DevGui::Item& item : Engine::DevGui::LastFrameItems()) {
            if (item.kind == Engine::DevGui::Item::Kind::OverlayBox &&
                item.text.starts_with("NON-PRODUCTION INSTANCE!")) {
                return true;
            }
        }
        return false;
    }
    struct Stock {
        int32_t hard;
        int32_t soft;
        int32_t shards;
        // The gems of the last crystal and gem pair in the collection.
        int32_t gems;
        bool operator==(const Stock&) const = default;
    };
    Stock Now() const {
        const auto* backpack = Engine::FindObjectOfType<ItemVInventory::Backpack>(true);
        const auto pairs = MainMenu::Cheat::AllGemPairs();
        return {Manager::Get<Gameplay::HardCurrencyManager>()->GetCurrencyAmount(),
                Manager::Get<Gameplay::TalloSoftCurrencyManager>()->GetCurrencyAmount(),
                backpack ? backpack->GetItemCount(DebugToolsmanager::GrantedShardId) : -1,
                pairs.empty() ? -1 : Manager::Get<CollectionManager>()->Count(pairs.back().first, pairs.back().second)};
    }

    MatchTesting::MainSceneMatch game{Config(GetParam())};
};

// In a developer build the hidden sequence opens the tests suite, whose developer button grants
// the stock (again at each press) and brings the cheat tab, the warning strip and the frame
// profiler's labels; in a player's build the same presses change nothing.
TEST_P(DeveloperToolsGameTest, TheSequenceAndTheSuitesButtonReachDeveloperModeOnlyInADeveloperBuild) {
    const bool developerBuild = GetParam();
    const Stock before = Now();
    EXPECT_FALSE(MenuListsTheCheatTab());

    TapSequence();
    EXPECT_EQ(SuiteIsCurrent(), developerBuild);
    TapSuiteButton("Activate Developer Mode");
    game.Frames(3);

    EXPECT_FALSE(SuiteIsCurrent());
    EXPECT_EQ(DeveloperModeBehaviour::get()->isDeveloper(), developerBuild);
    EXPECT_EQ(Manager::Get<DebugToolsmanager>() != nullptr, developerBuild);
    EXPECT_EQ(MenuListsTheCheatTab(), developerBuild);
    EXPECT_EQ(StripShows(), developerBuild);
    auto* report = Engine::FindObjectOfType<FPSDisplay>(true);
    EXPECT_EQ(report != nullptr, developerBuild);
    if (!developerBuild) {
        EXPECT_EQ(Now(), before);
        return;
    }
    const Stock granted{before.hard + DebugToolsmanager::GrantedHardCurrency,
                        before.soft + DebugToolsmanager::GrantedSoftCurrency,
                        before.shards + DebugToolsmanager::GrantedShards,
                        before.gems + DebugToolsmanager::GrantedGemsPerPair};
    EXPECT_EQ(Now(), granted);
    EXPECT_TRUE(report->FPSText.Get()->text.starts_with("FRAME: ")) << report->FPSText.Get()->text;

    // Once more: the sequence, then the button, which now reads "Activated", grant it all again.
    TapSequence();
    ASSERT_TRUE(SuiteIsCurrent());
    TapSuiteButton("Activated");
    game.Frames(2);
    EXPECT_EQ(Now().hard, before.hard + 2 * DebugToolsmanager::GrantedHardCurrency);
}

// The cheat tab's buttons as a developer presses them: a negative currency entry takes currency
// away, a one-time weapon already owned is red and does nothing, shards (not one-time) come again
// at every press.
class CheatTabTest : public DeveloperToolsGameTest {};

TEST_P(CheatTabTest, TheCheatButtonsChangeTheStockAsTheirLabelsSay) {
    // Turned on from here, developer mode opens the suite over the menu; back at the menu, the
    // menu lists the cheat tab.
    DeveloperModeBehaviour::get()->DeveloperOn();
    game.Frames(2);
    ASSERT_TRUE(SuiteIsCurrent());
    game.machine->PopState();
    game.Frames(2);
    Menu()->PushState<MainMenu::CheatSubstate>(true);
    game.Frames(3);
    ASSERT_TRUE(Menu()->IsCurrentSubStateA<MainMenu::CheatSubstate>());

    auto button = [](const std::string& label) -> Engine::Button* {
        for (auto* text : Engine::FindObjectsOfType<Engine::Text>(false)) {
            if (text->text == label) {
                if (auto* pressed = text->gameObject()->GetComponentInParent<Engine::Button>()) {
                    return pressed;
                }
            }
        }
        return nullptr;
    };
    auto red = [](Engine::Button* pressed) {
        return pressed->gameObject()->GetComponent<Engine::Image>()->color.r > 0.7f;
    };
    const Stock before = Now();
    struct Press {
        std::string label;
        bool red;
        Stock after;
    };
    const Press presses[] = {
        {"Get HardCurrency x -100", true, {before.hard - 100, before.soft, before.shards, before.gems}},
        {"Get SoftCurrency x 1000", false, {before.hard - 100, before.soft + 1000, before.shards, before.gems}},
        {"Get sword x 1", true, {before.hard - 100, before.soft + 1000, before.shards, before.gems}},
        {"Get sword_shard x 10", false, {before.hard - 100, before.soft + 1000, before.shards + 10, before.gems}},
        {"Get sword_shard x 10", false, {before.hard - 100, before.soft + 1000, before.shards + 20, before.gems}},
        {"Get PURPLE_JEWELS x 10", false, {before.hard - 100, before.soft + 1000, before.shards + 20, before.gems + 10}},
    };
    for (const Press& press : presses) {
        Engine::Button* pressed = button(press.label);
        ASSERT_NE(pressed, nullptr) << press.label;
        EXPECT_EQ(red(pressed), press.red) << press.label;
        pressed->onClick.Invoke();
        game.Frame();
        EXPECT_EQ(Now(), press.after) << press.label;
    }
    for (const char* label : {"SpeedUpChests", "Global Ranking +100", "Daily Ranking -1000", "Get axe x 1",
                              "Refresh the collector, please"}) {
        EXPECT_NE(button(label), nullptr) << label;
    }
}

INSTANTIATE_TEST_SUITE_P(DeveloperBuild, CheatTabTest, ::testing::Values(true));

INSTANTIATE_TEST_SUITE_P(BuildKinds, DeveloperToolsGameTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "DeveloperBuild" : "PlayersBuild";
                         });

} // namespace DeveloperToolsGameTests
