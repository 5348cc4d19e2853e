// Poses a match in a window for the HUD's screenshot: the game started as `app --match 0` starts
// it, played 40 s into the match against the bot, then a burst of three gem pickups (the player's
// score raised and the pictures' arrivals announced, as the gem collector does) and, as the combo
// closes, the sword's special attack launched from the player by the sword's own skill effect. It then holds that frame, printing "posed", for the given wall seconds (default 10), so
// that a screen grabber can take it. Needs a display: run it under
// xvfb-run -a -s '-screen 0 1280x1024x24'. Usage: matchshot [SECONDS]
#include "tools/common/PosedGame.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/registry/DataAssetsManager.h"
#include "core/events/values/EventPropagator.h"
#include "core/events/values/FloatValue.h"
#include "core/events/values/ReferenceValue.h"
#include "core/managers/Manager.h"
#include "economy/items/ItemsManager.h"
#include "engine/display/Display.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/GameContent.h"
#include "game/MatchAssets.h"
#include "gameplay/content/Gem.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/content/weapons/WeaponStats.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "gameplay/weapons/SpecialAttackEffect.h"
#include "gameplay/weapons/WeaponSkill.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

class Pose {
public:
    Pose() : game("Match", {.matchArena = 0}) {}

    bool hasWindow() const { return game.hasWindow(); }

    // Steps until the start signal; false when it never came within a minute.
    bool UntilStart() {
        while (!assets && Engine::Time::timeAsDouble() < 60) {
            Step();
            if (auto* found = Engine::FindObjectOfType<DataAssetsManager>()) {
                assets = Game::MatchAssets::Find(*found);
                assets->startGame->OnEvent.Add(Signal::FromLambda([this](const UEM::EventObjectPtr&) { started = true; }));
            }
        }
        while (!started && Engine::Time::timeAsDouble() < 60) {
            Step();
        }
        return started;
    }

    void Run(double seconds) { game.Run(seconds); }

    void Pickup(float points) {
        assets->playerScore->SetValue(assets->playerScore->Value() + points);
        auto gem = std::make_shared<Gem>();
        gem->ScoreValue = points;
        assets->gemUIScored->RaiseEvent(std::make_shared<Events::GemCollectedEvent>(gem));
    }

    // The sword's special attack, launched by its skill's effect with the sword's data.
    static bool LaunchSpecialAttack() {
        auto* items = Common::Managers::Manager::Get<ItemVInventory::ItemsManager>();
        Engine::GameObject* sword = items ? items->GetTemplate("sword") : nullptr;
        auto* definition = sword ? sword->GetComponent<WeaponItemDefinition>() : nullptr;
        std::shared_ptr<Weapons::WeaponData> data = definition ? definition->WeaponData() : nullptr;
        if (!data || !data->Stats()) {
            return false;
        }
        for (const auto& held : data->Stats()->Skills()) {
            auto skill = std::dynamic_pointer_cast<Weapons::WeaponSkill>(held);
            if (!skill) {
                continue;
            }
            for (const auto& effect : skill->effects) {
                if (std::dynamic_pointer_cast<Weapons::SpecialAttackEffect>(effect)) {
                    effect->ApplyEffect(data);
                    return true;
                }
            }
        }
        return false;
    }

    void Hold(double seconds) { game.Hold(seconds); }

private:
    using Signal = Engine::Callback<void(const UEM::EventObjectPtr&)>;

    void Step() { game.Step(); }

    Tools::PosedGame game;
    std::optional<Game::MatchAssets> assets;
    bool started = false;
};

} // namespace

int main(int argc, char** argv) {
    const double hold = argc > 1 ? std::atof(argv[1]) : 10;
    Pose pose;
    if (!pose.hasWindow()) {
        std::fprintf(stderr, "matchshot: no window with OpenGL 3.3 (run it under xvfb-run)\n");
        return 1;
    }
    if (!pose.UntilStart()) {
        std::fprintf(stderr, "matchshot: the match did not start\n");
        return 1;
    }
    pose.Run(40);
    // Three pickups in a second and a half; the combo closes 5 s after the last.
    for (float points : {60.0f, 90.0f, 120.0f}) {
        pose.Pickup(points);
        pose.Run(0.75);
    }
    pose.Run(5 - 0.75 - 0.1);
    if (!pose.LaunchSpecialAttack()) {
        std::fprintf(stderr, "matchshot: the current weapon has no special attack\n");
        return 1;
    }
    pose.Run(0.4);
    std::printf("posed\n");
    std::fflush(stdout);
    pose.Hold(hold);
    return 0;
}
