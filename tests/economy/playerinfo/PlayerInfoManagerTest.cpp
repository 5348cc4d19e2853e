/*
 * Checks the service that keeps the player's card (arena, weapon, weapon level, trophies and tier)
 * and the opponent's. `Load` builds the surroundings and has to come first in each test, since the
 * pointers are null until then. Changes reach the card as a standing, as menu events on the bus or
 * as a direct call, and the fixture's listeners count what is announced in return. Nicknames take
 * another path, through the keeper registered among the managers.
 */
#include "economy/playerinfo/PlayerInfoManager.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/payloads/StandingChangedEvent.h"
#include "core/events/registry/DataAssetsManager.h"
#include "core/events/values/ReferenceValue.h"
#include "economy/items/ItemsManager.h"
#include "economy/playerinfo/INicknameHolder.h"
#include "economy/playerinfo/PlayerStandingManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "gameplay/content/ArenaConfig.h"
#include "gameplay/items/ItemType.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/gameplay/items/support/FakeBackpack.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Engine::GameObject;
using Bus = UEM::UniversalEventsMagistral;

// The coordinator's side of the nicknames: kept as they are set.
class NicknameKeeper : public Common::Managers::Manager, public INicknameHolder {
public:
    // Lower case on purpose, so that the upper case shown by the service can be told from what is
    // kept.
    std::string player = "ann";
    std::string opponent = "Bob the Bot";
    std::string PlayerNickname() const override { return player; }
    void SetPlayerNickname(const std::string& nickname) override { player = nickname; }
    std::string OpponentNickname() const override { return opponent; }

protected:
    void Init() override {}
};

// A registry of the shard "sword_shard" and the weapons "sword" and "axe" (indices 1 and 2), two
// arenas, a backpack holding the axe at level 3, and the player-info service.
class PlayerInfoManagerTest : public ::testing::Test {
protected:
    void Load(int storedTrophies = -1) {
        // The default -1 leaves the preference unset, as on a first run, while 0 would store a
        // real value. It is written before the managers load because the standing takes its
        // starting trophies from there.
        if (storedTrophies >= 0) {
            Engine::PlayerPrefs::SetInt("Player.trophies", storedTrophies);
        }
        backpack = GameObject::Create("Backpack")->AddComponent<ItemsTesting::FakeBackpack>();
        backpack->stacks = {{weaponType, 3, "axe", 1}};
        backpackReference->SetValue(backpack);
        CoreTesting::LoadManagers([&](GameObject* container) {
            // The order of this list gives the arena index: Desert is 1 as the second entry,
            // although it would come first by name.
            CoreTesting::AddManager<DataAssetsManager>(container)->AssetCategories = {
                {ArenaConfig::CategoryName, {{"Meadow", meadow}, {"Desert", desert}}}};
            auto* items = CoreTesting::AddManager<ItemVInventory::ItemsManager>(container);
            // Position gives the item index that the card uses. The shard sits at 0, so an index
            // can be within the registry and still name no weapon.
            for (auto [id, weapon] : {std::pair{"sword_shard", false}, {"sword", true}, {"axe", true}}) {
                GameObject* itemTemplate = GameObject::Create(id, items->gameObject());
                ItemVInventory::ItemDefinition* definition =
                    weapon ? itemTemplate->AddComponent<WeaponItemDefinition>()
                           : itemTemplate->AddComponent<ItemVInventory::ItemDefinition>();
                definition->_itemType = weapon ? weaponType : shardType;
                items->items.push_back({itemTemplate, id, nullptr});
            }
            standing = CoreTesting::AddManager<PlayerStandingManager>(container);
            playerInfo = CoreTesting::AddManager<PlayerInfoManager>(container);
            playerInfo->BackpackReference = backpackReference;
            nicknames = CoreTesting::AddManager<NicknameKeeper>(container);
        });
        // Both listeners are added after loading, and the tests count from zero from here on.
        Bus::Instance().RegisterForEvent<Events::PlayerInfoChangedEvent>(
            UEM::EventCallback::FromLambda([this](const UEM::EventContext&) { ++changes; }), Bus::EventLifeTime::All,
            Bus::ListenerLifeTime::Scene);
        Bus::Instance().RegisterForEvent<Events::StandingChangedEvent>(
            UEM::EventCallback::FromLambda([this](const UEM::EventContext& context) {
                standings.push_back(context.Translate<Events::StandingChangedEvent>()->Standing);
            }),
            Bus::EventLifeTime::All, Bus::ListenerLifeTime::Scene);
    }
    WeaponItemDefinition* Weapon(const std::string& id) const {
        return Common::Managers::Manager::Get<ItemVInventory::ItemsManager>()->GetTemplate(id)->GetComponent<WeaponItemDefinition>();
    }

