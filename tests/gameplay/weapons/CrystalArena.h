/*
 * Puts together a small playable match for scoring tests: content tables, a sword, crystals that
 * break into debris and gems, and a player who swings and collects. A press raises the attack
 * event, the blade passes its contacts on through a shared propagator, and hits, deaths and
 * collected gems are recorded from the bus in the order they are raised. Content comes first, then
 * the crystal kinds that refer to it, and Arena wires both into the movement arena's player.
 * Shared references link the parts, so the same object has to be given to both ends of a link.
 */
#pragma once

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/values/EventPropagator.h"
#include "core/events/values/FloatValue.h"
#include "core/events/values/ReferenceValue.h"
#include "core/events/values/Vector2Value.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Asset.h"
#include "engine/transform/Transform.h"
#include "gameplay/camera/CameraShakeSystem.h"
#include "gameplay/content/ArenaConfig.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/GameConfig.h"
#include "gameplay/content/Gem.h"
#include "gameplay/content/GemType.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/content/weapons/WeaponStatBaseAttackSpeed.h"
#include "gameplay/content/weapons/WeaponStatBaseDamage.h"
#include "gameplay/content/weapons/WeaponStats.h"
#include "gameplay/crystals/Crystal.h"
#include "gameplay/crystals/CrystalConfig.h"
#include "gameplay/crystals/CrystalSpawner.h"
#include "gameplay/crystals/CrystalTemplate.h"
#include "gameplay/crystals/DestroyedCrystal.h"
#include "gameplay/crystals/HPDisplayMesh.h"
#include "gameplay/crystals/gems/FlyToPlayer.h"
#include "gameplay/crystals/gems/GemSpritesManager.h"
#include "gameplay/crystals/gems/GemsCollector.h"
#include "gameplay/crystals/gems/Player.h"
#include "gameplay/crystals/systems/CrystalDieSystem.h"
#include "gameplay/crystals/systems/CrystalHitSystem.h"
#include "gameplay/crystals/systems/SystemInitializer.h"
#include "gameplay/movement/AttackController.h"
#include "gameplay/movement/ColliderTriggerFasade.h"
#include "gameplay/movement/WeaponController.h"
#include "gameplay/weapons/AttackAnimation.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/gameplay/movement/MovementTesting.h"

#include <memory>
#include <string>
#include <vector>

namespace CrystalTesting {

using Engine::Vector3;
using Bus = UEM::UniversalEventsMagistral;

// The match's content as an arena's data would give it: two crystal colours, two gem kinds with a
// score for each colour, and an arena drawing red or green crystals (30 and 50 hit points) that
// break into two gems.
struct Content {
    std::shared_ptr<Crystals::CrystalType> red = std::make_shared<Crystals::CrystalType>("Red");
    std::shared_ptr<Crystals::CrystalType> green = std::make_shared<Crystals::CrystalType>("Green");
    std::shared_ptr<Crystals::GemType> chip = std::make_shared<Crystals::GemType>("Chip");
    std::shared_ptr<Crystals::GemType> jewel = std::make_shared<Crystals::GemType>("Jewel");
    std::shared_ptr<ArenaConfig> arena = std::make_shared<ArenaConfig>("Meadow");
    std::shared_ptr<Gameplay::Game::GameConfig> game =
        std::make_shared<Gameplay::Game::GameConfig>("GameConfig");

