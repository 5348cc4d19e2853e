/*
 * Runs the arena and weapon steps as one small state machine around IsArenaSelected: the view's
 * buttons change the selection or the step, and UpdateView then rebuilds the visible page from
 * those fields. Confirming an arena raises an event that the game configuration listens to while
 * the tab is started; confirming a weapon equips it, raises a second event and pushes the
 * matchmaking state. Connection is checked at each press of start and shown through the button's
 * colour on each update.
 */
#include "ui/menu/ArenaSubstate.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/registry/DataAssetsManager.h"
#include "core/events/values/ReferenceValue.h"
#include "economy/arenas/ArenaUnlockManager.h"
#include "economy/items/Backpack.h"
#include "economy/items/Equipment.h"
#include "economy/items/ItemsManager.h"
#include "engine/log/Log.h"
#include "gameplay/content/ArenaConfig.h"
#include "gameplay/content/CrystalTypeChance.h"
#include "gameplay/content/GameConfig.h"
#include "gameplay/crystals/gems/GemSpritesManager.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "core/states/StateMachineManager.h"
#include "multiplayer/coordinator/MultiplayerManager.h"
#include "services/translations/TranslationsManager.h"
#include "ui/menu/WeaponLists.h"
#include "ui/toasts/ToastManager.h"

#include <algorithm>
#include <stdexcept>

namespace MainMenu {

namespace {

using Bus = UEM::UniversalEventsMagistral;
using Common::Managers::Manager;
using Common::Managers::States::State;

// Steps past either end land on the opposite end: with 5 entries, -1 becomes 4 and 5 becomes 0. An
// empty list also gives 0, so callers must test for emptiness before indexing.
int Wrapped(int index, int count) {
    if (count <= 0) {
        return 0;
    }
    return index < 0 ? count - 1 : (index >= count ? 0 : index);
}

} // namespace

// Empty references are left out, so callers can use the returned pointers without a null check.
std::vector<State*> ArenaSubstate::SubStates() const {
    std::vector<State*> states;
    for (const auto& entry : stateToTransforms) {
        if (State* state = entry.state.Get()) {
            states.push_back(state);
        }
    }
    return states;
}

const std::vector<std::shared_ptr<ArenaConfig>>& ArenaSubstate::ArenaConfigs() {
    // The flag is set once the registry has returned a list, even an empty one; until then each
    // call tries again. Null assets are dropped, so the entries can be dereferenced directly.
    if (!arenaConfigsRead) {
        if (auto* registry = Manager::Get<DataAssetsManager>()) {
            if (auto arenas = registry->GetAssetsFromCategory<ArenaConfig>(ArenaConfig::CategoryName)) {
                for (auto& arena : *arenas) {
                    if (arena) {
                        _ArenaConfigs.push_back(std::move(arena));
                    }
                }
                arenaConfigsRead = true;
            }
        }
    }
    return _ArenaConfigs;
}

void ArenaSubstate::RegisterArenaSelection(bool on) {
    if (!GameConfig) {
        return;
    }
    // Both branches bind the same object and method, so that the removal in FinishState names the
    // callback added in StartState.
    const auto callback = UEM::EventCallback::Bind(GameConfig.get(), &Gameplay::Game::GameConfig::OnArenaSelected);
    if (on) {
        Bus::Instance().RegisterForEvent<Events::ArenaSelectedEvent>(callback, Bus::EventLifeTime::All,
                                                                     Bus::ListenerLifeTime::Game);
    } else {
        Bus::Instance().UnregisterForEvent<Events::ArenaSelectedEvent>(callback);
    }
}

void ArenaSubstate::StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) {
    MainMenuSubstate::StartState(std::move(startParameter));
    if (!_multiplayerManager) {
        _multiplayerManager = Manager::Get<MultiplayerManager>();
    }
    SelectedWeapon = 0;
    auto* unlocks = Manager::Get<ArenaUnlockManager>();
    // Opens on the arena the unlock manager reports as last, or on the first one when there is no
    // such manager.
    SelectedArena = unlocks ? unlocks->GetLastIndex() : 0;
    IsArenaSelected = false;
    RegisterArenaSelection(true);
    BuildOwnedWeapons();

    // The handlers must be assigned before Init, because the connector skips a button whose
    // handler is empty.
    ArenaSubstateConnector* view = connector();
    view->OnStartGame = [this] { StartGame(); };
    view->OnArenaExit = [this] { OnArenaExit(); };
    view->OnArrowChangeLeft = [this] { ArrowButtonClicked(-1); };
    view->OnArrowChangeRight = [this] { ArrowButtonClicked(+1); };
    view->Init();
    UpdateView(true);

    for (const auto& entry : stateToTransforms) {
        State* nested = entry.state.Get();
        Engine::RectTransform* container = view->Container(entry.transformName);
        if (!nested || !container) {
            Engine::Log::Error("ArenaSubstate: no container named " + entry.transformName + " for a nested tab");
            continue;
        }
        // The nested tab receives its container and this tab as its start parameter. A missing
        // container costs just that tab, since the loop goes on.
        nested->StartState(std::make_shared<SubMenuStartParameter>(container, this));
    }
}