    // Declared first, so it is constructed before the item types, arenas and reference below and
    // destroyed after them.
    Testing::TestRuntime test;
    std::shared_ptr<ItemVInventory::ItemType> weaponType = std::make_shared<ItemVInventory::ItemType>("Weapon");
    std::shared_ptr<ItemVInventory::ItemType> shardType = std::make_shared<ItemVInventory::ItemType>("Shard");
    std::shared_ptr<ArenaConfig> meadow = std::make_shared<ArenaConfig>("Meadow");
    std::shared_ptr<ArenaConfig> desert = std::make_shared<ArenaConfig>("Desert");
    std::shared_ptr<ReferenceValue> backpackReference = std::make_shared<ReferenceValue>("Backpack");
    ItemsTesting::FakeBackpack* backpack = nullptr;
    PlayerStandingManager* standing = nullptr;
    PlayerInfoManager* playerInfo = nullptr;
    NicknameKeeper* nicknames = nullptr;
    int changes = 0;
    std::vector<Events::PlayerStanding> standings;
};

TEST_F(PlayerInfoManagerTest, AFirstRunCardAndTheStandingThatArrives) {
    Load();
    // The values are arena index, weapon index, weapon level, trophies and tier. Nothing is chosen
    // yet, so the first four are 0, while the tier starts at 1.
    EXPECT_EQ(playerInfo->LocalPlayerInfo, PlayerInfo(0, 0, 0, 0, 1));
    EXPECT_FALSE(playerInfo->OpponentInfo);
    EXPECT_EQ(playerInfo->OpponentWeapon(), nullptr);

    // One standing: one notification carrying both values, the trophies stored at once, the card
    // following both, one change of the card.
    standing->SetStanding({.Trophies = 57, .GlobalTier = 4});
    EXPECT_EQ(standings, (std::vector<Events::PlayerStanding>{{.Trophies = 57, .GlobalTier = 4}}));
    EXPECT_EQ(standing->Standing(), (Events::PlayerStanding{.Trophies = 57, .GlobalTier = 4}));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Player.trophies"), 57);
    EXPECT_EQ(playerInfo->LocalPlayerInfo, PlayerInfo(0, 0, 0, 57, 4));
    EXPECT_EQ(changes, 1);

    // Every standing received is announced, the same one too.
    standing->SetStanding({.Trophies = 57, .GlobalTier = 4});
    EXPECT_EQ(standings.size(), 2u);
    // The card is announced again although its five values are unchanged, so listeners can't take
    // the event as proof of a difference.
    EXPECT_EQ(changes, 2);
}

TEST_F(PlayerInfoManagerTest, ALaterRunStartsFromTheStoredTrophiesAndTheFirstTier) {
    Load(420);
    // Only the trophies come back from the preferences; the tier is 1 again until a standing
    // arrives.
    EXPECT_EQ(standing->Standing(), (Events::PlayerStanding{.Trophies = 420, .GlobalTier = 1}));
    EXPECT_EQ(playerInfo->LocalPlayerInfo, PlayerInfo(0, 0, 0, 420, 1));
    // Taking over the stored trophies raises no event, so whoever needs the starting values has to
    // ask for them.
    EXPECT_TRUE(standings.empty());
}

