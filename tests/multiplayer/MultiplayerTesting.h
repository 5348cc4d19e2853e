/*
 * Builds the small game world that the coordinator and bot tests share, with helpers to raise bus
 * events and read back what was raised. The constructor first registers a catch-all listener, then
 * builds the managers in one scene and hands the coordinator its event, score and config assets. A
 * test drives the game with Raise, which goes through the global bus, and checks the order of the
 * replies with Take, or reads the assets and managers kept as members. The runtime has to exist
 * before a scene and outlive it, since the scene holds just a reference to it.
 */
#pragma once

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/Event.h"
#include "core/events/registry/DataAssetsManager.h"
#include "core/events/values/EventPropagator.h"
#include "core/events/values/FloatValue.h"
#include "core/managers/ManagersContainer.h"
#include "core/states/StateMachineManager.h"
#include "economy/items/ItemsManager.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/time/Time.h"
#include "gameplay/content/ArenaConfig.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/GameConfig.h"
#include "gameplay/content/GemType.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/crystals/gems/GemSpritesManager.h"
#include "gameplay/items/ItemType.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "gameplay/match/SummaryState.h"
#include "multiplayer/coordinator/MultiplayerManager.h"
#include "tests/core/support/BuildScene.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/TestRuntime.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MultiplayerTesting {

using Bus = UEM::UniversalEventsMagistral;
using Engine::GameObject;

// A main scene with the coordinator and what it works with: the arenas "Meadow" and "Desert", an
// item registry of "sword_shard", "sword" and "axe" (weapons with their data at indices 1 and 2), the player-info
// service, a gem picture table of chips from red and blue crystals (indices 0 and 1) and the summary
// screen (never started) below a state machine, in the test's runtime.
// `extra` adds more below the container while the scene is built. Every bus payload raised is noted by type name with its game time.
struct CoordinatorScene {
    struct Raised {
        std::string type;
        double at;
    };

