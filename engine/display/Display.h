#pragma once

#include "engine/runtime/Runtime.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct DisplayOptions {
    std::string title = "Game";
    int width = 1280;
    int height = 1024;
    bool vsync = true;
    // Show the frames-per-second overlay.
    bool showFps = true;
};

// A copy of a drawn frame: RGBA8 pixels, rows from the top.
struct FrameImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    // The pixel at (x, y) counted from the top-left corner, channels 0 to 255.
    std::array<uint8_t, 4> At(int x, int y) const;
    // Writes the frame as a PNG file; false (with an error logged) when it cannot be written.
    bool SavePng(const std::filesystem::path& file) const;
};

// Where frames are shown. The null display (the base) draws nothing, for headless runs; the
// window display opens an SDL2 window with an OpenGL context and Dear ImGui on top.
class Display : public FrameSystem {
public:
    // True when frames are presented at the display's rate (the loop then needs no pacing).
    virtual bool pacesFrames() const { return false; }
    virtual bool isWindowed() const { return false; }
    // What draws the frames ("OpenGL 4.5 ... llvmpipe ..."; empty for the null display).
    virtual std::string driverName() const { return {}; }
    // Asks for a copy of the next frame, taken once it is drawn and before it is shown; the
    // null display draws nothing and never gives one.
    virtual void CaptureNextFrame() {}
    const std::optional<FrameImage>& capturedFrame() const { return captured_; }

protected:
    std::optional<FrameImage> captured_;
};

// A window display, or nullptr (with an error logged) when no window can be opened.
std::unique_ptr<Display> CreateWindowDisplay(const DisplayOptions& options);

} // namespace Engine
