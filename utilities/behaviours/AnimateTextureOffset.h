#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"

#include <memory>
#include <string>

namespace Engine {
class Material;
}

namespace Common::Behaviours {

// Scrolls a texture of a material: every frame the offset of `propertyName` moves by
// textureOffsetPerSecond times the frame time, or in real-time mode by the real time since the
// last check (since start-up on the first frame). Which material it moves is the subclass's.
class AnimateTextureOffset : public Engine::Component {
public:
    bool realtime = false;
    Engine::Vector2 textureOffsetPerSecond;
    std::string propertyName = "_MainTex";

    float lastCheck = 0;

    // Moves the offset by textureOffsetPerSecond * delta.
    void Check(float delta);

protected:
    void Update() override;
    // The material moved (nullptr: nothing to move).
    virtual std::shared_ptr<Engine::Material> TargetMaterial() = 0;
};

} // namespace Common::Behaviours
