#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

namespace Engine {
class GameObject;
class Image;
} // namespace Engine

namespace Common::Managers {

// The canvas background object of the game: a full-screen cover that the canvas service moves
// in front of the screens while they must wait (CanvasManager::SetBackground, for a rewarded ad
// that has not answered yet). In front it dims the screen and catches every touch; behind the
// screens, its first-sibling place, it is invisible and lets every touch through, so that it
// never hides a screen or the canvases below the main one.
class WaitingCover : public Engine::Component {
public:
    // The cover as the first child of the canvas object, behind the screens.
    static Engine::GameObject* Build(Engine::GameObject* canvas);

    // Whether the canvas service has moved it in front of the screens.
    bool covering() const;

protected:
    void LateUpdate() override;

private:
    void Apply(bool cover);

    Engine::Ref<Engine::Image> image;
    bool applied = true;
};

} // namespace Common::Managers
