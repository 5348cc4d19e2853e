/*
 * Decides what a chest slot shows and what its button does, from empty to ready to open.
 * InThisState tests the bound slot and, for the timed states, the clock or the chest manager;
 * Start sets up graphics, label and click action, Update refreshes countdowns, and End undoes what
 * must not carry over to the next state. Clicks do not switch the state themselves: they go to the
 * chest manager or a popup, and the view's next refresh finds the state that then applies. The
 * tests can overlap, so the order of the view's list matters.
 */
#include "economy/chests/ChestSlotStates.h"

#include "core/connection/TimeUtils.h"
#include "core/managers/Manager.h"
#include "core/model/AbstractModelManager.h"
#include "core/states/StateMachineManager.h"
#include "economy/EconomyAds.h"
#include "economy/EconomyTexts.h"
#include "economy/EconomyToast.h"
#include "economy/chests/ChestManager.h"
#include "economy/chests/ChestModule.h"
#include "economy/chests/ChestSlotRepresentation.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/colors/ColorController.h"
#include "ui/popups/DefaultUniversalPopup.h"
#include "ui/popups/UniversalPopupState.h"

#include <memory>

namespace Chests {

namespace {

using Gameplay::Translated;

void Trigger(ChestSlotRepresentation& view, const char* trigger) {
    if (Engine::Animator* animator = view.Animator()) {
        animator->SetTrigger(trigger);
    }
}

void Label(ChestSlotRepresentation& view, const std::string& key, const std::string& fallback) {
    if (Engine::Text* text = view.buttonText.Get()) {
        text->text = Translated(key, fallback);
    }
}

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* found = object.Get()) {
        found->SetActive(shown);
    }
}

void ShowTimer(ChestSlotRepresentation& view, bool shown) {
    if (Engine::Text* timer = view.timer.Get()) {
        timer->GetGameObject().SetActive(shown);
    }
}

// The time left is worked out afresh from openingDate on each call, so a changed date shows at the
// next refresh and there is no counter to keep in step.
void UpdateTimer(ChestSlotRepresentation& view) {
    if (Engine::Text* timer = view.timer.Get(); timer && view.ChestSlot()) {
        timer->text = TimeUtils::GetTimeString(view.ChestSlot()->openingDate - TimeUtils::Now());
    }
}

void Recolour(ChestSlotRepresentation& view, const std::shared_ptr<GameUI::ColorRepeater>& color) {
    for (const auto& controller : view.colorControllers) {
        if (GameUI::ColorController* found = controller.Get()) {
            found->repeater = color;
            found->UpdateColor();
        }
    }
}

} // namespace

void ChestSlotEmptyState::StartChestState(ChestSlotRepresentation& view) {
    Show(view.chestPresentGraphics, false);
    Show(view.chestNotPresentGraphics, true);
}

// Puts the chest graphics back here because no other state turns them on; without this the next
// chest's button and countdown would stay hidden.
void ChestSlotEmptyState::EndChestState(ChestSlotRepresentation& view) {
    Show(view.chestPresentGraphics, true);
    Show(view.chestNotPresentGraphics, false);
}

bool ChestSlotEmptyState::InThisState(const ChestSlotRepresentation& view) const {
    return !view.ChestSlot();
}

void ChestSlotChestPresentState::StartChestState(ChestSlotRepresentation& view) {
    Trigger(view, "Idle");
    Label(view, "chest.open.start", "START OPENING!");
    view.SetListenerToButton([](ChestSlotRepresentation& pressed) {
        if (ChestManager* chests = chestManager(); chests && pressed.ChestSlot()) {
            chests->TryStartOpeningChest(*pressed.ChestSlot(), false);
        }
    });
}

bool ChestSlotChestPresentState::InThisState(const ChestSlotRepresentation& view) const {
    return view.ChestSlot() && !view.ChestSlot()->isOpening;
}

void ChestSlotChestOpeningState::StartChestState(ChestSlotRepresentation& view) {
    Trigger(view, "Opening");
    Label(view, "chest.speed.up", "SPEED UP!");
    ShowTimer(view, true);
    // Filled at once so that the timer does not show an old text until the next refresh.
    UpdateTimer(view);
    view.SetListenerToButton(&ChestSlotChestOpeningState::OfferSpeedUp);
}

void ChestSlotChestOpeningState::EndChestState(ChestSlotRepresentation& view) {
    ShowTimer(view, false);
}

void ChestSlotChestOpeningState::UpdateChestState(ChestSlotRepresentation& view) {
    UpdateTimer(view);
}

// Without a manager this is false, so the state cannot be entered, while the ready state still
// can, as it looks at the slot and the clock alone.
bool ChestSlotChestOpeningState::InThisState(const ChestSlotRepresentation& view) const {
    const ChestManager* chests = chestManager();
    return view.ChestSlot() && view.ChestSlot()->isOpening && chests &&
           !chests->CanOpenChestSlot(*view.ChestSlot());
}

