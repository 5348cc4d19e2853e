#pragma once

#include "app/AppOptions.h"

#include <cstddef>
#include <vector>

namespace App {

// Plays the clicks of a scripted run: each one presses a pointer at its screen point once its
// time has come and releases it before the next frame, as a quick tap does, or once its hold
// time has passed; several can be held at once (the stick and the jump button).
class ScriptedClicks {
public:
    explicit ScriptedClicks(std::vector<ScriptedClick> clicks);

    // Call before every frame: releases the pointers whose time is up, then presses the clicks
    // whose time has come.
    void BeforeFrame();

private:
    std::vector<ScriptedClick> clicks;
    size_t next = 0;
    struct Held {
        int finger;
        ScriptedClick click;
        double releaseAt; // below the press time: before the frame after the press
    };
    std::vector<Held> held;
};

} // namespace App
