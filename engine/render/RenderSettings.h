#pragma once

#include "engine/math/Color.h"
#include "engine/object/EngineObject.h"

namespace Engine {

class Light;
class Scene;

enum class FogMode { Linear, Exponential, ExponentialSquared };

// The look of a scene: ambient light, sky colour, fog and the sun. Each scene has its own; the
// drawing uses the active scene's, so an arena loaded additively and made active brings its look.
struct RenderSettings {
    // Light from every direction, added to the sun's.
    Color ambientLight{0.35f, 0.37f, 0.42f, 1};
    // What cameras that clear to the sky show behind everything.
    Color skyColor{0.45f, 0.62f, 0.82f, 1};
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;
    // Linear fog: none nearer than the start, all of it from the end on (distances from the camera).
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    // The light of the scene; when empty, the first enabled light.
    Ref<Light> sun;

    // The active scene's settings (those of an untitled scene when none is active).
    static RenderSettings& Active();
    static RenderSettings& Of(Scene& scene);
};

} // namespace Engine
