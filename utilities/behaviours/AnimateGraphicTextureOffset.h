#pragma once

#include "engine/object/EngineObject.h"
#include "engine/ui/Graphic.h"
#include "utilities/behaviours/AnimateTextureOffset.h"

namespace Common::Behaviours {

// Scrolls the texture of the material its object's UI graphic draws with.
class AnimateGraphicTextureOffset : public AnimateTextureOffset {
public:
    // The UI graphic of the same object, looked up at first use and kept while it lives.
    Engine::Graphic* graphic();

protected:
    std::shared_ptr<Engine::Material> TargetMaterial() override;

private:
    Engine::Ref<Engine::Graphic> foundGraphic;
};

} // namespace Common::Behaviours
