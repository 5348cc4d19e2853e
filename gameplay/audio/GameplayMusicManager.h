#pragma once

#include "core/managers/Manager.h"
#include "engine/object/EngineObject.h"
#include "gameplay/audio/ClipsList.h"

#include <memory>

namespace Engine {
class AudioSource;
}

namespace Common::Managers {
class StateMachineManager;
}

namespace Gameplay::Audio {

// A playlist player on the audio source of its object: while switched on it waits a random pause
// (real time) after each clip, then plays a weighted random clip other than the last one with a
// random pitch jitter. Off unless scene data or a control switches it on.
class MusicManager : public Common::Managers::Manager {
public:
    // Scene data.
    std::shared_ptr<ClipsList> availableClips;
    float maxPitchChange = 0;
    float minPauseBetweenClips = 0;
    float maxPauseBetweenClips = 0;
    bool shouldPlay = false;

    void SetStatus(bool play) { shouldPlay = play; }
    bool CanPlay() const { return true; }
    // The state machine service, looked up on first use and kept.
    Common::Managers::StateMachineManager* stateManager();
    void PlayNextClip();

    const std::shared_ptr<Engine::AudioClip>& currentClip() const { return currentClip_; }

protected:
    void Init() override;
    void Update() override;

private:
    std::shared_ptr<Engine::AudioClip> currentClip_;
    float startPauseTime = 0;
    float pauseBetweenClips = 0;
    bool pausing = false;
    Engine::Ref<Engine::AudioSource> source;
    float defaultPitch = 1;
    Engine::Ref<Common::Managers::StateMachineManager> _stateManager;
};

} // namespace Gameplay::Audio
