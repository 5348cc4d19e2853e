#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

#include <vector>

namespace Engine {
class RectTransform;
}

namespace Game {

// The start of a run made with --crosspromo-icons, a developer shortcut (the game itself shows no
// cross-promotion icon): whenever the main menu comes on top, it asks the cross-promotion service
// for `icons` icons of any campaign on the main canvas, in the menu's free corners, for the menu's
// screen, which removes them when another screen comes on top.
class CrosspromoPreview : public Engine::Component {
public:
    static constexpr int MaxIcons = 3;
    int icons = MaxIcons;

protected:
    void Update() override;

private:
    std::vector<Engine::RectTransform*> Pivots();

    std::vector<Engine::Ref<Engine::RectTransform>> pivots;
    bool shown = false;
};

} // namespace Game
