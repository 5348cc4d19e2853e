// Takes the screenshots of what a won match pays, in a window: the game started as
// `app --match 0` starts it (seed 19, played by the crystal walker of the match tests, which wins
// it by a wide margin; bench/bot_win_rate lists the seeds it wins), the rewards screen of the win,
// the after-win chest and its reroll offer, the chest claimed into the chests tab, the chest
// opening with its countdown, ready after the hours have passed on the game's clock, bursting open
// and its loot, the header's balances after it, the contents of a chest, the nickname popup and
// the rate-us popup with four stars given. Taps go through the input system to the buttons'
// middles; every frame is 1/60 s of game time, so each shot is the same frame on every machine.
// Needs a display: run it under xvfb-run -a -s '-screen 0 1280x1024x24'. Usage: rewardshot OUTPUT_FOLDER
#include "core/events/registry/DataAssetsManager.h"
#include "core/events/values/EventPropagator.h"
#include "core/events/values/FloatValue.h"
#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "economy/chests/Chest.h"
#include "economy/chests/ChestInfoState.h"
#include "economy/chests/ChestManager.h"
#include "economy/chests/ChestSlotRepresentation.h"
#include "economy/chests/ClaimRerollableChestState.h"
#include "economy/rewards/ClaimRewardsState.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/MatchAssets.h"
#include "gameplay/match/SummaryState.h"
#include "tests/game/CrystalWalker.h"
#include "tools/common/PosedGame.h"
#include "ui/menu/ChangeNicknameState.h"
#include "ui/menu/ChestsSubstate.h"
#include "ui/menu/MenuState.h"
#include "ui/menu/MenuStateConnector.h"
#include "ui/popups/UniversalPopupState.h"
#include "ui/rateus/RateUsState.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using Machine = Common::Managers::StateMachineManager;

class Shots {
public:
    explicit Shots(std::filesystem::path folder)
        : folder(std::move(folder)), game("Rewards", {.matchArena = 0}, /*seed=*/19) {}

    bool hasWindow() const { return game.hasWindow(); }

    // Plays the match with the crystal walker until the summary decided; false when it did not
    // within 200 s or was not won.
    bool PlayAndWin() {
        bool started = false, ended = false;
        std::optional<Game::MatchAssets> assets;
        using Signal = Engine::Callback<void(const UEM::EventObjectPtr&)>;
        MatchTesting::CrystalWalker walker;
        while (!ended && Engine::Time::timeAsDouble() < 200) {
            if (!assets) {
                if (auto* registry = Engine::FindObjectOfType<DataAssetsManager>()) {
                    assets = Game::MatchAssets::Find(*registry);
                    assets->startGame->OnEvent.Add(
                        Signal::FromLambda([&](const UEM::EventObjectPtr&) { started = true; }));
                    assets->gameEnded->OnEvent.Add(
                        Signal::FromLambda([&](const UEM::EventObjectPtr&) { ended = true; }));
                }
            }
            if (assets && started) {
                walker.Steer(*assets);
            }
            game.Step();
        }
        Run(6); // the summary, the bot's rows and the decision
        const bool won = assets && assets->playerScore->Value() > assets->opponentScore->Value();
        return ended && won;
    }

    Machine* machine() const { return Common::Managers::Manager::Get<Machine>(); }
    template <class T> T* Screen() const {
        Machine* found = machine();
        return found && found->IsCurrentStateA<T>() ? found->GetStateInstance<T>() : nullptr;
    }

    // A finger down on the button's middle, up a tenth of a second later, then half a second.
    void Tap(const Engine::Button* button) {
        if (!button) {
            return;
        }
        Engine::Rect bounds = Engine::GetRectTransform(button->gameObject())->WorldBounds();
        Engine::InputSystem& input = Engine::InputSystem::Get();
        const int finger = input.BeginTouch(bounds.center());
        Run(0.1);
        input.EndTouch(finger, bounds.center());
        Run(0.5);
    }

    void Run(double seconds) { game.Run(seconds); }
    // Saves the next frame as `name` in the output folder.
    bool Shot(const std::string& name) {
        if (!game.Shoot(folder / name)) {
            std::fprintf(stderr, "rewardshot: could not save %s\n", (folder / name).c_str());
            return false;
        }
        return true;
    }
    // Frames of a quarter of an hour, the game's clock and the server clock moving with them.
    void Hours(double hours) { game.Pass(hours * 3600, 900); }

private:
    std::filesystem::path folder;
    Tools::PosedGame game;
};

