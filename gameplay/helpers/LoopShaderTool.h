#pragma once

#include "engine/object/Component.h"
#include "engine/render/Material.h"

#include <memory>

// Drives two shader counters, one step a frame: "_Looper" runs a saw-tooth (counterValue goes
// Iter + counterValue mod counterSize, so 2, 3, ... 100, then 1, 2, ... with the defaults, shown
// over 100) and "_SinSpeed" a ramp that turns its step round at ±counterSize (shown over 100 and
// times pi). A counterSize of 0 keeps the counters still.
class LoopShaderTool : public Engine::Component {
public:
    std::shared_ptr<Engine::Material> TargetMaterial;
    float counterValueSin = 0;
    float counterValue = 1;
    float counterSize = 100;
    float Iter = 1;
    float IterSin = 1;

protected:
    void Update() override;
};
