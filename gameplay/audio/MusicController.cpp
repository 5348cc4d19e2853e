/*
 * Routes requests raised on music objects to audio sources, with the clip as the key. OnEnable
 * builds the clip-to-source map and then subscribes to the three events of each object. A raised
 * event arrives at a Try method, which looks up the source for the clip it was passed and acts on
 * it. OnDisable only ends the subscriptions and does not stop a source.
 */
#include "gameplay/audio/MusicController.h"

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"

namespace Gameplay::Audio {

void MusicController::OnEnable() {
    // Drops the sources of an earlier activation, so that lookups find only the copies made below.
    _clip2Source.clear();
    for (const auto& music : MusicObjects) {
        Engine::GameObject* copy =
            AudioSourceTemplate ? Engine::Instantiate(*AudioSourceTemplate, gameObject()) : nullptr;
        Engine::AudioSource* source =
            copy ? copy->GetComponentInChildren<Engine::AudioSource>(true) : nullptr;
        // An object without a source is left out of the map, and its requests then have no effect.
        if (source) {
            source->clip = music->Clip();
            _clip2Source[music->Clip()] = source;
        }
    }
    for (const auto& music : MusicObjects) {
        auto play = MusicObject::ClipEvent::Listener::Bind(this, &MusicController::TryPlay);
        auto loop = MusicObject::ClipEvent::Listener::Bind(this, &MusicController::TryPlayLoop);
        auto stop = MusicObject::ClipEvent::Listener::Bind(this, &MusicController::TryStop);
        // Disconnecting an equal listener first keeps one subscription per event, even if the same
        // object is listed twice.
        music->OnTryPlay.Disconnect(play);
        music->OnTryPlay.Connect(play);
        music->OnPlayLoop.Disconnect(loop);
        music->OnPlayLoop.Connect(loop);
        music->OnTryStop.Disconnect(stop);
        music->OnTryStop.Connect(stop);
    }
}

void MusicController::OnDisable() {
    for (const auto& music : MusicObjects) {
        music->OnTryPlay.Disconnect(MusicObject::ClipEvent::Listener::Bind(this, &MusicController::TryPlay));
        music->OnPlayLoop.Disconnect(
            MusicObject::ClipEvent::Listener::Bind(this, &MusicController::TryPlayLoop));
        music->OnTryStop.Disconnect(MusicObject::ClipEvent::Listener::Bind(this, &MusicController::TryStop));
    }
}

Engine::AudioSource* MusicController::SourceFor(const std::shared_ptr<Engine::AudioClip>& clip) const {
    auto found = _clip2Source.find(clip);
    return found == _clip2Source.end() ? nullptr : found->second.Get();
}

void MusicController::TryPlay(std::shared_ptr<Engine::AudioClip> clip) {
    if (Engine::AudioSource* source = SourceFor(clip)) {
        // The source is shared with TryPlayLoop, which may have left looping on.
        source->loop = false;
        source->PlayOneShot(clip);
    }
}

void MusicController::TryPlayLoop(std::shared_ptr<Engine::AudioClip> clip) {
    if (Engine::AudioSource* source = SourceFor(clip)) {
        source->loop = true;
        source->clip = clip;
        source->Play();
    }
}

void MusicController::TryStop(std::shared_ptr<Engine::AudioClip> clip) {
    if (Engine::AudioSource* source = SourceFor(clip)) {
        source->Stop();
    }
}

} // namespace Gameplay::Audio
