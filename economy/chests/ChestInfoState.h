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
class Prefab;
class Text;
} // namespace Engine

namespace Chests {
class Chest;
}

namespace States {

class ChestInfoStartParameter : public Common::Managers::States::StartParameter {
public:
    std::shared_ptr<Chests::Chest> chest;
};

class ChestInfoStateConnector : public Common::Managers::States::UI::UIConnector {
public:
    Engine::Ref<Engine::Button> acceptButton;
    Engine::Ref<Engine::GameObject> slotsParent;
    Engine::Ref<Engine::Text> title;
};

// What a chest may hold: one group per loot slot, one line per reward it can draw ("10 - 20 Coins",
// or "1 Gems" when the range is one amount). It closes from its button.
class ChestInfoState : public NimboUIState<ChestInfoStateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/ChestInfoStateConnector";
    static constexpr const char* slotTemplatePath = "Chests/ChestInfoSlot";
    static constexpr const char* lineTemplatePath = "Chests/ChestInfoLine";

    // Scene data: one loot slot's group, and one of its lines (a text at its root); loaded from
    // the paths above when empty.
    std::shared_ptr<Engine::Prefab> chestSlotConfigTemplate;
    std::shared_ptr<Engine::Prefab> itemInChestSlotConfigTemplate;

    ChestInfoState() { uiTemplateResource = viewTemplate; }

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;

    // A line's text: the amount range (the maximum alone when both ends are equal), a space and
    // the reward kind's name.
    static std::string LineText(int min, int max, const std::string& name);
};

Engine::GameObject* BuildChestInfoStateView(Engine::GameObject* parent);
Engine::GameObject* BuildChestInfoSlotView(Engine::GameObject* parent);
Engine::GameObject* BuildChestInfoLineView(Engine::GameObject* parent);

} // namespace States
