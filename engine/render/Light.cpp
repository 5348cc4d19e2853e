/*
 * Adds lights to the shared registry while they are enabled and picks the one to draw with; a
 * disabled sun is passed over for the registry's first light.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"

namespace Engine {

Light* Light::Current() {
    if (Light* sun = RenderSettings::Active().sun.Get(); sun && sun->IsActiveAndEnabled()) {
        return sun;
    }
    const auto& lights = RenderRegistry::Get().lights();
    return lights.empty() ? nullptr : lights.front();
}

void Light::OnEnable() {
    RenderRegistry::Get().Add(this);
}

void Light::OnDisable() {
    RenderRegistry::Get().Remove(this);
}

} // namespace Engine
