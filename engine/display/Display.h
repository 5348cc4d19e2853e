#pragma once

#include "engine/runtime/Runtime.h"

#include <memory>
#include <string>

namespace Engine {

struct DisplayOptions {
    std::string title = "Game";
    int width = 1280;
    int height = 1024;
    bool vsync = true;
    // Show the frames-per-second overlay.
    bool showFps = true;
};

// Where frames are shown. The null display (the base) draws nothing, for headless runs; the
// window display opens an SDL2 window with an OpenGL context and Dear ImGui on top.
class Display : public FrameSystem {
public:
    // True when frames are presented at the display's rate (the loop then needs no pacing).
    virtual bool pacesFrames() const { return false; }
    virtual bool isWindowed() const { return false; }
};

// A window display, or nullptr (with an error logged) when no window can be opened.
std::unique_ptr<Display> CreateWindowDisplay(const DisplayOptions& options);

} // namespace Engine
