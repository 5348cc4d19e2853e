#pragma once

#include "app/AppOptions.h"

#include <cstddef>
#include <vector>

namespace Engine {
class Display;
}

namespace App {

// Takes the screenshots of a scripted run: once a shot's time has come the display is asked for a
// copy of the next frame, which is saved as the shot's PNG file after it is drawn.
class ScriptedScreenshots {
public:
    ScriptedScreenshots(std::vector<ScriptedScreenshot> shots, Engine::Display* display);

    // Call before every frame: asks for the frame when the next shot is due.
    void BeforeFrame();
    // Call after every frame: saves the frame asked for.
    void AfterFrame();
    // At the end of the run: logs the shots whose time never came; true when every shot was saved.
    bool Finish() const;

private:
    std::vector<ScriptedScreenshot> shots;
    Engine::Display* display;
    size_t next = 0;
    bool asked = false;
    int failed = 0;
};

} // namespace App
