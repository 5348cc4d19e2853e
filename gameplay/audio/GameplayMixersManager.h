#pragma once

#include "gameplay/audio/MixersManagerBase.h"

namespace Gameplay::Audio {

// The game's mixer service: the interface and music groups of the application mixer and the main
// level; plays interface sounds through the interface group.
class MixersManager : public Common::Audio::MixersManagerBase {
public:
    // The mixer's "Music" group; empty without a mixer or such a group.
    std::shared_ptr<Engine::AudioMixerGroup> musicMixerGroup;

    // Plays the clip once through this service's interface group (the default output without the
    // service or the group); nothing without a clip.
    static void Play(std::shared_ptr<Engine::AudioClip> clip);

protected:
    void Init() override;
};

} // namespace Gameplay::Audio
