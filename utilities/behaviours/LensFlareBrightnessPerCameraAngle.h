#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/render/LensFlare.h"

namespace Common::Behaviours {

// Sets the brightness of its object's lens flare halfway between the two limits when created.
class LensFlareBrightnessPerCameraAngle : public Engine::Component {
public:
    float brightnessMin = 0;
    float brightnessMax = 3;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::LensFlare> lensFlare;
};

} // namespace Common::Behaviours
