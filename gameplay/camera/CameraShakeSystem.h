#pragma once

#include "gameplay/crystals/systems/System.h"

#include <memory>

class ReferenceValue;
namespace UEM {
class EventContext;
}

namespace Systems {

// Shakes the live camera rig, when there is one: on a crystal's death, on every crystal hit and on
// landing (a switch into the ground state or one derived from it).
class CameraShakeSystem : public System {
public:
    struct Shake {
        float range;
        float duration;
    };
    static constexpr Shake DieShake{0.3f, 1.25f};
    static constexpr Shake HitShake{0.15f, 0.25f};
    static constexpr Shake LandShake{0.08f, 0.3f};

    // Registers its three listeners (every lifetime, Game listeners) and takes "CameraReference"
    // from the data-asset registry when there is one.
    CameraShakeSystem();

    // The camera's reference asset; the shakes go to the live rig and do not read it.
    std::shared_ptr<ReferenceValue> CameraReference;

    void OnCrystalDie(const UEM::EventContext& context);
    void OnCrystalHit(const UEM::EventContext& context);
    void OnMovementStateChange(const UEM::EventContext& context);
};

} // namespace Systems
