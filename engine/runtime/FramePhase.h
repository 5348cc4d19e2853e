#pragma once

namespace Engine {

class Camera;

// The points of a frame that a listener can time (Runtime::AddPhaseListener). The runtime marks
// the first five in every frame that reaches them; the window display marks the camera ones
// around each camera it draws.
enum class FramePhase {
    FirstFixedStep, // before the first fixed step of the frame (none in a frame without one)
    Update,         // before the Update pass
    LateUpdate,     // before the LateUpdate pass
    Gui,            // before the OnGUI pass
    EndOfFrame,     // before the end-of-frame routines
    CameraPreCull,  // a camera starts choosing what it draws
    CameraPreRender, // a camera starts drawing
    CameraPostRender // a camera has drawn
};

class FramePhaseListener {
public:
    virtual ~FramePhaseListener() = default;
    // `camera` is the camera of the camera phases, null for the others.
    virtual void OnFramePhase(FramePhase phase, const Camera* camera) = 0;
};

} // namespace Engine
