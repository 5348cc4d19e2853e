#pragma once

#include "engine/object/Component.h"

namespace Engine {
class CurvedText;
class Image;
class LetterSpacing;
} // namespace Engine

namespace Common::Managers {

// Dresses the bubble of a cross-promotion icon when it starts, with the container pictures and
// the layout of the controllers (the single icon's, else the multi-icon controller's pictures):
// the bubble picture scaled by its size / 1024, the background picture when there is one, the
// header's height, curve and letter spacing, and the turn of the icon's "Animator" part.
class CrosspromoContainerSetter : public Engine::Component {
public:
    Engine::Image* bubble = nullptr;
    Engine::Image* bgImage = nullptr;
    Engine::CurvedText* curveText = nullptr;
    Engine::LetterSpacing* letterSpacing = nullptr;

    // Nothing: the pictures are put on when the component starts.
    void SetSprites() {}

protected:
    void Start() override;

private:
    void FindParts();
};

} // namespace Common::Managers
