/*
 * Each frame turns the chosen clock into a time step and adds the matching shift to the material's
 * current offset.
 */
#include "utilities/behaviours/AnimateTextureOffset.h"

#include "engine/render/Material.h"
#include "engine/time/Time.h"

namespace Common::Behaviours {

void AnimateTextureOffset::Update() {
    if (!realtime) {
        Check(Engine::Time::deltaTime());
        return;
    }
    // lastCheck advances only in real-time mode, so it marks the previous real-time frame.
    Check(Engine::Time::realtimeSinceStartup() - lastCheck);
    lastCheck = Engine::Time::realtimeSinceStartup();
}

void AnimateTextureOffset::Check(float delta) {
    if (std::shared_ptr<Engine::Material> material = TargetMaterial()) {
        material->SetTextureOffset(propertyName,
                                   material->GetTextureOffset(propertyName) + textureOffsetPerSecond * delta);
    }
}

} // namespace Common::Behaviours
