#pragma once

#include "engine/object/Object.h"
#include "gameplay/audio/GameSound.h"
#include "services/stats/GameMode.h"

#include <string>

namespace Gameplay {
class ModelManager;
}

namespace States {

// The services that every game screen calls on its own behalf: interface sounds, frame
// statistics and the ad switches.
class GameScreenServices {
public:
    // The screen's ad context: its class name in lower case without "state".
    static std::string AdContext(const Engine::Object& state);
    // The global banner module's switch for the screen's ad context; false without the module.
    static bool BannerEnabled(const Gameplay::ModelManager* model, const Engine::Object& state);
    // Whether the global banner module wants a banner now (a fresh draw at every call); false
    // without the module.
    static bool HasToShowGlobalBanner(const Gameplay::ModelManager* model);
    // The ads-free flag.
    static bool IsAdsFree();

    // Plays the interface sound once, without a parent object: the clip cache's clip for it
    // through the interface group of the game's mixer service.
    static void PlayGUISound(Gameplay::Audio::GameSound sound);
    // The frame-rate reporter of the statistics service, when there is one, counts under `mode`.
    static void SetFPSMode(Common::Managers::GameMode mode);
};

} // namespace States