    Content() {
        // A chip is worth 10 from a red crystal and 15 from a green one; a jewel is worth 40 and
        // 60.
        chip->crystalValues = {{red, 10}, {green, 15}};
        jewel->crystalValues = {{red, 40}, {green, 60}};
        // The chances add up to 1 in both tables (0.6 + 0.4 and 0.75 + 0.25). The drop count has a
        // single entry with chance 1, so the number of gems does not vary while their kinds do.
        arena->_CrystalTypeChances = {Chance(red, 0.6f, 30), Chance(green, 0.4f, 50)};
        arena->_GemTypeChances = {{chip, 0.75f}, {jewel, 0.25f}};
        arena->_DropCountChances = {{2, 1}};
        game->_SelectedArena = arena;
    }
    // The constructor takes just the type and the chance, so the hit points are set on the entry
    // before it is returned.
    static CrystalTypeChance Chance(std::shared_ptr<Crystals::CrystalType> type, float chance, float hp) {
        CrystalTypeChance entry(std::move(type), chance);
        entry._MaxHP = hp;
        return entry;
    }
};

// A weapon of `damage` per hit and `speed` attacks a second whose model is a blade (a trigger box
// one unit long ahead of the hand) relaying its contacts to `contacts`.
inline std::shared_ptr<Weapons::WeaponData> Weapon(float damage, float speed,
                                                   const std::shared_ptr<EventPropagator>& contacts) {
    auto weapon = std::make_shared<Weapons::WeaponData>("Sword");
    weapon->_Stats = std::make_shared<Weapons::WeaponStats>("Sword stats");
    weapon->_Stats->_Modifiers = {std::make_shared<Weapons::WeaponStats::Modifier>(
                                      std::make_shared<Weapons::WeaponStatBaseDamage>(), damage),
                                  std::make_shared<Weapons::WeaponStats::Modifier>(
                                      std::make_shared<Weapons::WeaponStatBaseAttackSpeed>(), speed)};
    // The recipe holds its own copy of the propagator pointer, so the event outlives this call and
    // is shared by the blades built from this weapon.
    weapon->_Template = std::make_shared<Engine::Prefab>("Blade", [contacts](Engine::GameObject* parent) {
        auto* blade = Engine::GameObject::Create("Blade", parent);
        auto* box = blade->AddComponent<Engine::BoxCollider>();
        // With its centre at 0.6 and a length of 1 the box covers z from 0.1 to 1.1, leaving a
        // small gap at the hand.
        box->center = Vector3(0, 0, 0.6f);
        box->size = Vector3(0.15f, 0.15f, 1.0f);
        // As a trigger the blade reports contacts and passes through crystals instead of pushing
        // against them.
        box->SetIsTrigger(true);
        auto* relay = blade->AddComponent<ColliderTriggerFasade>();
        relay->ColliderEvents = contacts;
        relay->OwnCollider = box;
        return blade;
    });
    return weapon;
}

// A crystal template of that colour: a 0.8 x 1.6 x 0.8 box standing on the ground with a crack
// that shows from half health; it breaks into debris (two shards with bodies) dropping gems that
// fly to `player`.
struct CrystalKind {
    std::shared_ptr<Crystals::CrystalConfig> config = std::make_shared<Crystals::CrystalConfig>();
    std::shared_ptr<Crystals::CrystalTemplate> crystal;
    std::shared_ptr<Engine::Prefab> debris;
    std::shared_ptr<Engine::Prefab> gem;
    std::shared_ptr<Engine::Prefab> explosion;

