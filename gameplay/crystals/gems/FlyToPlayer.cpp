/*
 * Runs a gem's flight as one routine started on enable: wait, kick, then a pursuit loop that has
 * no end of its own. The loop first pulls the rigidbody with growing force and later places it
 * directly. PlayerReached is not called from the flight; it is there for whoever detects the
 * contact.
 */
#include "gameplay/crystals/gems/FlyToPlayer.h"

#include "core/events/values/FloatValue.h"
#include "core/events/values/ReferenceValue.h"
#include "core/events/values/Vector2Value.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"
#include "utilities/extensions/VectorExtensionMethods.h"

Engine::GameObject* FlyToPlayer::Player() const {
    return PlayerReference ? PlayerReference->As<Engine::GameObject>() : nullptr;
}

void FlyToPlayer::PlayerReached() {
    if (!OnReachPlayer.Empty()) {
        OnReachPlayer.Invoke();
    }
}

float FlyToPlayer::ScaleAt(float distance) {
    // The scale runs from about 0.03 at a distance of 0.1 or less to about 0.57 at 2 or more.
    return Engine::Mathf::Clamp(distance, 0.1f, 2.0f) / 3.5f;
}

void FlyToPlayer::OnEnable() {
    StartRoutine(Fly());
}

Engine::Routine FlyToPlayer::Fly() {
    Engine::Vector2 wait = FlyAfterTime ? FlyAfterTime->Value() : Engine::Vector2();
    co_await Engine::WaitForSeconds(Engine::Random::Range(wait.x, wait.y));

    auto* body = GetComponent<Engine::Rigidbody>();
    // The + 1 on both upper bounds lets the whole-number draws reach MaxKick and MaxKickTilt
    // themselves.
    float r = static_cast<float>(Engine::Random::Range(MinKick, MaxKick + 1));
    float theta = static_cast<float>(Engine::Random::Range(MinKickTilt, MaxKickTilt + 1));
    float phi = static_cast<float>(Engine::Random::Range(0, 360));
    if (body) {
        body->AddForce(Common::Utils::VectorExtensionMethods::FromSpherical({}, r, theta, phi),
                       Engine::ForceMode::VelocityChange);
    }
    // The collider stays solid for the frame of the kick and turns into a trigger only afterwards.
    co_await Engine::NextFrame();

    if (auto* collider = GetComponent<Engine::Collider>()) {
        collider->SetIsTrigger(true);
    }
    float power = 0;
    float time = 0;
    bool warned = false;
    while (true) {
        // Looked up again every frame, so a player that appears late or is replaced is still
        // followed.
        Engine::GameObject* player = Player();
        if (!player) {
            if (!warned) {
                Engine::Log::Error("Gem " + gameObject()->GetName() + " has no player to fly to");
                warned = true;
            }
            co_await Engine::NextFrame();
            // Skips the time and power updates below, so waiting for a player doesn't use up the
            // pursuit time.
            continue;
        }
        const Engine::Transform& target = player->transform();
        Engine::Vector3 delta = target.position() + target.forward() - transform().position();
        float distance = delta.magnitude();
        transform().SetLocalScale(Engine::Vector3::one() * ScaleAt(distance));
        float step = Engine::Time::deltaTime();
        // Without an AutoScoreTime the gem is pulled for as long as the routine runs.
        if (AutoScoreTime && time > AutoScoreTime->Value()) {
            if (body) {
                body->MovePosition(target.position() + target.forward() * 0.5f);
            }
        } else {
            if (body) {
                body->AddForce(delta.normalized() * power, Engine::ForceMode::VelocityChange);
            }
            // Grows by the frame's seconds after being used, so the first pull is 0, the pull
            // after half a second is about 0.5, and MaxPull is reached after 2 s.
            power = Engine::Mathf::Clamp(power + step, 0.0f, MaxPull);
        }
        time += step;
        co_await Engine::NextFrame();
    }
}
