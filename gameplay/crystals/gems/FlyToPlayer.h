#pragma once

#include "core/events/values/CallbackList.h"
#include "engine/object/Component.h"
#include "engine/routines/Routine.h"

#include <memory>

class FloatValue;
class ReferenceValue;
class Vector2Value;

// Brings a dropped gem to the player by itself: after a random wait it is kicked nearly straight
// up, becomes a trigger and is pulled ever harder (for 2 s the pull grows) towards the point one
// unit in front of the player, shrinking as it comes near; once AutoScoreTime seconds of pursuit
// have passed it is placed half a unit in front of the player every frame, where the collector
// catches it. All of it runs in game time.
class FlyToPlayer : public Engine::Component {
public:
    // Kick: a speed of 9 to 13 units per second, 5 to 14 degrees off the up axis, any azimuth.
    static constexpr int MinKick = 9, MaxKick = 13;
    static constexpr int MinKickTilt = 5, MaxKickTilt = 14;
    static constexpr float MaxPull = 2;

    // Holds the player's object (its Player component fills it).
    std::shared_ptr<ReferenceValue> PlayerReference;
    // Smallest and largest wait before the kick, seconds.
    std::shared_ptr<Vector2Value> FlyAfterTime;
    // Seconds of pursuit after which the gem is placed on the player.
    std::shared_ptr<FloatValue> AutoScoreTime;
    CallbackList<> OnReachPlayer;

    // The object the reference holds, or null.
    Engine::GameObject* Player() const;
    // Tells OnReachPlayer's subscribers, when there are any.
    void PlayerReached();
    // Scale of a gem `distance` away from its target: clamp(distance, 0.1, 2) / 3.5.
    static float ScaleAt(float distance);

protected:
    void OnEnable() override;

private:
    Engine::Routine Fly();
};
