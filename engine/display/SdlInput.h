#pragma once

#include <SDL.h>
#include <map>

namespace Engine {

class InputSystem;

// Reads the window's pending SDL events: each goes to Dear ImGui, and to the game's input unless
// the developer interface takes it (presses over its windows, keys while it edits text; releases
// always reach the game). Touches come from finger events, the mouse from mouse events (SDL's
// synthesised touch/mouse events are switched off); positions become screen pixels, Y up. A
// request to close the window asks the runtime to quit; losing focus releases everything held;
// minimising the window or sending the app to the background pauses the application.
class SdlInput {
public:
    void Poll(InputSystem& input);

private:
    std::map<SDL_FingerID, int> fingers_;
};

} // namespace Engine
