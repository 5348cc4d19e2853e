#pragma once

#include "core/managers/Manager.h"
#include "engine/object/EngineObject.h"

namespace Engine {
class Canvas;
class GameObject;
} // namespace Engine

namespace Common::Managers {

// Supplies the main UI canvas under which the screens place their views, and moves a shared
// background object in front of or behind the rest of the interface.
class CanvasManager : public Manager {
public:
    // The main canvas; found or created on first use of canvas() when not set.
    Engine::Ref<Engine::Canvas> mainCanvas;
    // Scene data; may be empty.
    Engine::Ref<Engine::GameObject> background;

    // The main canvas: the one set, else the first canvas of the loaded scenes (remembered), else
    // the default canvas made by CreateDefaultCanvas.
    Engine::Canvas* canvas();
    // True: the background at local position (0, 0, -500), last among its siblings (drawn above
    // them); false: at (0, 0, 0), first among its siblings.
    void SetBackground(bool enable);
    // Activates or deactivates the background object.
    void ShowBackground(bool enable);

    // A new overlay canvas "Canvas" scaled from 1280 x 1024 (expand, 100 reference pixels per
    // unit) with a graphics raycaster, and an "EventSystem" object with a standalone input module.
    static Engine::Canvas* CreateDefaultCanvas();

protected:
    void Init() override {}
};

} // namespace Common::Managers
