#pragma once

#include "engine/callback/Signal.h"
#include "engine/resources/Asset.h"

#include <memory>

namespace Gameplay::Audio {

// Music that scene controls ask to play, loop or stop; a music controller holding it does the
// playing.
class MusicObject : public Engine::Asset {
public:
    using ClipEvent = Engine::Signal<std::shared_ptr<Engine::AudioClip>>;

    using Asset::Asset;

    std::shared_ptr<Engine::AudioClip> _clip;
    ClipEvent OnTryPlay;
    ClipEvent OnTryStop;
    ClipEvent OnPlayLoop;

    const std::shared_ptr<Engine::AudioClip>& Clip() const { return _clip; }

    // Each tells the subscribers of its event, passing the clip.
    void TryPlay() { OnTryPlay.Raise(_clip); }
    void TryStop() { OnTryStop.Raise(_clip); }
    void TryPlayLoop() { OnPlayLoop.Raise(_clip); }
};

} // namespace Gameplay::Audio
