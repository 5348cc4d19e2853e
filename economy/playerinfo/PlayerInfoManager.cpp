/*
 * Keeps the local player's match details in step with the arena, weapon and standing events, and
 * resolves weapon indexes into weapon definitions. Each handler swaps LocalPlayerInfo for a
 * changed one and then announces it, so the assignment must come before RaisePlayerInfoChanged.
 * Nicknames are not held here: reads and writes go on to the INicknameHolder, including the name
 * that the nickname service sends in reply to Init.
 */
#include "economy/playerinfo/PlayerInfoManager.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/payloads/StandingChangedEvent.h"
#include "core/events/values/ReferenceValue.h"
#include "economy/items/ItemsManager.h"
#include "economy/playerinfo/INicknameHolder.h"
#include "economy/playerinfo/PlayerStandingManager.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "gameplay/content/ArenaConfig.h"
#include "gameplay/items/IBackpack.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "services/nicknames/NicknamesManager.h"
#include "utilities/extensions/Utf8.h"
#include "utilities/json/JSONHelper.h"

namespace {

using Bus = UEM::UniversalEventsMagistral;

} // namespace

void PlayerInfoManager::Init() {
    const auto* owner = Manager::Get<PlayerStandingManager>();
    // Later standings arrive by event, so the first is read directly; with no standing manager a
    // default one is used.
    const Events::PlayerStanding standing = owner ? owner->Standing() : Events::PlayerStanding{};
    LocalPlayerInfo = PlayerInfo(0, 0, 0, standing.Trophies, standing.GlobalTier);
    if (auto* nicknameService = Manager::Get<Common::Managers::NicknamesManager>()) {
        // The reply may come after this manager is gone, hence the Ref that is checked before use.
        nicknameService->GetNickname([self = Engine::Ref<PlayerInfoManager>(this)](const std::string& reply) {
            if (PlayerInfoManager* players = self.Get()) {
                players->OnNicknameReceived(reply);
            }
        });
    }

    // Registered after LocalPlayerInfo is seeded: the handlers build on its current value, and
    // seeding later would wipe out what they had stored.
    Bus& bus = Bus::Instance();
    bus.RegisterForEvent<Events::ArenaSelectedEvent>(
        UEM::EventCallback::Bind(this, &PlayerInfoManager::OnArenaSelected), Bus::EventLifeTime::All,
        Bus::ListenerLifeTime::Game);
    bus.RegisterForEvent<Events::WeaponSelectedEvent>(
        UEM::EventCallback::Bind(this, &PlayerInfoManager::OnWeaponSelected), Bus::EventLifeTime::All,
        Bus::ListenerLifeTime::Game);
    bus.RegisterForEvent<Events::StandingChangedEvent>(
        UEM::EventCallback::Bind(this, &PlayerInfoManager::OnStandingChanged), Bus::EventLifeTime::All,
        Bus::ListenerLifeTime::Game);
}

// Looked up on first use because the holder is a service above this one and may not be there
// during Init. A failed lookup is not remembered, so the next call tries again.
INicknameHolder* PlayerInfoManager::nicknames() {
    if (!multiplayer) {
        multiplayer = Manager::Get<INicknameHolder>();
    }
    return multiplayer;
}

ItemVInventory::ItemsManager* PlayerInfoManager::itemsManager() {
    if (!items) {
        items = Manager::Get<ItemVInventory::ItemsManager>();
    }
    return items;
}

std::string PlayerInfoManager::PlayerNickname() {
    INicknameHolder* holder = nicknames();
    // Upper case is applied on reading only; SetPlayerNickname hands the text over unchanged.
    return holder ? Utf8::ToUpper(holder->PlayerNickname()) : std::string();
}

void PlayerInfoManager::SetPlayerNickname(const std::string& nickname) {
    if (INicknameHolder* holder = nicknames()) {
        holder->SetPlayerNickname(nickname);
    } else {
        Engine::Log::Warning("PlayerInfoManager: no match coordinator keeps the nickname " + nickname);
    }
}

std::string PlayerInfoManager::OpponentNickname() {
    INicknameHolder* holder = nicknames();
    return holder ? holder->OpponentNickname() : std::string();
}

