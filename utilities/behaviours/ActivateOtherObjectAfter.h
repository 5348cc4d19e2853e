#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/object/GameObject.h"

#include <cstdint>
#include <limits>

namespace Common::Behaviours {

// Keeps another object inactive until `delay` seconds after it is armed (at creation or before the
// first frame step), then activates it once and disables itself.
class ActivateOtherObjectAfter : public Engine::Component {
public:
    enum class DelayMode : int32_t { FROM_CREATION = 0, FROM_START = 1 };

    Engine::Ref<Engine::GameObject> otherObject;
    float delay = 1;
    bool realtime = true;
    DelayMode delayMode = DelayMode::FROM_CREATION;

    float activationTime = std::numeric_limits<float>::max();

    // Arms the activation `delay` seconds from now (only with an object to activate).
    void Activate();
    void Check(float time);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    float Now() const;
};

} // namespace Common::Behaviours
