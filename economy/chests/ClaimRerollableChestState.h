#pragma once

#include "core/states/NimboUIState.h"
#include "core/states/StartParameter.h"
#include "core/states/UIConnector.h"
#include "engine/object/EngineObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class Button;
class GameObject;
class Text;
} // namespace Engine

namespace Chests {
class Chest;
}

namespace States {

class ClaimRerollableChestStateStartParameter : public Common::Managers::States::StartParameter {
public:
    // Names the random-chest table ("after.win." and the arena index after a won match).
    std::string context;
    // The match's numeric id (the half hash of its room id) for the analytics report; 0 without one.
    int64_t gameId = 0;
};

class ClaimRerollableChestStateConnector : public Common::Managers::States::UI::UIConnector {
public:
    Engine::Ref<Engine::Button> claimButton;
    Engine::Ref<Engine::Button> rerollButton;
    Engine::Ref<Engine::GameObject> chestParent;
    Engine::Ref<Engine::Text> chestText;
    Engine::Ref<Engine::GameObject> panel;
};

// The after-win chest screen: a chest drawn from the context's random-chest table, which the
// player claims into a free normal slot, or rerolls once for a watched ad. It closes itself at
// once when no normal slot is free, and with a warning when the table gives no chest.
class ClaimRerollableChestState : public NimboUIState<ClaimRerollableChestStateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/ClaimRerollableChestStateConnector";

    std::shared_ptr<Chests::Chest> currentChest;
    Engine::Ref<Engine::GameObject> currentChestObject;
    std::string context;
    // A reroll was paid for and waits for the screen to be on top again.
    bool rerollChest = false;
    // The reroll of this screen has been used.
    bool rerolled = false;

    ClaimRerollableChestState() { uiTemplateResource = viewTemplate; }

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    // Draws the new chest of a paid reroll.
    void UnfreezeState() override;
    // Draws a chest from the table and shows it.
    void DrawChest();
    // Offers the reroll for a rewarded ad (the universal popup).
    void OfferReroll();
    // After a watched ad: the shown chest goes, the reroll button hides and the popup closes.
    void OnRerollAdWatched(bool watched);
    // Reports the chest, puts it into a normal slot and closes the screen.
    void Claim();

private:
    int64_t gameId = 0;
};

// The screen's view template.
Engine::GameObject* BuildClaimRerollableChestStateView(Engine::GameObject* parent);

} // namespace States