void ArenaSubstate::BuildOwnedWeapons() {
    // Cleared before the backpack is looked up, so a missing backpack leaves an empty list rather
    // than stale weapons.
    OwnedWeapons.clear();
    auto* backpack = BackpackReference ? BackpackReference->As<ItemVInventory::Backpack>() : nullptr;
    if (!backpack) {
        return;
    }
    for (WeaponItemDefinition* weapon : WeaponLists::Owned(*backpack, WeaponType.get())) {
        OwnedWeapons.emplace_back(weapon);
    }
}

std::vector<std::shared_ptr<Engine::Sprite>> ArenaSubstate::GemSprites(const ArenaConfig& arena) const {
    std::vector<CrystalTypeChance> chances;
    for (const auto& chance : arena.CrystalTypeChances()) {
        if (chance._Chance > 0) {
            chances.push_back(chance);
        }
    }
    // Likeliest gems come first and ties keep the arena's own order: chances of 20, 0, 50 and 20
    // become 50, 20 and 20, the zero having been filtered out above.
    std::stable_sort(chances.begin(), chances.end(),
                     [](const CrystalTypeChance& a, const CrystalTypeChance& b) { return a._Chance > b._Chance; });
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    const auto* gems = Manager::Get<UI::GemSpritesManager>();
    for (const auto& chance : chances) {
        try {
            // Without a sprite manager a null picture keeps the gem's place; a gem whose lookup
            // throws out_of_range is logged and gets no entry.
            sprites.push_back(gems ? gems->GetSprite(nullptr, chance._CrystalType) : nullptr);
        } catch (const std::out_of_range& missing) {
            Engine::Log::Warning(std::string("ArenaSubstate: ") + missing.what());
        }
    }
    return sprites;
}

// Adds a new page to the view at each call that has something to show; onLeft makes the previous
// page leave to the left. Set the step and the selection before calling it.
void ArenaSubstate::UpdateView(bool onLeft) {
    ArenaSubstateConnector* view = connector();
    if (IsArenaSelected) {
        BuildOwnedWeapons();
        view->ShowWeaponView();
        if (OwnedWeapons.empty()) {
            // Nothing to carry into a match: the start button waits for a weapon.
            view->SetGameButtonActive(false);
            return;
        }
        // The list has just been rebuilt and may be shorter than before: index 4 with 3 weapons
        // left falls back to 0.
        SelectedWeapon = Wrapped(SelectedWeapon, static_cast<int>(OwnedWeapons.size()));
        view->SetGameButtonActive(true);
        view->SetWeapon(*OwnedWeapons[static_cast<size_t>(SelectedWeapon)].Get(), onLeft);
        return;
    }
    view->ShowArenaView();
    const auto& arenas = ArenaConfigs();
    if (arenas.empty()) {
        arenaUnlocked = false;
        view->SetGameButtonActive(false);
        return;
    }
    SelectedArena = Wrapped(SelectedArena, static_cast<int>(arenas.size()));
    const ArenaConfig& arena = *arenas[static_cast<size_t>(SelectedArena)];
    auto* unlocks = Manager::Get<ArenaUnlockManager>();
    // The unlock manager is asked by the arena's own index, not by its position in the list.
    const int32_t index = arena.GetIndex();
    // Without an unlock manager the arena counts as unlocked, carries no latest mark and asks for
    // 0 trophies.
    arenaUnlocked = !unlocks || unlocks->IsArenaUnlocked(index);
    const bool latest = unlocks && unlocks->IsLastUnlockedArena(index);
    const int32_t required = unlocks ? unlocks->GetTrophiesRequired(index) : 0;
    // Stays null when the recommended weapon has no definition; the page is shown all the same.
    std::shared_ptr<Engine::Sprite> weaponSprite;
    if (auto* items = Manager::Get<ItemVInventory::ItemsManager>()) {
        if (auto* weapon = ItemVInventory::ItemsManager::DefinitionOf(items->GetTemplate(arena.RecomendedWeaponId()))) {
            weaponSprite = weapon->itemSprite;
        }
    }
    view->SetArena(arena.Sprite(), arena.Name(), arenaUnlocked, latest, GemSprites(arena), weaponSprite, onLeft,
                   required);
    // This is what holds back a locked arena: the start button cannot be pressed.
    view->SetGameButtonActive(arenaUnlocked);
}

bool ArenaSubstate::Connected() {
    // Looks the manager up again if it was not there when the state started; a missing manager
    // counts as disconnected.
    if (!_multiplayerManager) {
        _multiplayerManager = Manager::Get<MultiplayerManager>();
    }
    return _multiplayerManager && _multiplayerManager->CheckConnection();
}

void ArenaSubstate::ArrowButtonClicked(int direction) {
    if (IsArenaSelected) {
        SelectedWeapon = Wrapped(SelectedWeapon + direction, static_cast<int>(OwnedWeapons.size()));
    } else {
        SelectedArena = Wrapped(SelectedArena + direction, static_cast<int>(ArenaConfigs().size()));
    }
    // The right arrow passes true, so the current page leaves to the left and the next one enters
    // from the right.
    UpdateView(direction == 1);
}