    explicit CoordinatorScene(Testing::TestRuntime& runtime, const std::function<void(GameObject* container)>& extra = {})
        : test(runtime) {
        // Registered before the scene is built, so raises made while the managers come up are
        // noted too. The lambda keeps `this`, so a scene must stay at one address and not be
        // copied or moved.
        Bus::Instance().RegisterForEvent<Events::Event>(
            UEM::EventCallback::FromLambda([this](const UEM::EventContext& context) {
                raised.push_back({context.Type().Name(), Engine::Time::timeAsDouble()});
            }),
            Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
        meadow->_BuildIndex = 2;
        // The selected arena is the second entry of the category list below, so its index is 1,
        // which the bot's card test expects.
        gameConfig->_SelectedArena = desert;
        CoreTesting::BuildScene([&] {
            GameObject* container = GameObject::Create("Managers");
            container->AddComponent<Common::Managers::ManagersContainer>();
            CoreTesting::AddManager<DataAssetsManager>(container)->AssetCategories = {
                {ArenaConfig::CategoryName, {{"Meadow", meadow}, {"Desert", desert}}}};
            items = CoreTesting::AddManager<ItemVInventory::ItemsManager>(container);
            // The first entry spells out std::pair so that the two plain brace lists after it
            // convert to the same type. Tests compare weapon indices with the positions in this
            // list (sword_shard 0, sword 1, axe 2), so an item put before them would shift the
            // expected numbers.
            for (auto [id, weapon] : {std::pair{"sword_shard", false}, {"sword", true}, {"axe", true}}) {
                GameObject* itemTemplate = GameObject::Create(id, items->gameObject());
                ItemVInventory::ItemDefinition* definition = nullptr;
                if (weapon) {
                    auto* weaponDefinition = itemTemplate->AddComponent<WeaponItemDefinition>();
                    weaponDefinition->_WeaponData = std::make_shared<Weapons::WeaponData>(id);
                    definition = weaponDefinition;
                } else {
                    definition = itemTemplate->AddComponent<ItemVInventory::ItemDefinition>();
                }
                definition->_itemType = weapon ? weaponType : shardType;
                items->items.push_back({itemTemplate, id, nullptr});
            }
            sprites = CoreTesting::AddManager<UI::GemSpritesManager>(container);
            // The order sets the picture index, which is the first number in the summary rows the
            // bot's drawing test expects.
            for (const auto& crystal : {red, blue}) {
                sprites->SpriteMappers.push_back({std::make_shared<Engine::Sprite>(crystal->GetName(), nullptr), {chip, crystal}});
            }
            playerInfo = CoreTesting::AddManager<PlayerInfoManager>(container);
            auto* machine = CoreTesting::AddManager<Common::Managers::StateMachineManager>(container);
            summary = CoreTesting::AddManager<SummaryState>(machine->gameObject());
            coordinator = CoreTesting::AddManager<MultiplayerManager>(container);
            // These are the very objects kept as members, so a test can raise or read an asset
            // directly and see what the coordinator does with it.
            coordinator->OpponentFounded = opponentFounded;
            coordinator->OpponentOnArena = opponentOnArena;
            coordinator->PlayerScore = playerScore;
            coordinator->OpponentScore = opponentScore;
            coordinator->GameConfig = gameConfig;
            coordinator->Summary = summary;
            // Runs last, when the managers above are already there. Calling an empty std::function
            // would throw, hence the check.
            if (extra) {
                extra(container);
            }
        });
    }

    // The payload types raised so far among `types`, in the order their deliveries ended (a raise
    // made while another is delivered ends first), and forgets every noted raise.
    std::vector<std::string> Take(const std::vector<std::string>& types) {
        std::vector<std::string> taken;
        for (const auto& each : raised) {
            if (std::find(types.begin(), types.end(), each.type) != types.end()) {
                taken.push_back(each.type);
            }
        }
        // Drops the unmatched types as well: after raises of A, B and A, taking A returns it twice
        // and a following Take of B is empty. Ask for all types of interest in one call.
        raised.clear();
        return taken;
    }
    // The type has to be written out at the call: neither the null default nor a shared_ptr to a
    // non-const event lets the compiler deduce it.
    template <class T> static void Raise(std::shared_ptr<const T> payload = nullptr) {
        Bus::Instance().RaiseEvent<T>(std::move(payload), nullptr, Bus::EventLifeTime::OneTime);
    }

    Testing::TestRuntime& test;
    // The assets are made by member initialisers, which run before the constructor's body, so the
    // build callback can already use them.
    std::shared_ptr<ArenaConfig> meadow = std::make_shared<ArenaConfig>("Meadow");
    std::shared_ptr<ArenaConfig> desert = std::make_shared<ArenaConfig>("Desert");
    std::shared_ptr<Gameplay::Game::GameConfig> gameConfig = std::make_shared<Gameplay::Game::GameConfig>("GameConfig");
    std::shared_ptr<ItemVInventory::ItemType> weaponType = std::make_shared<ItemVInventory::ItemType>("Weapon");
    std::shared_ptr<ItemVInventory::ItemType> shardType = std::make_shared<ItemVInventory::ItemType>("WeaponShard");
    std::shared_ptr<EventPropagator> opponentFounded = std::make_shared<EventPropagator>("OpponentFounded");
    std::shared_ptr<EventPropagator> opponentOnArena = std::make_shared<EventPropagator>("OpponentOnArena");
    std::shared_ptr<FloatValue> playerScore = std::make_shared<FloatValue>(0.0f, "PlayerScore");
    std::shared_ptr<FloatValue> opponentScore = std::make_shared<FloatValue>(0.0f, "OpponentScore");
    std::shared_ptr<Crystals::CrystalType> red = std::make_shared<Crystals::CrystalType>("Red");
    std::shared_ptr<Crystals::CrystalType> blue = std::make_shared<Crystals::CrystalType>("Blue");
    std::shared_ptr<Crystals::GemType> chip = std::make_shared<Crystals::GemType>("Chip");
    ItemVInventory::ItemsManager* items = nullptr;
    UI::GemSpritesManager* sprites = nullptr;
    PlayerInfoManager* playerInfo = nullptr;
    SummaryState* summary = nullptr;
    MultiplayerManager* coordinator = nullptr;
    std::vector<Raised> raised;
};

} // namespace MultiplayerTesting
