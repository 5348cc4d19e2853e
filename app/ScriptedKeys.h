#pragma once

#include "app/AppOptions.h"

#include <cstddef>
#include <vector>

namespace App {

// Plays the keys of a scripted run, as ScriptedClicks plays its clicks: each is pressed once its
// time has come and released before the next frame, or once its hold time has passed; several can
// be held at once (steering and swinging).
class ScriptedKeys {
public:
    explicit ScriptedKeys(std::vector<ScriptedKey> keys);

    // Call before every frame: releases the keys whose time is up, then presses the ones whose
    // time has come.
    void BeforeFrame();

private:
    std::vector<ScriptedKey> keys;
    size_t next = 0;
    struct Held {
        ScriptedKey key;
        double releaseAt;
    };
    std::vector<Held> held;
};

} // namespace App
