#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

#include <memory>
#include <vector>

class FloatValue;
class HPDisplayBase;

namespace Crystals {

class CrystalConfig;

// The component on every crystal of an arena: its configuration, its own hit points (a value
// asset made for each crystal when it is created, starting at the arena's hit points for its type)
// and the displays that show the damage.
class Crystal : public Engine::Component {
public:
    std::shared_ptr<CrystalConfig> _Config;
    std::vector<Engine::Ref<HPDisplayBase>> _HPDispalys;

    const std::shared_ptr<CrystalConfig>& Config() const { return _Config; }
    const std::vector<Engine::Ref<HPDisplayBase>>& HPDispalys() const { return _HPDispalys; }
    // Null until the component is created.
    const std::shared_ptr<FloatValue>& HP() const { return _HP; }

    // Set by the crystal-hit system when it announces this crystal's death; later hits (in the
    // frame of the death, before the object goes) deal no damage and raise no second death.
    bool IsDead() const { return dead_; }
    void MarkDead() { dead_ = true; }

protected:
    void Awake() override;

private:
    std::shared_ptr<FloatValue> _HP;
    bool dead_ = false;
};

} // namespace Crystals