    // Works from the inside out: gem, then debris, then the config and last the crystal. The
    // debris and crystal recipes copy the pointers they need when they are created, so an earlier
    // one made later would be captured as null.
    CrystalKind(const std::shared_ptr<Crystals::CrystalType>& type,
                const std::shared_ptr<Gameplay::Game::GameConfig>& game,
                const std::shared_ptr<ReferenceValue>& player, const std::shared_ptr<Vector2Value>& flyAfter,
                const std::shared_ptr<FloatValue>& autoScore) {
        const std::string name = type->GetName();
        gem = std::make_shared<Engine::Prefab>(name + " gem", [=](Engine::GameObject* parent) {
            auto* object = Engine::GameObject::Create(name + " gem", parent);
            object->AddComponent<Gem>();
            auto* body = object->AddComponent<Engine::Rigidbody>();
            body->SetDrag(3);
            object->AddComponent<Engine::SphereCollider>()->radius = 0.15f;
            auto* flight = object->AddComponent<FlyToPlayer>();
            flight->PlayerReference = player;
            flight->FlyAfterTime = flyAfter;
            flight->AutoScoreTime = autoScore;
            return object;
        });
        // Copies the gem pointer and the name instead of capturing `this`, so the recipe stays
        // valid wherever the CrystalKind ends up.
        debris =
            std::make_shared<Engine::Prefab>(name + " debris", [gem = gem, name](Engine::GameObject* parent) {
                auto* object = Engine::GameObject::Create(name + " debris", parent);
                object->AddComponent<DestroyedCrystal>()->gemDataTemplate = gem;
                // The shards are 0.2 wide, so they cover x from -0.3 to -0.1 and from 0.1 to 0.3:
                // apart from each other and inside the crystal's width of 0.8.
                for (float x : {-0.2f, 0.2f}) {
                    auto* shard = Engine::GameObject::Create("Shard", object);
                    shard->transform().SetLocalPosition(Vector3(x, 0.5f, 0));
                    shard->AddComponent<Engine::Rigidbody>();
                    shard->AddComponent<Engine::BoxCollider>()->size = Vector3(0.2f, 0.2f, 0.2f);
                }
                return object;
            });
        explosion = std::make_shared<Engine::Prefab>(name + " explosion", [name](Engine::GameObject* parent) {
            return Engine::GameObject::Create(name + " explosion", parent);
        });
        config->SetName(name + " crystal");
        config->gameConfig = game;
        config->_CrystalType = type;
        // Takes the debris, not the gem; the gem is reached through the debris' own
        // gemDataTemplate.
        config->_GemTemplate = debris;
        config->_Explosion = explosion;
        config->_ExplosionSpawnOffset = Vector3(0, 1, 0);
        crystal = std::make_shared<Crystals::CrystalTemplate>(
            name + " crystal", config, [config = config, name](Engine::GameObject* parent) {
                auto* object = Engine::GameObject::Create(name + " crystal", parent);
                auto* box = object->AddComponent<Engine::BoxCollider>();
                // Half the height of 1.6, so the box rests on the object's origin and a spawn
                // position can be given as a point on the ground.
                box->center = Vector3(0, 0.8f, 0);
                box->size = Vector3(0.8f, 1.6f, 0.8f);
                auto* crack = Engine::GameObject::Create("Crack", object);
                auto* cracks = object->AddComponent<HPDisplayMesh>();
                // The threshold is a share of the full health: 15 of a red crystal's 30 points, 25
                // of a green one's 50.
                cracks->Meshes = {{crack, 0.5f}};
                auto* crystal = object->AddComponent<Crystals::Crystal>();
                crystal->_Config = config;
                crystal->_HPDispalys = {cracks};
                return object;
            });
    }
};

// A small arena for the match's scoring: MovementTesting's floor and player (standing at the
// origin, facing +z) with a sword in the right hand, the attack controller swinging it, the gems
// collector with its catching sphere, the three gameplay systems, and a crystal spawn point one
// and a half units in front of the player. One frame of 0.02 s is one fixed step.
struct Arena {
    static constexpr const char* HandName = "RightHand";

    Content content;
    // A picture for every gem kind of every colour, and one for each colour alone, in that order.
    std::vector<UI::GemSpritesManager::SpriteMapper> pictures = Pictures(content);
    // The gem picture table of the main scene.
    UI::GemSpritesManager* sprites = nullptr;
    // The lambda runs while this member is being constructed and uses `pictures` and `sprites`, so
    // both must stay declared above it. If `sprites` came later, its nullptr initialiser would
    // wipe out the pointer stored here.
    MovementTesting::Arena world{[this](Engine::GameObject* container) {
        sprites = CoreTesting::AddManager<UI::GemSpritesManager>(container);
        sprites->SpriteMappers = pictures;
    }};
    std::shared_ptr<ReferenceValue> playerReference = std::make_shared<ReferenceValue>("Player");
    std::shared_ptr<ReferenceValue> currentWeapon = std::make_shared<ReferenceValue>("CurrentWeapon");
    std::shared_ptr<EventPropagator> weaponHit = std::make_shared<EventPropagator>("WeaponHit");
    std::shared_ptr<Vector2Value> flyAfter = std::make_shared<Vector2Value>(Engine::Vector2(0.3f, 0.6f));
    std::shared_ptr<FloatValue> autoScore = std::make_shared<FloatValue>(1.5f);
    std::shared_ptr<FloatValue> score = std::make_shared<FloatValue>(0.0f, "PlayerScore");
    // By these numbers a red crystal (30) lasts three hits of 10 and a green one (50) lasts five.
    std::shared_ptr<Weapons::WeaponData> weapon = Weapon(10, 2, weaponHit);
    // The kinds copy the references declared above, so those members have to be initialised first.
    CrystalKind red{content.red, content.game, playerReference, flyAfter, autoScore};
    CrystalKind green{content.green, content.game, playerReference, flyAfter, autoScore};

