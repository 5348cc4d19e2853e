#pragma once

#include "core/states/NimboUIState.h"
#include "core/states/StartParameter.h"
#include "core/states/UIConnector.h"
#include "engine/object/EngineObject.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
class GameObject;
class Text;
} // namespace Engine

namespace States {

class ClaimRerollableChestStateStartParameter : public Common::Managers::States::StartParameter {
public:
    // Names the random-chest table ("after.win." and the arena index after a won match).
    std::string context;
};

class ClaimRerollableChestStateConnector : public Common::Managers::States::UI::UIConnector {
public:
    Engine::Ref<Engine::Button> claimButton;
    Engine::Ref<Engine::Text> chestText;
    Engine::Ref<Engine::GameObject> panel;
};

// The after-win chest screen, pushed after a won match while a normal chest slot is free. In this
// form it closes itself at once when no slot is free, and otherwise announces the chest of its
// table and closes from its claim button; drawing the chest, the reroll and putting it into a slot
// come with the chest slots.
class ClaimRerollableChestState : public NimboUIState<ClaimRerollableChestStateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/ClaimRerollableChestStateConnector";

    std::string context;

    ClaimRerollableChestState() { uiTemplateResource = viewTemplate; }

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    // Closes the screen.
    void Claim();
};

// The screen's view template.
Engine::GameObject* BuildClaimRerollableChestStateView(Engine::GameObject* parent);

} // namespace States
