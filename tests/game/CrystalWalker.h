#pragma once

#include "core/events/values/EventPropagator.h"
#include "core/events/values/ReferenceValue.h"
#include "core/events/values/Vector2Value.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"
#include "game/MatchAssets.h"
#include "gameplay/crystals/Crystal.h"

#include <algorithm>
#include <set>

namespace MatchTesting {

// A scripted player, as a new player plays: the stick walks it to stand before the nearest
// crystal on the ground (along the heading the camera gives it) and the attack control is pressed
// until the crystal breaks; a crystal not reached within 8 s is left. Call Steer before every
// frame of the match.
class CrystalWalker {
public:
    void Steer(const Game::MatchAssets& assets) {
        Engine::GameObject* player = assets.player->As<Engine::GameObject>();
        if (!player) {
            return;
        }
        const Engine::Transform& body = player->transform();
        const Vector3 forward = Flat(body.forward());
        const Vector3 right = Flat(body.right());
        Crystals::Crystal* target = Target(body.position());
        if (!target) {
            assets.stickInput->SetValue({});
            return;
        }
        Vector3 stand = target->transform().position() - forward * Reach;
        Vector3 way = Flat(stand - body.position());
        if (way.magnitude() > Near) {
            Vector3 direction = way.normalized() * std::min(1.0f, way.magnitude());
            assets.stickInput->SetValue({Vector3::Dot(direction, right), Vector3::Dot(direction, forward)});
        } else {
            assets.stickInput->SetValue({});
            assets.attackPressed->RaiseEvent();
            ++swings;
        }
    }

    int swings = 0;

private:
    using Vector3 = Engine::Vector3;
    // How far before a crystal's centre the player stands to swing, and how near that it must be.
    static constexpr float Reach = 1.3f;
    static constexpr float Near = 0.25f;
    static constexpr double GiveUpSeconds = 8;

    // The crystal being walked to, or the nearest one on the ground not given up on.
    Crystals::Crystal* Target(const Vector3& from) {
        auto crystals = Engine::FindObjectsOfType<Crystals::Crystal>();
        auto alive = [&](const Crystals::Crystal* crystal) { return std::find(crystals.begin(), crystals.end(), crystal) != crystals.end(); };
        if (current && alive(current) && Engine::Time::timeAsDouble() - currentSince < GiveUpSeconds) {
            return current;
        }
        if (current && alive(current)) {
            left.insert(current);
        }
        current = nullptr;
        float best = 1e9f;
        for (auto* crystal : crystals) {
            Vector3 at = crystal->transform().position();
            float distance = Flat(at - from).magnitude();
            if (at.y < 0.5f && !left.contains(crystal) && distance < best) {
                best = distance;
                current = crystal;
            }
        }
        currentSince = Engine::Time::timeAsDouble();
        return current;
    }

    static Vector3 Flat(Vector3 v) {
        v.y = 0;
        return v;
    }

    Crystals::Crystal* current = nullptr;
    double currentSince = 0;
    std::set<const Crystals::Crystal*> left;
};

} // namespace MatchTesting