    AttackController* attack = nullptr;
    GemsCollector* collector = nullptr;
    Engine::GameObject* crystalsParent = nullptr;
    // Every bus raise of these kinds, in order.
    std::vector<std::shared_ptr<const Events::CrystalHitEvent>> hits;
    std::vector<std::shared_ptr<const Events::CrystalDieEvent>> deaths;
    std::vector<std::shared_ptr<const Events::GemCollectedEvent>> collected;

    Arena() {
        weaponHit->EventLifeTime = Bus::EventLifeTime::OneTime;
        // The reference is given a plain pointer, so the `weapon` member is what keeps the data
        // alive.
        currentWeapon->SetValue(weapon.get());
        // Listening starts before the systems and the player exist, so none of their events are
        // missed.
        Listen(hits);
        Listen(deaths);
        Listen(collected);
        auto* holder = Engine::GameObject::Create("Systems");
        // Held inactive until the list of systems is filled in, since activation is what creates
        // them from it.
        holder->SetActive(false);
        auto* systems = holder->AddComponent<Systems::SystemInitializer>();
        systems->Systems = {Systems::SystemInitializer::SystemReference::Of<Systems::CrystalHitSystem>(),
                            Systems::SystemInitializer::SystemReference::Of<Systems::CrystalDieSystem>(),
                            Systems::SystemInitializer::SystemReference::Of<Systems::CameraShakeSystem>()};
        holder->SetActive(true);
        // The system can be looked up only after the activation above, and needs its config before
        // a crystal dies.
        Systems::SystemInitializer::GetSystem<Systems::CrystalDieSystem>()->GameConfig = content.game;
        // Equips the player while it is still inactive, so the added components start with their
        // references in place.
        world.Spawn({}, [this](Movement& movement) { EquipPlayer(*movement.gameObject()); });
        crystalsParent = Engine::GameObject::Create("Crystals");
    }

    // A spawn point at `position` under the crystals' parent; the spawner places its crystal as
    // soon as it is created. Answers the crystal placed (or null).
    Crystals::Crystal* SpawnCrystal(Vector3 position = Vector3(0, 0, 1.5f)) {
        Engine::GameObject* point = Engine::GameObject::Create("CrystalSpawnPoint", crystalsParent);
        // The spawner acts on activation, so it is kept off until its position, config and
        // crystals are set.
        point->SetActive(false);
        point->transform().SetPosition(position);
        auto* spawner = point->AddComponent<CrystalSpawner>();
        spawner->GameConfig = content.game;
        spawner->Crystals = {red.crystal, green.crystal};
        // The spawn point itself is already counted, so the search below covers just the children
        // added by the activation.
        int before = crystalsParent->childCount();
        point->SetActive(true);
        // Goes from the newest child back to the first new one: with 1 child before and 3 now it
        // looks at 2, then 1. If nothing was added the loop does not run and the result is null.
        for (int i = crystalsParent->childCount(); i-- > before;) {
            if (auto* crystal = crystalsParent->GetChild(i)->GetComponent<Crystals::Crystal>()) {
                return crystal;
            }
        }
        return nullptr;
    }

