#pragma once

#include "engine/runtime/Runtime.h"

#include <vector>

namespace Engine {

class Canvas;
class EventSystem;
class Graphic;
class UIDrawList;

// The runtime's UI service: knows the enabled canvases and event systems, lays the canvases out
// for the screen, routes pointer input at the start of every frame (after the input is read) and
// draws the canvases for the display.
class UISystem final : public FrameSystem {
public:
    UISystem();
    ~UISystem() override;
    // The current runtime's UI system, made on first use.
    static UISystem& Get();

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    void Register(EventSystem* eventSystem);
    void Unregister(EventSystem* eventSystem);
    // The event system enabled last (nullptr when none is enabled).
    EventSystem* currentEventSystem() const;

    // Root canvases on active objects, bottom first: ascending sortingOrder, equal orders in the
    // order they were enabled.
    std::vector<Canvas*> RootCanvases() const;
    // Every enabled graphic in the canvas's tree on an active object, in draw order.
    static std::vector<Graphic*> GraphicsInDrawOrder(const Canvas& root);

    // Lays every root canvas out for the current screen size.
    void UpdateLayout();
    // Lays out, then draws every root canvas, bottom first.
    void Draw(UIDrawList& list);

    void BeginFrame() override;
    // Lays out again after the frame's updates, headless as in a window, so what drawing reads
    // (and the state at the end of the frame) is the same whether or not anything is drawn.
    void Render() override;

private:
    std::vector<Canvas*> canvases_;
    std::vector<EventSystem*> eventSystems_;
};

} // namespace Engine
