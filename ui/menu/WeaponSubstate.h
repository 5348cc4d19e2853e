#pragma once

#include "core/events/EventContext.h"
#include "engine/object/EngineObject.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "ui/menu/MainMenuSubstate.h"
#include "ui/menu/WeaponSubstateConnector.h"

#include <cstdint>
#include <memory>
#include <vector>

class ReferenceValue;
class WeaponItemDefinition;
namespace Gameplay {
class CurrencyAsset;
}
namespace ItemVInventory {
class Backpack;
class ItemType;
} // namespace ItemVInventory

namespace MainMenu {

// The main-menu tab listing every weapon as a card: the owned ones first (the rarest first) with
// their level, figures and shard progress, then the locked ones, greyed. An owned weapon whose
// shards are there shows an upgrade button, which opens the upgrade panel; its confirmation pays
// the shards and coins and then raises the level, or, short of coins, offers the way to more. The
// tab's mark tells of a weapon gained or become upgradable since the tab was last opened; the
// counts last acknowledged are kept in "last.owned" and "last.upgrade".
class WeaponSubstate : public MainMenuSubstate<WeaponSubstateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/WeaponSubstateConnector";
    static constexpr const char* LAST_OWNED_KEY = "last.owned";
    static constexpr const char* LAST_TO_UPGRADE_KEY = "last.upgrade";

    // Scene data.
    std::shared_ptr<ReferenceValue> BackpackReference;
    std::shared_ptr<ReferenceValue> EquipmentReference;
    std::shared_ptr<ItemVInventory::ItemType> WeaponType;
    std::shared_ptr<Engine::Prefab> WeaponCardTemplate;
    // The coins.
    std::shared_ptr<Gameplay::CurrencyAsset> Currency;
    // The upgrade button's colours for a price the player can pay, and for one it cannot.
    std::shared_ptr<GameUI::ColorRepeater> EnableRepeater;
    std::shared_ptr<GameUI::ColorRepeater> DisableRepeater;

    std::vector<WeaponItemDefinition*> AllWeapons;
    std::vector<WeaponItemDefinition*> OwnedWeapons;
    std::vector<WeaponItemDefinition*> LockedWeapons;
    int32_t lastOwned = 0;
    int32_t lastToUpgrade = 0;
    int32_t lastSavedOwned = 0;
    int32_t lastSavedUpgrade = 0;
    bool HasToShowExclamationMark = false;

    WeaponSubstate() { uiTemplateResource = viewTemplate; }

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    void FinishState() override;
    // Computes the lists first when they were never computed.
    bool ShowExclamationMark() const override;

    // Rebuilds the lists and the mark (whether the tab is open or not).
    void InitWeaponLists();
    // Opens the upgrade panel for the weapon at the price `reqSoft`.
    void ShowUpgrade(WeaponItemDefinition* currentWeapon, int32_t reqSoft);
    void CloseUpgrade();
    // The panel's button: without the coins the way to more coins is offered and nothing
    // changes; otherwise the upgrade is paid and granted, the cards refilled and the panel closed.
    void ConfirmUpgrade(WeaponItemDefinition* weapon, int32_t reqSoft);

    // The shard requirement (id and count) and the coins of the weapon's next level.
    struct NextLevelCost {
        std::string shardId;
        int32_t shards = 0;
        int32_t soft = 0;
    };
    static NextLevelCost CostOf(WeaponItemDefinition& weapon);
    // A shard or reward grant: the lists and the mark again.
    void OnInventoryChanged(const UEM::EventContext& context);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Fills the cards, creating them first when `instantiate`: five at once, then one a frame.
    Engine::Routine UpdateView(bool instantiate);
    void RestartCards(bool instantiate);
    ItemVInventory::Backpack* Backpack() const;

    Engine::RoutineHandle cardsRoutine;
    Engine::UIEvent<>::Listener closeListener;
};

// The tab's view template and the picture of its button.
Engine::GameObject* BuildWeaponSubstateView(Engine::GameObject* parent);
inline constexpr const char* WeaponsTabIconPath = "UI/Icons/Weapons";

} // namespace MainMenu
