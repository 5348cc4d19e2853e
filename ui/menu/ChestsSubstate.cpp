/*
 * Keeps a row of normal and a row of free chest slot views in step with the chest manager.
 * StartState creates the views inside the containers the view builder made, then binds each slot
 * to the view at its index. A change event or a return to the top clears and binds everything
 * again, while the timer in UpdateState only updates what is already bound. Without a chest
 * manager no slot views are made.
 */
#include "ui/menu/ChestsSubstate.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "core/states/ViewLayout.h"
#include "economy/chests/ChestManager.h"
#include "economy/chests/ChestSlotRepresentation.h"
#include "economy/chests/ChestSlotView.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslateText.h"

#include <algorithm>

namespace MainMenu {

namespace {

using Bus = UEM::UniversalEventsMagistral;
using Chests::ChestManager;
using Chests::ChestSlotRepresentation;
using Common::Managers::Manager;
using Common::Managers::States::UI::ViewLayout;

// Registering and unregistering both get their callback here, so both name the same object and
// method.
UEM::EventCallback ChangedCallback(ChestsSubstate* tab) {
    return UEM::EventCallback::Bind(tab, &ChestsSubstate::OnChestsChanged);
}

ChestManager* Chests() {
    return Manager::Get<ChestManager>();
}

} // namespace

void ChestsSubstate::StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) {
    MainMenuSubstate::StartState(std::move(startParameter));
    Bus::Instance().RegisterForEvent<Events::ChestsChangedEvent>(
        ChangedCallback(this), Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
    if (!defaultSlotTemplate) {
        defaultSlotTemplate = Engine::Resources::Load<Engine::Prefab>(Chests::ChestSlotTemplatePath);
    }
    // A second start must begin with empty lists; leftover entries would shift the new views away
    // from their slot indices.
    slotsParents.clear();
    freeSlotsParents.clear();
    ChestsSubstateConnector* view = connector();
    auto makeViews = [this](const std::vector<Engine::Ref<Engine::GameObject>>& containers, int count,
                            std::vector<Engine::Ref<ChestSlotRepresentation>>& views) {
        // The smallest limit wins: 4 slots with 3 containers give 3 views, and without a template
        // there are none.
        for (int i = 0; i < count && static_cast<size_t>(i) < containers.size() && defaultSlotTemplate; ++i) {
            Engine::GameObject* made =
                Engine::Instantiate(*defaultSlotTemplate, containers[static_cast<size_t>(i)].Get());
            // An entry is added even when no representation is found, so position i in the list
            // still belongs to container i. The empty reference is skipped later.
            views.emplace_back(made->GetComponentInChildren<ChestSlotRepresentation>(true));
        }
    };
    const ChestManager* chests = Chests();
    makeViews(view->slotsParent, chests ? chests->SlotsCount() : 0, slotsParents);
    makeViews(view->freeSlotsParent, chests ? chests->FreeSlotsCount() : 0, freeSlotsParents);
    BindSlots();
    RefreshSlots();
    timer = 1;
}

void ChestsSubstate::UpdateState() {
    MainMenuSubstate::UpdateState();
    // The frame that refreshes adds no time. With frames of 0.2 s the timer goes 0, 0.2, 0.4, 0.6,
    // and the fourth frame after a refresh is the next one to refresh.
    if (timer > 0.5f) {
        RefreshSlots();
        timer = 0;
    } else {
        timer += Engine::Time::deltaTime();
    }
}

void ChestsSubstate::UnfreezeState() {
    MainMenuSubstate::UnfreezeState();
    Rebind();
}

void ChestsSubstate::FinishState() {
    MainMenuSubstate::FinishState();
    // Exist is asked first, so that finishing does not call on a bus that is no longer there.
    if (Bus::Exist()) {
        Bus::Instance().UnregisterForEvent<Events::ChestsChangedEvent>(ChangedCallback(this));
    }
}

void ChestsSubstate::OnChestsChanged(const UEM::EventContext&) {
    Rebind();
}

// Clearing has to come first: BindSlots touches only views whose slot is in the manager's lists,
// so a slot that has dropped out would otherwise keep showing its old chest. The refresh at the
// end shows the new state without waiting for the timer.
void ChestsSubstate::Rebind() {
    for (auto* list : {&slotsParents, &freeSlotsParents}) {
        for (const auto& slotView : *list) {
            if (ChestSlotRepresentation* found = slotView.Get()) {
                found->ClearSlot();
            }
        }
    }
    BindSlots();
    RefreshSlots();
}

void ChestsSubstate::BindSlots() {
    const ChestManager* chests = Chests();
    if (!chests) {
        return;
    }
    auto bind = [](const ChestManager::ChestSlots& slots,
                   const std::vector<Engine::Ref<ChestSlotRepresentation>>& views) {
        for (const auto& slot : slots) {
            // The slot's own index picks the view, not its place in the list, so the lists may
            // come in any order. With 4 views, an index of -1 or 4 is skipped.
            if (slot->index >= 0 && static_cast<size_t>(slot->index) < views.size()) {
                if (ChestSlotRepresentation* slotView = views[static_cast<size_t>(slot->index)].Get()) {
                    slotView->SetupSlot(slot);
                }
            }
        }
    };
    bind(chests->NormalChestSlots(), slotsParents);
    bind(chests->FreeChestSlots(), freeSlotsParents);
}

// Runs over all views, bound or not, so UpdateSlot is also called on views that have no slot at
// the moment.
void ChestsSubstate::RefreshSlots() {
    for (auto* list : {&slotsParents, &freeSlotsParents}) {
        for (const auto& slotView : *list) {
            if (ChestSlotRepresentation* found = slotView.Get()) {
                found->UpdateSlot();
            }
        }
    }
}

Engine::GameObject* BuildChestsSubstateView(Engine::GameObject* parent) {
    // Both rows and their titles span 692 units about the middle, so they fit the tab's content
    // also when it is lowered under the top banner's space.
    Engine::GameObject* root = ViewLayout::Stretched("ChestsSubstateView", parent);
    auto* connector = root->AddComponent<ChestsSubstateConnector>();
    const ChestManager* chests = Chests();
    auto row = [root](const std::string& name, const std::string& key, const std::string& fallback, int count,
                      float y, std::vector<Engine::Ref<Engine::GameObject>>& containers) {
        Engine::GameObject* title = ViewLayout::Centered(name + "Title", root, {1100, 40}, {0, y + 174});
        ViewLayout::AddLabel(title, fallback, 34, Engine::Color(1, 1, 1, 0.8f),
                             Engine::TextAnchor::MiddleLeft)
            ->fontStyle = Engine::FontStyle::Bold;
        Common::Managers::TranslateText::Add(title, key, fallback);
        // Up to 4 slots stand 280 units apart; from 5 on, 1160 units are shared out, which gives
        // 232 for 5. The test for 0 avoids a division by zero.
        const float spacing = count > 0 ? std::min(280.0f, 1160.0f / static_cast<float>(count)) : 0;
        for (int i = 0; i < count; ++i) {
            // Centres the row on 0: 4 slots at spacing 280 land at -420, -140, 140 and 420.
            const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * spacing;
            containers.emplace_back(ViewLayout::Centered(name + std::to_string(i), root, {240, 300}, {x, y}));
        }
    };
    // Without a chest manager the view still gets 4 normal and 2 free containers. Containers are
    // appended from left to right, and that order gives them their slot index.
    row("Slot", "chest.slots.title", "Your chests", chests ? chests->SlotsCount() : 4, 154,
        connector->slotsParent);
    row("FreeSlot", "chest.free.title", "Free chests", chests ? chests->FreeSlotsCount() : 2, -194,
        connector->freeSlotsParent);
    return root;
}

} // namespace MainMenu
