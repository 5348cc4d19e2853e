#pragma once

#include "core/events/EventContext.h"
#include "core/managers/Manager.h"
#include "gameplay/content/PlayerInfo.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class INicknameHolder;
class ReferenceValue;
class WeaponItemDefinition;

namespace ItemVInventory {
class ItemsManager;
}

// Who plays the next match: the local and the opponent's player cards, both nicknames and both
// weapons. The local card follows the menu's arena and weapon choices and the player's standing
// (trophies and tier), which it takes from PlayerStandingManager when it starts and from each
// StandingChangedEvent after.
class PlayerInfoManager : public Common::Managers::Manager {
public:
    // Scene data: the reference to the player's backpack (an IBackpack).
    std::shared_ptr<ReferenceValue> BackpackReference;

    PlayerInfo LocalPlayerInfo{0, 0, 0, 0, 1};
    // None until an opponent is known.
    std::optional<PlayerInfo> OpponentInfo;

    // The coordinator's local nickname in upper case; empty without a coordinator.
    std::string PlayerNickname();
    // Hands the nickname to the coordinator, which stores it and passes it on.
    void SetPlayerNickname(const std::string& nickname);
    // The coordinator's opponent nickname as it is.
    std::string OpponentNickname();
    // The weapon definitions (the registry templates') at the cards' weapon indices; nullptr
    // without a card, or for an index outside the registry or not naming a weapon.
    WeaponItemDefinition* PlayerWeapon();
    WeaponItemDefinition* OpponentWeapon();

    // Keeps the opponent's card and raises OpponentInfoChangedEvent.
    void SetOpponent(const PlayerInfo& opponentInfo);

    // The nickname service's reply to the request for the stored nickname: a JSON string becomes
    // the player's nickname; a reply holding no string, or an empty one, leaves the nickname as
    // it is.
    void OnNicknameReceived(const std::string& reply);

protected:
    // Builds the local card from the standing, asks the nickname service for the stored nickname
    // and starts watching the menu's choices and the standing.
    void Init() override;

private:
    void OnArenaSelected(const UEM::EventContext& context);
    void OnWeaponSelected(const UEM::EventContext& context);
    // The card takes the standing's trophies and tier; PlayerInfoChangedEvent is raised.
    void OnStandingChanged(const UEM::EventContext& context);
    void RaisePlayerInfoChanged();
    INicknameHolder* nicknames();
    ItemVInventory::ItemsManager* itemsManager();
    WeaponItemDefinition* WeaponAt(int32_t index);

    INicknameHolder* multiplayer = nullptr;
    ItemVInventory::ItemsManager* items = nullptr;
};