    // One press of the attack control.
    void Press() { world.attack->RaiseEvent(); }
    void Steps(int count) { world.Steps(count); }
    // Presses every frame for `seconds` of game time.
    void Swing(float seconds) {
        // Adding 0.5 rounds to the nearest frame count. 0.7f is stored slightly below 0.7, so 0.7f
        // / 0.02 is just under 35 and the cast alone would drop a frame.
        for (int i = 0; i < static_cast<int>(seconds / MovementTesting::Arena::Step + 0.5); ++i) {
            Press();
            world.Step1();
        }
    }
    // The gems now in the scene.
    std::vector<Gem*> Gems() const { return Engine::FindObjectsOfType<Gem>(); }

private:
    static std::vector<UI::GemSpritesManager::SpriteMapper> Pictures(const Content& content) {
        std::vector<UI::GemSpritesManager::SpriteMapper> pictures;
        for (const auto& crystal : {content.red, content.green}) {
            // The null entry stands for the colour alone. The names come out as "Red Chip", "Red
            // Jewel", "Red", then the same for green. It is spelled as a shared_ptr because the
            // elements of a braced list in a range-for must have one type.
            for (const auto& gem : {content.chip, content.jewel, std::shared_ptr<Crystals::GemType>()}) {
                std::string name = crystal->GetName() + (gem ? " " + gem->GetName() : "");
                pictures.push_back({std::make_shared<Engine::Sprite>(name, nullptr), {gem, crystal}});
            }
        }
        return pictures;
    }

    template <class T> void Listen(std::vector<std::shared_ptr<const T>>& into) {
        // The callback writes to the caller's vector by reference, so that vector must keep its
        // address as long as events arrive; an Arena must therefore not be moved.
        Bus::Instance().RegisterForEvent<T>(
            UEM::EventCallback::FromLambda(
                [&into](const UEM::EventContext& context) { into.push_back(context.Translate<T>()); }),
            Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
    }

    void EquipPlayer(Engine::GameObject& player) {
        auto* hand = Engine::GameObject::Create(HandName, &player);
        // With the player's centre at y = 1 the hand is 1.3 high. A blade held level, without
        // offset, reaches z = 0.2 + 1.1 = 1.3, past the front face of a crystal at the default
        // spot (1.5 - 0.4 = 1.1) and below its top at 1.6.
        hand->transform().SetLocalPosition(Vector3(0.35f, 0.3f, 0.2f));
        // The same pitch as the idle clip holds, so the hand does not jump when the animator takes
        // over.
        hand->transform().SetLocalRotation(Engine::Quaternion::Euler(-90, 0, 0));
        // Takes the place of the plain controller that Spawn assigned, so the "Walking" parameter
        // has to be added again below.
        auto controller = std::make_shared<Engine::AnimatorController>("Player");
        auto& idle = controller->AddState(
            "Idle", std::make_shared<Engine::AnimationClip>(
                        "Idle", 1.0f, true, Weapons::AttackAnimation::HandPitch(HandName, -90, -90)));
        controller->AddParameter("Walking", Engine::AnimatorControllerParameterType::Bool);
        // The first motion draws the hand back from -90 to -130 degrees and the second swings it
        // from -130 to 30. Each begins where the one before it ends; the idle pitch is the start.
        // The clips find the hand by name, hence the shared HandName.
        Weapons::AttackAnimation::Add(*controller, idle,
                                      {0.2f, 0.3f, Weapons::AttackAnimation::HandPitch(HandName, -90, -130),
                                       Weapons::AttackAnimation::HandPitch(HandName, -130, 30)});
        world.animator->SetController(controller);

        auto* sphere = Engine::GameObject::Create("GemCatcher", &player);
        auto* catcher = sphere->AddComponent<Engine::SphereCollider>();
        // Reaches 1.2 from the player's centre; being a trigger, it catches gems without pushing
        // them away.
        catcher->radius = 1.2f;
        catcher->SetIsTrigger(true);

        auto* weaponController = player.AddComponent<WeaponController>();
        weaponController->Hand = &hand->transform();
        weaponController->WeaponDataReference = currentWeapon;
        attack = player.AddComponent<AttackController>();
        attack->AttackPressed = world.attack;
        // The propagator the blade's relay was given, so contacts of the weapon arrive at this
        // controller.
        attack->WeaponHit = weaponHit;
        attack->AnimatorRef = world.animatorReference;
        attack->CurrentWeapon = currentWeapon;
        collector = player.AddComponent<GemsCollector>();
        collector->Score = score;
        // The gems' flight components hold this same reference, and it is how they find the player
        // to fly to.
        player.AddComponent<GemPlayer::Player>()->PlayerReference = playerReference;
    }
};

} // namespace CrystalTesting