TEST_F(PlayerInfoManagerTest, TheMenusChoicesChangeTheCardOnceEach) {
    Load();
    Bus& bus = Bus::Instance();
    bus.RaiseEvent<Events::ArenaSelectedEvent>(std::make_shared<Events::ArenaSelectedEvent>(desert), nullptr,
                                              Bus::EventLifeTime::Scene);
    EXPECT_EQ(playerInfo->LocalPlayerInfo.ArenaIndex(), 1);
    EXPECT_EQ(changes, 1);

    bus.RaiseEvent<Events::WeaponSelectedEvent>(std::make_shared<Events::WeaponSelectedEvent>(Weapon("axe")), nullptr,
                                               Bus::EventLifeTime::Scene);
    // "axe" is item 2 and the backpack holds it at level 3. The arena index 1 remains from the
    // earlier choice, so each event changes its own part of the card only.
    EXPECT_EQ(playerInfo->LocalPlayerInfo, PlayerInfo(1, 2, 3, 0, 1));
    EXPECT_EQ(playerInfo->PlayerWeapon(), Weapon("axe"));
    EXPECT_EQ(changes, 2);

    // A weapon that is not owned has no level.
    bus.RaiseEvent<Events::WeaponSelectedEvent>(std::make_shared<Events::WeaponSelectedEvent>(Weapon("sword")), nullptr,
                                               Bus::EventLifeTime::Scene);
    // "sword" is item 1 but not in the backpack, so its level becomes -1 instead of keeping the
    // axe's 3.
    EXPECT_EQ(playerInfo->LocalPlayerInfo, PlayerInfo(1, 1, -1, 0, 1));
    EXPECT_EQ(changes, 3);
}

TEST_F(PlayerInfoManagerTest, TheOpponentsCardAndWeapon) {
    Load();
    int opponentChanges = 0;
    Bus::Instance().RegisterForEvent<Events::OpponentInfoChangedEvent>(
        UEM::EventCallback::FromLambda([&](const UEM::EventContext&) { ++opponentChanges; }), Bus::EventLifeTime::All,
        Bus::ListenerLifeTime::Scene);
    playerInfo->SetOpponent(PlayerInfo(0, 2, 1, 80, 2));
    EXPECT_EQ(opponentChanges, 1);
    EXPECT_EQ(playerInfo->OpponentWeapon(), Weapon("axe"));

    // Indices that name no weapon read none.
    playerInfo->SetOpponent(PlayerInfo(0, 0, 1, 80, 2));
    // Index 0 is the shard, which is registered but has no weapon definition.
    EXPECT_EQ(playerInfo->OpponentWeapon(), nullptr);
    playerInfo->SetOpponent(PlayerInfo(0, 40, 1, 80, 2));
    // Index 40 lies past the three registered items and gives null as well, so an opponent's index
    // need not be checked before it is set.
    EXPECT_EQ(playerInfo->OpponentWeapon(), nullptr);
}

TEST_F(PlayerInfoManagerTest, NicknamesGoThroughTheCoordinator) {
    Load();
    // The player's nickname is put in upper case when it is read; the opponent's is passed on as
    // it is.
    EXPECT_EQ(playerInfo->PlayerNickname(), "ANN");
    EXPECT_EQ(playerInfo->OpponentNickname(), "Bob the Bot");
    playerInfo->SetPlayerNickname("Zoë");
    EXPECT_EQ(nicknames->player, "Zoë");
    // The keeper still has "Zoë" as typed. In UTF-8 "ë" takes two bytes, so changing the case byte
    // by byte as for ASCII would leave it small.
    EXPECT_EQ(playerInfo->PlayerNickname(), "ZOË");

    // The nickname service's reply: a JSON string is taken; anything else keeps the nickname.
    for (const char* reply : {"", "null", "42", "\"\"", "{\"nick\": \"x\"}"}) {
        // The fourth reply is a valid JSON string but an empty one, and it is turned down like the
        // null, the number and the object. None of them may throw or clear the nickname.
        playerInfo->OnNicknameReceived(reply);
        EXPECT_EQ(nicknames->player, "Zoë") << reply;
    }
    playerInfo->OnNicknameReceived("\"kai\"");
    // The JSON quotes are gone and the case is kept, since upper case belongs to reading and not
    // to storing.
    EXPECT_EQ(nicknames->player, "kai");
}

} // namespace
