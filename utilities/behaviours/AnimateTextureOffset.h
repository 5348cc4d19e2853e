#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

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

// The same, moving the material of a component of type T on the same object (looked up at first
// use and kept while it lives); T::material() gives the material T draws with.
template <class T> class AnimateTextureOffsetOf : public AnimateTextureOffset {
protected:
    T* Target() {
        if (!found_.Get()) {
            found_ = GetComponent<T>();
        }
        return found_.Get();
    }
    std::shared_ptr<Engine::Material> TargetMaterial() override {
        T* target = Target();
        return target ? target->material() : nullptr;
    }

private:
    Engine::Ref<T> found_;
};

} // namespace Common::Behaviours
