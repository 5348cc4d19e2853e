#pragma once

#include "engine/render/Renderer.h"
#include "utilities/behaviours/AnimateTextureOffset.h"

namespace Common::Behaviours {

// Scrolls the texture of its object's renderer's own material copy (the shared material stays).
class AnimateRendererTextureOffset : public AnimateTextureOffsetOf<Engine::Renderer> {
public:
    // The renderer of the same object, looked up at first use and kept while it lives.
    Engine::Renderer* rend() { return Target(); }
};

} // namespace Common::Behaviours
