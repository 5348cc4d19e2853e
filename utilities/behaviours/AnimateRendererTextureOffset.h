#pragma once

#include "engine/object/EngineObject.h"
#include "engine/render/Renderer.h"
#include "utilities/behaviours/AnimateTextureOffset.h"

namespace Common::Behaviours {

// Scrolls the texture of its object's renderer's own material copy (the shared material stays).
class AnimateRendererTextureOffset : public AnimateTextureOffset {
public:
    // The renderer of the same object, looked up at first use and kept while it lives.
    Engine::Renderer* rend();

protected:
    std::shared_ptr<Engine::Material> TargetMaterial() override;

private:
    Engine::Ref<Engine::Renderer> foundRenderer;
};

} // namespace Common::Behaviours