void ArenaSubstate::StartGame() {
    if (!Connected()) {
        if (auto* toasts = Manager::Get<Common::GameUI::ToastManager>()) {
            toasts->ShowToast(Common::Managers::TranslationsManager::Translate(
                                  "disconnected", "YOU ARE DISCONNECTED. PLEASE CHECK YOUR INTERNET CONNECTION"),
                              DisconnectedToastSeconds);
        }
        return;
    }
    const auto& arenas = ArenaConfigs();
    if (!IsArenaSelected) {
        if (arenas.empty()) {
            return;
        }
        const auto& arena = arenas[static_cast<size_t>(SelectedArena)];
        // Raised while the arena is being confirmed, before the weapon step is shown, so the game
        // configuration's handler gets the arena ahead of the weapon choice.
        Bus::Instance().RaiseEvent<Events::ArenaSelectedEvent>(std::make_shared<const Events::ArenaSelectedEvent>(arena),
                                                               this, Bus::EventLifeTime::Scene);
        BuildOwnedWeapons();
        // The first weapon is the fallback when the recommended one is not owned.
        SelectedWeapon = 0;
        for (size_t i = 0; i < OwnedWeapons.size(); ++i) {
            if (OwnedWeapons[i] && OwnedWeapons[i].Get()->id == arena->RecomendedWeaponId()) {
                SelectedWeapon = static_cast<int>(i);
                break;
            }
        }
        // Must precede UpdateView, which picks the step to draw from this flag.
        IsArenaSelected = true;
        UpdateView(true);
        return;
    }
    // A weapon reference can be empty as well as the list, and dereferencing it below would fail.
    if (OwnedWeapons.empty() || !OwnedWeapons[static_cast<size_t>(SelectedWeapon)]) {
        return;
    }
    WeaponItemDefinition* weapon = OwnedWeapons[static_cast<size_t>(SelectedWeapon)].Get();
    if (auto* equipment = EquipmentReference ? EquipmentReference->As<ItemVInventory::Equipment>() : nullptr) {
        // The slot may still hold the weapon equipped when the game started: the chosen one
        // replaces it, and is kept for the next start.
        equipment->UnequipAll(false);
        if (!equipment->Equip(weapon, weapon->level)) {
            Engine::Log::Error("ArenaSubstate: the weapon " + weapon->id + " could not be equipped");
            return;
        }
        // Reached just after a successful Equip, so a refused weapon is not saved here.
        equipment->Save();
    }
    // Announced before the matchmaking state is pushed, so the choice is out by the time that
    // screen is requested.
    Bus::Instance().RaiseEvent<Events::WeaponSelectedEvent>(std::make_shared<const Events::WeaponSelectedEvent>(weapon),
                                                            this, Bus::EventLifeTime::Scene);
    if (!matchmakingState) {
        Engine::Log::Error("ArenaSubstate: no matchmaking screen is set, so no match can start");
    } else if (auto* machine = Manager::Get<Common::Managers::StateMachineManager>()) {
        machine->PushState(*matchmakingState);
    }
    // The tab is back at the arena step if it is shown again after matchmaking.
    IsArenaSelected = false;
}

void ArenaSubstate::OnArenaExit() {
    // SelectedArena is left alone, so the player returns to the arena just confirmed.
    IsArenaSelected = false;
    UpdateView(true);
}

void ArenaSubstate::UpdateState() {
    MainMenuSubstate::UpdateState();
    for (State* nested : SubStates()) {
        nested->UpdateState();
    }
    // Skipped for a locked arena; otherwise a working connection would give its disabled start
    // button the active colour.
    if (arenaUnlocked && connector()) {
        connector()->SetStartGameActive(Connected());
    }
}

void ArenaSubstate::UnfreezeState() {
    MainMenuSubstate::UnfreezeState();
    if (auto* equipment = EquipmentReference ? EquipmentReference->As<ItemVInventory::Equipment>() : nullptr) {
        equipment->UnequipAll(false);
    }
    // Coming back restarts the choice from the arena step, and the last unlocked arena is read
    // again because it may have changed while the tab was frozen.
    SelectedWeapon = 0;
    IsArenaSelected = false;
    auto* unlocks = Manager::Get<ArenaUnlockManager>();
    SelectedArena = unlocks ? unlocks->GetLastIndex() : 0;
    UpdateView(true);
    for (State* nested : SubStates()) {
        nested->UnfreezeState();
    }
    // UpdateView has just begun a slide; this cuts it short, so the returning player sees the
    // arena page already in place.
    connector()->ClearAnimation();
}

void ArenaSubstate::FinishState() {
    // Nested tabs finish before the base state, the reverse of StartState, where the base starts
    // first.
    for (State* nested : SubStates()) {
        nested->FinishState();
    }
    MainMenuSubstate::FinishState();
    IsArenaSelected = false;
    RegisterArenaSelection(false);
}

} // namespace MainMenu
