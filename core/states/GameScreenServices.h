#pragma once

#include "gameplay/audio/GameSound.h"
#include "services/stats/GameMode.h"

namespace States {

// The services that every game screen calls on its own behalf: interface sounds and frame
// statistics.
class GameScreenServices {
public:
    // Plays the interface sound once, without a parent object: the clip cache's clip for it
    // through the interface group of the game's mixer service.
    static void PlayGUISound(Gameplay::Audio::GameSound sound);
    // The frame-rate reporter of the statistics service, when there is one, counts under `mode`.
    static void SetFPSMode(Common::Managers::GameMode mode);
};

} // namespace States
