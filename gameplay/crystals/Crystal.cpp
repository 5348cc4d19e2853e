/*
 * Gives each crystal its own hit points, named after its object and zero without a configuration.
 */
#include "gameplay/crystals/Crystal.h"

#include "core/events/values/FloatValue.h"
#include "gameplay/crystals/CrystalConfig.h"

namespace Crystals {

void Crystal::Awake() {
    _HP = std::make_shared<FloatValue>(0.0f, gameObject()->GetName() + " HP");
    _HP->SetValue(_Config ? _Config->MaxHP() : 0.0f);
}

} // namespace Crystals