// Gives null when a link is missing: the items manager, the item, its template, or a
// WeaponItemDefinition on it. The result belongs to the item's template, so changing it changes
// the template, not a copy.
WeaponItemDefinition* PlayerInfoManager::WeaponAt(int32_t index) {
    ItemVInventory::ItemsManager* manager = itemsManager();
    const auto* item = manager ? manager->GetItemByIndex(index) : nullptr;
    Engine::GameObject* itemTemplate = item ? item->itemTemplate.Get() : nullptr;
    return itemTemplate ? itemTemplate->GetComponent<WeaponItemDefinition>() : nullptr;
}

WeaponItemDefinition* PlayerInfoManager::PlayerWeapon() {
    return WeaponAt(LocalPlayerInfo.WeaponIndex());
}

WeaponItemDefinition* PlayerInfoManager::OpponentWeapon() {
    return OpponentInfo ? WeaponAt(OpponentInfo->WeaponIndex()) : nullptr;
}

void PlayerInfoManager::SetOpponent(const PlayerInfo& opponentInfo) {
    // Stored before the event, which is raised without details, so listeners that ask back get the
    // new opponent.
    OpponentInfo = opponentInfo;
    Bus::Instance().RaiseEvent<Events::OpponentInfoChangedEvent>(
        std::make_shared<Events::OpponentInfoChangedEvent>(), this, Bus::EventLifeTime::OneTime);
}

void PlayerInfoManager::OnNicknameReceived(const std::string& reply) {
    Common::Utils::Json parsed = Common::Utils::JSONHelper::Deserialize<Common::Utils::Json>(reply);
    // The reply is JSON, so a name comes in quotes: "Ann" is taken as Ann, while null, a number or
    // "" leaves the stored nickname alone.
    if (!parsed.is_string() || parsed.get_ref<const std::string&>().empty()) {
        Engine::Log::Info("PlayerInfoManager: the nickname service holds no nickname; keeping the stored one");
        return;
    }
    SetPlayerNickname(parsed.get<std::string>());
}

void PlayerInfoManager::OnArenaSelected(const UEM::EventContext& context) {
    auto selected = context.Translate<Events::ArenaSelectedEvent>();
    if (!selected || !selected->ArenaConfig) {
        return;
    }
    LocalPlayerInfo = LocalPlayerInfo.ChangeArenaIndex(selected->ArenaConfig->GetIndex());
    RaisePlayerInfoChanged();
}

void PlayerInfoManager::OnWeaponSelected(const UEM::EventContext& context) {
    auto selected = context.Translate<Events::WeaponSelectedEvent>();
    WeaponItemDefinition* weapon = selected ? selected->WeaponItemDefinition.Get() : nullptr;
    if (!weapon) {
        return;
    }
    ItemVInventory::ItemsManager* manager = itemsManager();
    // -1 and NO_LEVEL are used when the items manager or the backpack is missing; the selection is
    // still stored and announced.
    const int32_t index = manager ? manager->GetItemIndex(weapon->id) : -1;
    const auto* backpack = BackpackReference ? BackpackReference->As<ItemVInventory::IBackpack>() : nullptr;
    const int32_t level = backpack ? backpack->GetLevel(weapon->itemType().get(), weapon->id)
                                   : ItemVInventory::IBackpack::NO_LEVEL;
    // Index and level change in one assignment and one event, so listeners do not see the new
    // weapon with the old level.
    LocalPlayerInfo = LocalPlayerInfo.ChangeWeaponIndex(index).ChangeWeaponLevel(level);
    RaisePlayerInfoChanged();
}

void PlayerInfoManager::OnStandingChanged(const UEM::EventContext& context) {
    auto changed = context.Translate<Events::StandingChangedEvent>();
    if (!changed) {
        return;
    }
    LocalPlayerInfo =
        LocalPlayerInfo.ChangeTrophies(changed->Standing.Trophies).ChangeGlobalTier(changed->Standing.GlobalTier);
    RaisePlayerInfoChanged();
}

void PlayerInfoManager::RaisePlayerInfoChanged() {
    // The event is created without data, so listeners have to read the details from this manager.
    Bus::Instance().RaiseEvent<Events::PlayerInfoChangedEvent>(std::make_shared<Events::PlayerInfoChangedEvent>(),
                                                               this, Bus::EventLifeTime::OneTime);
}
