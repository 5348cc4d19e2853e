#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/ui/Text.h"

// The frame profiler's label: writes the report of the frame's phases (FrameLatencyStats) into
// its text every frame.
class FPSDisplay : public Engine::Component {
public:
    Engine::Ref<Engine::Text> FPSText;

protected:
    void Update() override;
};
