#pragma once

#include "core/events/EventContext.h"
#include "engine/object/EngineObject.h"
#include "ui/menu/ArenaSubstateConnector.h"
#include "ui/menu/MainMenuSubstate.h"

#include <memory>
#include <string>
#include <vector>

class ArenaConfig;
class MultiplayerManager;
class ReferenceValue;
class WeaponItemDefinition;
namespace Gameplay::Game {
class GameConfig;
}
namespace ItemVInventory {
class ItemType;
}

namespace MainMenu {

// The main-menu tab from which a match starts, in two steps within one view: an arena carousel
// (from the highest unlocked arena; a locked one cannot be started), then, once the player
// confirms the arena, a carousel of the player's owned weapons that opens on the arena's
// recommended weapon when it is owned. Confirming the weapon equips it and starts matchmaking.
// The tab can host nested tabs in named containers of its view, which it starts, updates,
// unfreezes and finishes with itself.
class ArenaSubstate : public MainMenuSubstate<ArenaSubstateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/ArenaSubstateConnector";
    static constexpr float DisconnectedToastSeconds = 2.5f;

    struct StateToTransformName {
        Engine::Ref<Common::Managers::States::State> state;
        std::string transformName;
    };

    // Scene data: the shared game configuration, the references holding the backpack and the
    // equipment, and the weapons' item type.
    std::shared_ptr<Gameplay::Game::GameConfig> GameConfig;
    std::shared_ptr<ReferenceValue> BackpackReference;
    std::shared_ptr<ReferenceValue> EquipmentReference;
    std::shared_ptr<ItemVInventory::ItemType> WeaponType;
    // The matchmaking screen's state type, pushed by play (the game's assembly sets it).
    const Engine::Type* matchmakingState = nullptr;
    // The nested tabs and the name of the view's container each one goes into.
    std::vector<StateToTransformName> stateToTransforms;

    // The owned weapons, the highest rarity first, each at its backpack level.
    std::vector<Engine::Ref<WeaponItemDefinition>> OwnedWeapons;
    int SelectedWeapon = 0;
    int SelectedArena = 0;
    bool IsArenaSelected = false;
    bool arenaUnlocked = false;

    ArenaSubstate() { uiTemplateResource = viewTemplate; }

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    void UpdateState() override;
    void UnfreezeState() override;
    void FinishState() override;

    // -1 the left arrow, +1 the right one: the weapon (weapon step) or arena moves, wrapping.
    void ArrowButtonClicked(int direction);
    // The start button: confirms the arena, or equips the weapon and starts matchmaking.
    void StartGame();
    // Back from the weapons to the arenas.
    void OnArenaExit();

    // The arena list, read once from the data assets.
    const std::vector<std::shared_ptr<ArenaConfig>>& ArenaConfigs();
    std::vector<Common::Managers::States::State*> SubStates() const;

private:
    void BuildOwnedWeapons();
    void UpdateView(bool onLeft);
    std::vector<std::shared_ptr<Engine::Sprite>> GemSprites(const ArenaConfig& arena) const;
    bool Connected();
    void RegisterArenaSelection(bool on);

    std::vector<std::shared_ptr<ArenaConfig>> _ArenaConfigs;
    bool arenaConfigsRead = false;
    MultiplayerManager* _multiplayerManager = nullptr;
};

} // namespace MainMenu
