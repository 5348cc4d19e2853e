#pragma once

#include "core/events/payloads/Event.h"
#include "core/events/payloads/StatsEvent.h"
#include "core/events/values/ReferenceValue.h"
#include "engine/object/EngineObject.h"

#include <cstdint>
#include <limits>
#include <memory>

// The feature types these payloads carry, by pointer only: the features that raise and read the
// payloads include their definitions.
class ArenaConfig;
class Gem;
class WeaponItemDefinition;
struct WeaponHitData;
namespace Crystals {
class Crystal;
}
namespace Gameplay::Game {
class GameConfig;
}
namespace MovementStates {
class BaseState;
}
namespace Weapons {
class WeaponData;
}

// Match and gameplay payloads of the bus.
namespace Events {

// The player picked an arena.
class ArenaSelectedEvent : public Event {
    ENGINE_TYPE(ArenaSelectedEvent, Event)
public:
    explicit ArenaSelectedEvent(std::shared_ptr<::ArenaConfig> arenaConfig)
        : ArenaConfig(std::move(arenaConfig)) {}

    std::shared_ptr<::ArenaConfig> ArenaConfig;
};

// A weapon was just equipped for the next match.
class WeaponSelectedEvent : public Event {
    ENGINE_TYPE(WeaponSelectedEvent, Event)
public:
    explicit WeaponSelectedEvent(Engine::Ref<::WeaponItemDefinition> weaponItemDefinition)
        : WeaponItemDefinition(std::move(weaponItemDefinition)) {}

    Engine::Ref<::WeaponItemDefinition> WeaponItemDefinition;
};

// Raised without a payload at the start of a swing.
class AttackStartedEvent : public Event {
    ENGINE_TYPE(AttackStartedEvent, Event)
};

// Raised without a payload at the hit moment of an attack.
class AttackPerformedEvent : public Event {
    ENGINE_TYPE(AttackPerformedEvent, Event)
};

// A weapon hit a crystal: an ordinary melee hit (with its contact, DirectDamage NaN) or a special
// attack's hit (SpecialHit, with its damage and no contact: WeaponHitData is null).
class CrystalHitEvent : public Event {
    ENGINE_TYPE(CrystalHitEvent, Event)
public:
    CrystalHitEvent(std::shared_ptr<Weapons::WeaponData> weaponData,
                    std::shared_ptr<const ::WeaponHitData> weaponHitData,
                    Engine::Ref<Crystals::Crystal> crystal)
        : WeaponData(std::move(weaponData)), WeaponHitData(std::move(weaponHitData)),
          CrystalData(std::move(crystal)), SpecialHit(false),
          DirectDamage(std::numeric_limits<float>::quiet_NaN()) {}
    CrystalHitEvent(std::shared_ptr<Weapons::WeaponData> weaponData, Engine::Ref<Crystals::Crystal> crystal,
                    float directDamage)
        : WeaponData(std::move(weaponData)), CrystalData(std::move(crystal)), SpecialHit(true),
          DirectDamage(directDamage) {}

    std::shared_ptr<Weapons::WeaponData> WeaponData;
    std::shared_ptr<const ::WeaponHitData> WeaponHitData;
    Engine::Ref<Crystals::Crystal> CrystalData;
    bool SpecialHit;
    float DirectDamage;
};

// A crystal's hit points ran out.
class CrystalDieEvent : public Event {
    ENGINE_TYPE(CrystalDieEvent, Event)
public:
    // From the hit that destroyed the crystal.
    explicit CrystalDieEvent(const CrystalHitEvent& hit)
        : WeaponData(hit.WeaponData), CrystalData(hit.CrystalData) {}
    CrystalDieEvent(std::shared_ptr<Weapons::WeaponData> weaponData, Engine::Ref<Crystals::Crystal> crystal)
        : WeaponData(std::move(weaponData)), CrystalData(std::move(crystal)) {}

    std::shared_ptr<Weapons::WeaponData> WeaponData;
    Engine::Ref<Crystals::Crystal> CrystalData;
};

// The player collected a gem. It carries a bare copy of the gem's values (crystal type, gem type,
// score), not the scene gem, which is destroyed right after: the summary and the collection read
// the values back from the scene history at the end of the match.
class GemCollectedEvent : public Event {
    ENGINE_TYPE(GemCollectedEvent, Event)
public:
    explicit GemCollectedEvent(std::shared_ptr<const ::Gem> gem) : Gem(std::move(gem)) {}

    std::shared_ptr<const ::Gem> Gem;
};

// The player's movement switched states; the states belong to the movement component.
class MovementStateChangedEvent : public Event {
    ENGINE_TYPE(MovementStateChangedEvent, Event)
public:
    MovementStateChangedEvent(MovementStates::BaseState* oldState, MovementStates::BaseState* newState)
        : OldState(oldState), NewState(newState) {}

    MovementStates::BaseState* OldState;
    MovementStates::BaseState* NewState;
};

struct GameEndedFields {
    bool won = false;
    bool tie = false;
    int32_t arenaPlayedIndex = 0;
};

// The match result is decided.
class GameEndedEvent : public Event, public GameEndedFields {
    ENGINE_TYPE(GameEndedEvent, Event)
public:
    explicit GameEndedEvent(const GameEndedFields& fields) : GameEndedFields(fields) {}
};

// Raised without a payload when the player returns to the menu after a match.
class GameOverEvent : public Event {
    ENGINE_TYPE(GameOverEvent, Event)
};

// Points were added to a ranking.
class RankingScoreChangedEvent : public Event {
    ENGINE_TYPE(RankingScoreChangedEvent, Event)
public:
    RankingScoreChangedEvent(int32_t scoreChange, bool globalRanking)
        : scoreChange(scoreChange), globalRanking(globalRanking) {}

    int32_t scoreChange;
    bool globalRanking;
};

struct EndGameStatFields {
    std::shared_ptr<Gameplay::Game::GameConfig> GameConfig;
    std::shared_ptr<ReferenceValue> CurrentWeapon;
    int64_t GameID = 0;
    int32_t Cups = 0;
    int32_t CupsDelta = 0;
    bool BotGame = false;
    float Score = 0;
    int32_t AdsShown = 0;
    // 1 win, 0 tie, -1 loss.
    int32_t Result = 0;
};

// End-of-match statistics, once the global ranking confirmed the trophy change.
class EndGameStatEvent : public StatsEvent, public EndGameStatFields {
    ENGINE_TYPE(EndGameStatEvent, StatsEvent)
public:
    explicit EndGameStatEvent(EndGameStatFields fields, const CurrencyFigures& currencies = {})
        : StatsEvent(currencies), EndGameStatFields(std::move(fields)) {}
};

struct StartGameFields {
    std::shared_ptr<Gameplay::Game::GameConfig> GameConfig;
    std::shared_ptr<ReferenceValue> CurrentWeapon;
    int64_t GameID = 0;
    int32_t Cups = 0;
    int32_t CupsDelta = 0;
};

// Both players have loaded the arena and the match starts.
class StartGameEvent : public StatsEvent, public StartGameFields {
    ENGINE_TYPE(StartGameEvent, StatsEvent)
public:
    explicit StartGameEvent(StartGameFields fields, const CurrencyFigures& currencies = {})
        : StatsEvent(currencies), StartGameFields(std::move(fields)) {}
};

} // namespace Events
