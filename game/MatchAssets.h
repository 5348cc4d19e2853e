#pragma once

#include <memory>
#include <string>

class BoolValue;
class DataAssetsManager;
class EventPropagator;
class FloatValue;
class JumpValues;
class ReferenceValue;
class Vector2Value;
class Vector3Value;
namespace Engine {
class Asset;
}
namespace Gameplay::Game {
class GameConfig;
}

namespace Game {

// The shared data assets of the match: one set per run, made with the main scene and registered
// in the data-asset registry (category "Match") under the names below, so that the screens, the
// services and the arena scenes, each wired apart, hold the same objects.
struct MatchAssets {
    static constexpr const char* CategoryName = "Match";

    // The arena of the next match ("GameConfig").
    std::shared_ptr<Gameplay::Game::GameConfig> gameConfig;
    // The start signal after the countdown ("StartGame"): the timer and the bot start on it.
    std::shared_ptr<EventPropagator> startGame;
    // The time is up, or the match was abandoned ("GameEnded").
    std::shared_ptr<EventPropagator> gameEnded;
    // The match values go back to their start ("ResetMatch").
    std::shared_ptr<EventPropagator> resetMatch;
    // The room holds both players ("OpponentFounded").
    std::shared_ptr<EventPropagator> opponentFounded;
    // Both sides have loaded the arena ("OpponentOnArena").
    std::shared_ptr<EventPropagator> opponentOnArena;
    // Seconds left in the match ("GameTimer").
    std::shared_ptr<FloatValue> gameTimer;
    // The running scores ("PlayerScore", "OpponentScore").
    std::shared_ptr<FloatValue> playerScore;
    std::shared_ptr<FloatValue> opponentScore;
    // Raised with the gem-collected event when a gem's picture reaches the HUD's score
    // ("GemUIScored"); the HUD's score label the pictures fly to and the two points bounding the
    // line they start from ("PickupTarget", "PickupStartPointLeft", "PickupStartPointRight").
    std::shared_ptr<EventPropagator> gemUIScored;
    std::shared_ptr<ReferenceValue> pickupTarget;
    std::shared_ptr<ReferenceValue> pickupStartPointLeft;
    std::shared_ptr<ReferenceValue> pickupStartPointRight;
    // The WeaponGraphics of the weapon model in the player's hand ("WeaponGraphics"): the skill
    // effects recolour it and the special attacks start ahead of it.
    std::shared_ptr<ReferenceValue> weaponGraphics;
    // The point ahead of the player's chest, facing where the player faces, that the special
    // attacks start from ("SpecialAttackSpawnPoint").
    std::shared_ptr<ReferenceValue> specialAttackSpawnPoint;
    // The arena's gameplay canvas and the main scene's interface camera, which this game does not
    // have ("GameplayCanvas", "UICamera").
    std::shared_ptr<ReferenceValue> gameplayCanvas;
    std::shared_ptr<ReferenceValue> uiCamera;
    // The transform of the arena's camera rig, whose heading the player follows ("CameraReference").
    std::shared_ptr<ReferenceValue> cameraReference;

    // The player's controls: the stick, the hold buttons, the attack press and its repeats while
    // held ("StickInput", "JumpButton", "CameraButton", "AttackPressed", "AttackPressing").
    std::shared_ptr<Vector2Value> stickInput;
    std::shared_ptr<ReferenceValue> jumpButton;
    std::shared_ptr<ReferenceValue> cameraButton;
    std::shared_ptr<EventPropagator> attackPressed;
    std::shared_ptr<EventPropagator> attackPressing;
    // The movement's tuning and state, changed at run time by weapon effects ("PlayerSpeed",
    // "MaxAngleChange", "InAirSpeedMultiplier", "InAirDrag", "PlayerVelocity", "JumpValues" and,
    // by their own names, the values the jump values group).
    std::shared_ptr<FloatValue> playerSpeed;
    std::shared_ptr<FloatValue> maxAngleChange;
    std::shared_ptr<FloatValue> inAirSpeedMultiplier;
    std::shared_ptr<FloatValue> inAirDrag;
    std::shared_ptr<Vector3Value> playerVelocity;
    std::shared_ptr<JumpValues> jumpValues;

    // The swing: the weapon blade's contacts ("WeaponHit").
    std::shared_ptr<EventPropagator> weaponHit;
    // The gems' flight: the player's object they fly to ("Player"), the wait before they fly
    // ("GemFlyAfterTime", least and most seconds) and the pursuit after which a gem is placed on
    // the player ("GemAutoScoreTime").
    std::shared_ptr<ReferenceValue> player;
    std::shared_ptr<Vector2Value> gemFlyAfterTime;
    std::shared_ptr<FloatValue> gemAutoScoreTime;

    // A new set with the game's tuning.
    static MatchAssets Create();
    // The set registered in the registry, each asset found by its name; an asset missing there
    // stays empty (the registry logs the missing name).
    static MatchAssets Find(const DataAssetsManager& registry);
    // The asset of the set registered under that name (the values the jump values group too);
    // null for a name the set does not hold.
    std::shared_ptr<Engine::Asset> Named(const std::string& name) const;
    // Appends the category with every asset of the set; before the registry's initialisation.
    void Register(DataAssetsManager& registry) const;
};

} // namespace Game
