#pragma once

#include "app/AppOptions.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace App {

// Plays the clicks of a scripted run: each one presses a pointer at its screen point once its
// time has come and releases it before the next frame, as a quick tap does.
class ScriptedClicks {
public:
    explicit ScriptedClicks(std::vector<ScriptedClick> clicks);

    // Call before every frame: releases the pointer pressed before the previous frame, or
    // presses the next click when its time has come.
    void BeforeFrame();

private:
    std::vector<ScriptedClick> clicks;
    size_t next = 0;
    struct Held {
        int finger;
        ScriptedClick click;
    };
    std::optional<Held> held;
};

} // namespace App
