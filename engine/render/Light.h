#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace Engine {

// A directional light: parallel rays along its object's forward direction, like sunlight. The
// scene is lit by one: RenderSettings::sun when set, else the first enabled light.
class Light : public Component {
public:
    Color color = Color::white();
    float intensity = 1;

    // The light the drawing uses now (nullptr when there is none).
    static Light* Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