int Fail(const char* what) {
    std::fprintf(stderr, "rewardshot: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        return Fail("usage: rewardshot OUTPUT_FOLDER");
    }
    Shots shots(argv[1]);
    if (!shots.hasWindow()) {
        return Fail("no window with OpenGL 3.3 (run it under xvfb-run)");
    }
    if (!shots.PlayAndWin()) {
        return Fail("the crystal walker did not win the match");
    }
    auto* summary = shots.Screen<SummaryState>();
    if (!summary) {
        return Fail("no summary after the match");
    }
    shots.Tap(summary->connector()->ToMenuButton.Get());
    auto* rewards = shots.Screen<States::ClaimRewardsState>();
    if (!rewards) {
        return Fail("no rewards screen after the summary");
    }
    shots.Run(2);
    bool ok = shots.Shot("12-rewards-match.png");
    shots.Tap(rewards->connector()->returnButton.Get());

    auto* chest = shots.Screen<States::ClaimRerollableChestState>();
    if (!chest) {
        return Fail("no after-win chest after a won match");
    }
    shots.Run(1.5);
    ok = shots.Shot("12-rewards-after-win-chest.png") && ok;
    shots.Tap(chest->connector()->rerollButton.Get());
    if (!shots.Screen<States::UniversalPopupState>()) {
        return Fail("the reroll button offered nothing");
    }
    ok = shots.Shot("13-popup-reroll.png") && ok;
    States::UniversalPopupState::Close();
    shots.Run(0.5);
    shots.Tap(chest->connector()->claimButton.Get());

    auto* menu = shots.Screen<MainMenu::MenuState>();
    if (!menu) {
        return Fail("the claimed chest did not lead to the menu");
    }
    menu->PushState<MainMenu::ChestsSubstate>(true);
    shots.Run(1.5);
    auto* tab = dynamic_cast<MainMenu::ChestsSubstate*>(menu->CurrentSubState());
    if (!tab || tab->slotsParents.empty()) {
        return Fail("no chests tab");
    }
    ok = shots.Shot("12-rewards-chests-tab.png") && ok;
    Chests::ChestSlotRepresentation* slot = tab->slotsParents.front().Get();
    shots.Tap(slot->chestButton.Get());
    shots.Run(65); // a minute of the countdown
    ok = shots.Shot("12-rewards-chest-opening.png") && ok;
    shots.Hours(12);
    shots.Run(0.5);
    ok = shots.Shot("12-rewards-chest-ready.png") && ok;
    shots.Tap(slot->chestButton.Get());
    rewards = shots.Screen<States::ClaimRewardsState>();
    if (!rewards) {
        return Fail("the ready chest showed no rewards screen");
    }
    shots.Run(0.4);
    ok = shots.Shot("12-rewards-chest-burst.png") && ok;
    shots.Run(3);
    ok = shots.Shot("12-rewards-chest-loot.png") && ok;
    shots.Tap(rewards->connector()->returnButton.Get());

    auto info = std::make_shared<States::ChestInfoStartParameter>();
    auto* registry = Common::Managers::Manager::Get<DataAssetsManager>();
    info->chest = registry ? registry->GetAsset<Chests::Chest>("Golden") : nullptr;
    if (!info->chest) {
        return Fail("no Golden chest");
    }
    shots.machine()->PushState<States::ChestInfoState>(info);
    shots.Run(1);
    ok = shots.Shot("12-rewards-chest-contents.png") && ok;
    if (auto* contents = shots.Screen<States::ChestInfoState>()) {
        shots.Tap(contents->connector()->acceptButton.Get());
    }

    if (!shots.Screen<MainMenu::MenuState>()) {
        return Fail("the chest contents did not close to the menu");
    }
    ok = shots.Shot("12-rewards-balances.png") && ok; // the header with the loot's coins and gems
    shots.Tap(menu->connector()->editNicknameButton.Get());
    if (!shots.Screen<MainMenu::ChangeNicknameState>()) {
        return Fail("the pencil opened no nickname popup");
    }
    shots.Run(0.5);
    ok = shots.Shot("13-popup-nickname.png") && ok;
    shots.machine()->PopState();
    shots.Run(0.5);
    shots.machine()->PushState<Common::GameUI::RateUsState>();
    shots.Run(1);
    if (auto* rate = shots.Screen<Common::GameUI::RateUsState>();
        rate && rate->connector()->starsButtons.size() >= 4) {
        shots.Tap(rate->connector()->starsButtons[3].Get()); // four stars
    }
    ok = shots.Shot("13-popup-rate-us.png") && ok;
    return ok ? 0 : 1;
}