void ChestSlotChestOpeningState::OfferSpeedUp(ChestSlotRepresentation& view) {
    ChestManager* chests = chestManager();
    // A copy of the shared pointer, since the callbacks below can run after this method returns,
    // when the view may have been cleared or bound to another slot. The ad then still speeds up
    // the slot it was offered for.
    const std::shared_ptr<ChestManager::ChestSlot> slot = view.ChestSlot();
    if (!chests || !slot) {
        return;
    }
    if (!chests->CanSpeedUpChestSlot(*slot)) {
        Gameplay::ShowEconomyToast("chest.cant.speed", "You already sped up this chest!");
        return;
    }
    auto* machine = Common::Managers::Manager::Get<Common::Managers::StateMachineManager>();
    if (!machine) {
        return;
    }
    auto* model = Common::Managers::Manager::Get<Common::Managers::AbstractModelManager>();
    const auto* settings = model ? model->FindModule<Common::Managers::ChestModule>() : nullptr;
    // Falls back to 1 when there is no model or module. The number is for the popup's text alone;
    // TrySpeedUpChestSlot is not given it.
    const std::string hours = std::to_string(settings ? settings->GetChestSpeedUpTime() : 1);
    auto parameter = std::make_shared<States::UniversalPopupStateStartParameter>();
    parameter->templateToSpawn = "GenericAdPopup";
    parameter->configPopup = [slot, hours](States::DefaultUniversalPopup& popup) {
        if (Engine::GameObject* title = popup.GetObject("TitleText")) {
            if (auto* text = title->GetComponent<Engine::Text>()) {
                text->text = Gameplay::WithValue(
                    Translated("watch.ad.for.speedup", "Watch an ad to speed up opening for {0} hours"),
                    hours);
            }
        }
        if (Engine::Button* back = popup.returnButton.Get()) {
            back->onClick.AddListener([] { States::UniversalPopupState::Close(); });
        }
        if (Engine::Button* confirm = popup.GetActionButton("ConfirmButton")) {
            confirm->onClick.AddListener([slot] {
                Gameplay::ShowRewardedAdFor(Common::Managers::AdReason::KOVEL_CHESTSPEEDUP,
                                            [slot](bool watched) {
                                                // When the ad does not count as watched, the popup
                                                // stays open, so the player can try again or go
                                                // back.
                                                if (!watched) {
                                                    return;
                                                }
                                                // Looked up again when the ad ends, so no manager
                                                // pointer has to stay valid while it plays.
                                                if (ChestManager* current = chestManager()) {
                                                    current->TrySpeedUpChestSlot(*slot, false);
                                                }
                                                States::UniversalPopupState::Close();
                                            });
            });
        }
    };
    machine->PushState<States::UniversalPopupState>(parameter);
}

void ChestSlotFreeChestOpeningState::StartChestState(ChestSlotRepresentation& view) {
    Trigger(view, "Opening");
    Label(view, "chest.speed.up.for.ad", "SPEED UP FOR AD!");
    // The model is hidden for as long as this state lasts, so EndChestState has to show it again.
    if (Engine::GameObject* model = view.ChestObject()) {
        model->SetActive(false);
    }
    ShowTimer(view, true);
    UpdateTimer(view);
    view.SetListenerToButton([](ChestSlotRepresentation& pressed) {
        if (ChestManager* chests = chestManager(); chests && pressed.ChestSlot()) {
            chests->TrySpeedUpChestSlot(*pressed.ChestSlot(), false);
        }
    });
}

// SetState runs this before the next state's start, so the model is active again by the time the
// ready state sets its trigger. The model is the same object across that change; left inactive,
// the ready chest would not be seen.
void ChestSlotFreeChestOpeningState::EndChestState(ChestSlotRepresentation& view) {
    if (Engine::GameObject* model = view.ChestObject()) {
        model->SetActive(true);
    }
    ShowTimer(view, false);
}

void ChestSlotFreeChestOpeningState::UpdateChestState(ChestSlotRepresentation& view) {
    UpdateTimer(view);
}

bool ChestSlotFreeChestOpeningState::InThisState(const ChestSlotRepresentation& view) const {
    const auto& slot = view.ChestSlot();
    // Strictly later than now, the reverse of the ready state's date test: with openingDate at
    // 12:00:00 this holds at 11:59:59 and fails at 12:00:00, when the ready test starts to hold.
    return slot && slot->isFree && slot->isOpening && slot->openingDate > TimeUtils::Now();
}

void ChestSlotChestReadyState::StartChestState(ChestSlotRepresentation& view) {
    Trigger(view, "Ready");
    Show(view.glow, true);
    Recolour(view, view.chestReadyToOpenColor);
    Label(view, "chest.open.now", "OPEN NOW!");
    view.SetListenerToButton([](ChestSlotRepresentation& pressed) {
        if (ChestManager* chests = chestManager(); chests && pressed.ChestSlot()) {
            chests->TryOpenChestSlot(*pressed.ChestSlot(), false);
        }
    });
}

// Resets the glow and the colours, which the other states leave alone; otherwise the next chest in
// this view would look ready from the start.
void ChestSlotChestReadyState::EndChestState(ChestSlotRepresentation& view) {
    Show(view.glow, false);
    Recolour(view, view.chestNotReadyToOpenColor);
}

bool ChestSlotChestReadyState::InThisState(const ChestSlotRepresentation& view) const {
    return view.ChestSlot() && view.ChestSlot()->isOpening &&
           view.ChestSlot()->openingDate <= TimeUtils::Now();
}

} // namespace Chests
