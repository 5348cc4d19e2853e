/*
 * Drives one slot view as a small state machine. SetupSlot binds a slot and spawns its model
 * without touching the state; UpdateSlot then asks availableStates in order which applies,
 * switches through SetState when the answer changed, and lets the current state refresh. States
 * act back on the view through its public references and SetListenerToButton.
 */
#include "economy/chests/ChestSlotRepresentation.h"

#include "core/managers/Manager.h"
#include "economy/chests/Chest.h"
#include "economy/chests/ChestSlotState.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/ui/Button.h"

namespace Chests {

ChestManager* ChestSlotState::chestManager() {
    return Common::Managers::Manager::Get<ChestManager>();
}

Engine::Animator* ChestSlotRepresentation::Animator() const {
    Engine::GameObject* model = chestObject.Get();
    return model ? model->GetComponentInChildren<Engine::Animator>(true) : nullptr;
}

ChestManager* ChestSlotRepresentation::chestManager() const {
    return ChestSlotState::chestManager();
}

void ChestSlotRepresentation::SetupSlot(const std::shared_ptr<ChestManager::ChestSlot>& slot) {
    chestSlot = slot;
    // The old model goes even when the new slot is null or its chest has no UI template, so the
    // view does not keep showing the previous chest.
    if (Engine::GameObject* old = chestObject.Get()) {
        Engine::Destroy(old);
        chestObject.Reset();
    }
    const std::shared_ptr<Chest> chest = slot ? slot->chest() : nullptr;
    if (chest && chest->ChestTemplateUi() && chestParent.Get()) {
        chestObject = Engine::Instantiate(*chest->ChestTemplateUi(), chestParent.Get());
    }
}

void ChestSlotRepresentation::ClearSlot() {
    // Must come first: the outgoing state's EndChestState may still need the model, as the free
    // opening state does to show it again.
    SetState(defaultState);
    if (Engine::GameObject* model = chestObject.Get()) {
        Engine::Destroy(model);
    }
    chestObject.Reset();
    chestSlot.reset();
}

void ChestSlotRepresentation::UpdateSlot() {
    CheckForStateChange();
    if (currentState) {
        currentState->UpdateChestState(*this);
    }
}

ChestSlotState* ChestSlotRepresentation::CheckCurrentState() const {
    for (const auto& state : availableStates) {
        if (state && state->InThisState(*this)) {
            return state.get();
        }
    }
    return nullptr;
}

void ChestSlotRepresentation::CheckForStateChange() {
    ChestSlotState* applying = CheckCurrentState();
    if (applying == currentState.get()) {
        return;
    }
    // CheckCurrentState gives a raw pointer, so the list is searched for the shared pointer that
    // owns the state, which SetState stores.
    for (const auto& state : availableStates) {
        if (state.get() == applying) {
            SetState(state);
            return;
        }
    }
}

void ChestSlotRepresentation::SetState(const std::shared_ptr<ChestSlotState>& state) {
    if (currentState) {
        currentState->EndChestState(*this);
    }
    // Cleared between the two calls so that a state that sets no action, such as the empty one,
    // does not inherit the previous state's click.
    SetListenerToButton(nullptr);
    currentState = state;
    if (currentState) {
        currentState->StartChestState(*this);
    }
}

void ChestSlotRepresentation::SetListenerToButton(std::function<void(ChestSlotRepresentation& view)> action) {
    Engine::Button* button = chestButton.Get();
    if (!button) {
        return;
    }
    button->onClick.RemoveAllListeners();
    if (action) {
        button->onClick.AddListener([this, action = std::move(action)] { action(*this); });
    }
}

} // namespace Chests
