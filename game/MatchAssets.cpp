/*
 * Builds the match's shared assets, publishes them in the data-asset registry and finds them again
 * by name. Create makes the objects with their starting values, Register adds them as one
 * category, and Find later collects pointers to the same objects into another set. Register, Find
 * and Named walk the set through the visitor templates below, which pair each name with its
 * member. The value headers are included because converting these pointers to the common asset
 * type needs complete types.
 */
#include "game/MatchAssets.h"

#include "core/events/registry/DataAssetsManager.h"
#include "core/events/values/BoolValue.h"
#include "core/events/values/EventPropagator.h"
#include "core/events/values/FloatValue.h"
#include "core/events/values/ReferenceValue.h"
#include "core/events/values/Vector2Value.h"
#include "core/events/values/Vector3Value.h"
#include "gameplay/content/GameConfig.h"
#include "gameplay/content/JumpValues.h"

namespace Game {

namespace {

// Calls visit(name, member) for every asset the set holds directly.
template <class Set, class Visit> void VisitAssets(Set& set, Visit&& visit) {
    // This list is the link between names and members. An asset left out here still compiles, but
    // is not registered, found or returned by Named. Keep each name equal to the one given in
    // Create. Set is a template parameter so that the same list serves a const set, which is read,
    // and a mutable one, whose slots Find fills.
    visit("GameConfig", set.gameConfig);
    visit("StartGame", set.startGame);
    visit("GameEnded", set.gameEnded);
    visit("ResetMatch", set.resetMatch);
    visit("OpponentFounded", set.opponentFounded);
    visit("OpponentOnArena", set.opponentOnArena);
    visit("GameTimer", set.gameTimer);
    visit("PlayerScore", set.playerScore);
    visit("OpponentScore", set.opponentScore);
    visit("GemUIScored", set.gemUIScored);
    visit("PickupTarget", set.pickupTarget);
    visit("PickupStartPointLeft", set.pickupStartPointLeft);
    visit("PickupStartPointRight", set.pickupStartPointRight);
    visit("WeaponGraphics", set.weaponGraphics);
    visit("SpecialAttackSpawnPoint", set.specialAttackSpawnPoint);
    visit("GameplayCanvas", set.gameplayCanvas);
    visit("UICamera", set.uiCamera);
    visit("CameraReference", set.cameraReference);
    visit("StickInput", set.stickInput);
    visit("JumpButton", set.jumpButton);
    visit("CameraButton", set.cameraButton);
    visit("AttackPressed", set.attackPressed);
    visit("AttackPressing", set.attackPressing);
    visit("PlayerSpeed", set.playerSpeed);
    visit("MaxAngleChange", set.maxAngleChange);
    visit("InAirSpeedMultiplier", set.inAirSpeedMultiplier);
    visit("InAirDrag", set.inAirDrag);
    visit("PlayerVelocity", set.playerVelocity);
    visit("JumpValues", set.jumpValues);
    visit("WeaponHit", set.weaponHit);
    visit("Player", set.player);
    visit("GemFlyAfterTime", set.gemFlyAfterTime);
    visit("GemAutoScoreTime", set.gemAutoScoreTime);
}

// The same for the values the jump values group.
template <class Jump, class Visit> void VisitJumpValues(Jump& jump, Visit&& visit) {
    // These names share one category with the directly held assets, so they must differ from the
    // names above.
    visit("JumpPower", jump.JumpPower);
    visit("JumpHeight", jump.JumpHeight);
    visit("Gravity", jump.Gravity);
    visit("DefaultGravity", jump.DefaultGravity);
    visit("JumpingGravity", jump.JumpingGravity);
    visit("FallingGravity", jump.FallingGravity);
    visit("GlidingGravity", jump.GlidingGravity);
    visit("JumpStartedHeight", jump.JumpStartedHeight);
    visit("JumpPressed", jump.JumpPressed);
    visit("JumpPressedHandled", jump.JumpPressedHandled);
    visit("IsGrounded", jump.IsGrounded);
    visit("IsFalling", jump.IsFalling);
}

// Every asset of the set, the values the jump values group included.
template <class Visit> void VisitAll(const MatchAssets& set, Visit&& visit) {
    VisitAssets(set, visit);
    // A set from Find may lack the jump values, and a default set has none; the group is then
    // skipped instead of dereferenced.
    if (set.jumpValues) {
        VisitJumpValues(*set.jumpValues, visit);
    }
}

// The name comes first in the call but last in the constructor: Make(slot, "GameTimer", 120.0f)
// constructs the value from (120.0f, "GameTimer"). Without further arguments, the constructor
// receives the name alone.
template <class T, class... Args> void Make(std::shared_ptr<T>& slot, const char* name, Args... args) {
    slot = std::make_shared<T>(args..., name);
}

} // namespace

// Each call allocates new objects, so two created sets share no values or events. Parts that must
// work together need the same set, directly or through the registry.
MatchAssets MatchAssets::Create() {
    MatchAssets set;
    set.gameConfig = std::make_shared<Gameplay::Game::GameConfig>("GameConfig");
    Make(set.startGame, "StartGame");
    Make(set.gameEnded, "GameEnded");
    Make(set.resetMatch, "ResetMatch");
    Make(set.opponentFounded, "OpponentFounded");
    Make(set.opponentOnArena, "OpponentOnArena");
    // Two minutes, as the timer counts in seconds.
    Make(set.gameTimer, "GameTimer", 120.0f);
    Make(set.playerScore, "PlayerScore", 0.0f);
    Make(set.opponentScore, "OpponentScore", 0.0f);
    Make(set.gemUIScored, "GemUIScored");
    Make(set.pickupTarget, "PickupTarget");
    Make(set.pickupStartPointLeft, "PickupStartPointLeft");
    Make(set.pickupStartPointRight, "PickupStartPointRight");
    Make(set.weaponGraphics, "WeaponGraphics");
    Make(set.specialAttackSpawnPoint, "SpecialAttackSpawnPoint");
    Make(set.gameplayCanvas, "GameplayCanvas");
    Make(set.uiCamera, "UICamera");
    Make(set.cameraReference, "CameraReference");
    Make(set.stickInput, "StickInput", Engine::Vector2());
    Make(set.jumpButton, "JumpButton");
    Make(set.cameraButton, "CameraButton");
    Make(set.attackPressed, "AttackPressed");
    Make(set.attackPressing, "AttackPressing");
    // Units per second and degrees per fixed step; the arenas are about 40 units across.
    Make(set.playerSpeed, "PlayerSpeed", 6.0f);
    // At 30 degrees per fixed step, a half turn of 180 degrees takes at least 6 steps.
    Make(set.maxAngleChange, "MaxAngleChange", 30.0f);
    Make(set.inAirSpeedMultiplier, "InAirSpeedMultiplier", 0.2f);
    Make(set.inAirDrag, "InAirDrag", 0.1f);
    Make(set.playerVelocity, "PlayerVelocity", Engine::Vector3());
    // Contacts are heard at once and kept in no history.
    Make(set.weaponHit, "WeaponHit");
    set.weaponHit->EventLifeTime = UEM::UniversalEventsMagistral::EventLifeTime::OneTime;
    Make(set.player, "Player");
    // The vector holds a range, not a position: x is the shortest wait and y the longest, in
    // seconds.
    Make(set.gemFlyAfterTime, "GemFlyAfterTime", Engine::Vector2(0.3f, 0.7f));
    Make(set.gemAutoScoreTime, "GemAutoScoreTime", 2.0f);

    // The group starts without usable members, so each of its values is made here too.
    // VisitJumpValues later hands them out under the same names.
    set.jumpValues = std::make_shared<JumpValues>("JumpValues");
    JumpValues& jump = *set.jumpValues;
    Make(jump.JumpPower, "JumpPower", 10.0f);
    Make(jump.JumpHeight, "JumpHeight", 2.0f);
    Make(jump.Gravity, "Gravity", 0.0f);
    Make(jump.DefaultGravity, "DefaultGravity", 20.0f);
    Make(jump.JumpingGravity, "JumpingGravity", 20.0f);
    Make(jump.FallingGravity, "FallingGravity", 30.0f);
    Make(jump.GlidingGravity, "GlidingGravity", 2.0f);
    Make(jump.JumpStartedHeight, "JumpStartedHeight", 0.0f);
    Make(jump.JumpPressed, "JumpPressed", false);
    Make(jump.JumpPressedHandled, "JumpPressedHandled", false);
    // The player spawns standing.
    Make(jump.IsGrounded, "IsGrounded", true);
    Make(jump.IsFalling, "IsFalling", false);
    return set;
}

MatchAssets MatchAssets::Find(const DataAssetsManager& registry) {
    MatchAssets set;
    // Each slot's own pointer type decides which asset type is requested; decay strips the
    // reference so that element_type can be read. Only the direct assets are looked up, because
    // the jump values asset found here already carries its grouped values.
    VisitAssets(set, [&](const char* name, auto& slot) {
        slot = registry.GetAsset<typename std::decay_t<decltype(slot)>::element_type>(name);
    });
    return set;
}

// Copies shared pointers, not assets, so the registry and this set refer to the same objects and
// keep them alive together. A second call would append a second category, as nothing here looks
// for an existing one.
void MatchAssets::Register(DataAssetsManager& registry) const {
    DataAssetsManager::SOCategory category{CategoryName, {}};
    VisitAll(*this, [&](const char* name, const auto& slot) { category.Items.push_back({name, slot}); });
    registry.AssetCategories.push_back(std::move(category));
}

std::shared_ptr<Engine::Asset> MatchAssets::Named(const std::string& name) const {
    std::shared_ptr<Engine::Asset> found;
    VisitAll(*this, [&](const char* each, const auto& slot) {
        // The visit cannot stop early, so the test on found keeps the first match. The comparison
        // is by text, since one side is a std::string, and is case-sensitive.
        if (!found && name == each) {
            found = slot;
        }
    });
    return found;
}

} // namespace Game
