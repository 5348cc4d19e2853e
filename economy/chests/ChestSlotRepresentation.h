#pragma once

#include "economy/chests/ChestManager.h"
#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Animator;
class Button;
class GameObject;
class Text;
} // namespace Engine
namespace GameUI {
class ColorController;
class ColorRepeater;
} // namespace GameUI

namespace Chests {

class ChestSlotState;

// The view of one chest slot of the chests tab: the chest's model, a button with its label, a
// countdown, a glow and named colours. What it shows and what its button does follow the slot's
// state, the first of its state assets that applies, checked at every refresh.
class ChestSlotRepresentation : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> chestParent;
    Engine::Ref<Engine::GameObject> chestPresentGraphics;
    Engine::Ref<Engine::GameObject> chestNotPresentGraphics;
    Engine::Ref<Engine::Button> chestButton;
    Engine::Ref<Engine::Text> timer;
    Engine::Ref<Engine::Text> buttonText;
    // Recoloured when the chest is ready.
    std::vector<Engine::Ref<GameUI::ColorController>> colorControllers;
    std::shared_ptr<GameUI::ColorRepeater> chestNotReadyToOpenColor;
    std::shared_ptr<GameUI::ColorRepeater> chestReadyToOpenColor;
    Engine::Ref<Engine::GameObject> glow;
    // In order: the first that applies is the state (the list always yields one).
    std::vector<std::shared_ptr<ChestSlotState>> availableStates;
    std::shared_ptr<ChestSlotState> defaultState;

    const std::shared_ptr<ChestManager::ChestSlot>& ChestSlot() const { return chestSlot; }
    Engine::GameObject* ChestObject() const { return chestObject.Get(); }
    const std::shared_ptr<ChestSlotState>& CurrentState() const { return currentState; }
    // The animator in the chest model's children; nullptr without a model.
    Engine::Animator* Animator() const;
    ChestManager* chestManager() const;

    // Binds the slot and places its chest's slot model under chestParent; the state follows at
    // the next refresh.
    void SetupSlot(const std::shared_ptr<ChestManager::ChestSlot>& slot);
    // The default state at once, the model destroyed, the slot unbound.
    void ClearSlot();
    // Switches state when another applies, then lets the state refresh itself.
    void UpdateSlot();
    ChestSlotState* CheckCurrentState() const;
    void CheckForStateChange();
    void SetState(const std::shared_ptr<ChestSlotState>& state);
    // The button's one click action (none: the button does nothing).
    void SetListenerToButton(std::function<void(ChestSlotRepresentation& view)> action);

private:
    std::shared_ptr<ChestManager::ChestSlot> chestSlot;
    Engine::Ref<Engine::GameObject> chestObject;
    std::shared_ptr<ChestSlotState> currentState;
};

} // namespace Chests
