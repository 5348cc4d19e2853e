#pragma once

#include "engine/ui/Graphic.h"
#include "utilities/behaviours/AnimateTextureOffset.h"

namespace Common::Behaviours {

// Scrolls the texture of the material its object's UI graphic draws with.
class AnimateGraphicTextureOffset : public AnimateTextureOffsetOf<Engine::Graphic> {
public:
    // The UI graphic of the same object, looked up at first use and kept while it lives.
    Engine::Graphic* graphic() { return Target(); }
};

} // namespace Common::Behaviours
