/*
 * Plays named sounds in answer to direct calls, bus events and event assets. Init copies the
 * original clips and then subscribes, and the callbacks end in a one-shot, a clip swap or a
 * fade-out. Group playback looks the name up at the moment of playing, so a swapped clip is heard
 * from the next play on without registering anything again. Delayed loops and fades run as
 * routines that go on after the call that started them has returned.
 */
#include "gameplay/audio/AudioManager.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/values/EventPropagator.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "gameplay/audio/ClipsManager.h"
#include "gameplay/audio/CommonMixersManager.h"
#include "gameplay/audio/Sound.h"
#include "gameplay/content/ArenaConfig.h"
#include "gameplay/content/AudioClipsChanger.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/items/WeaponItemDefinition.h"

namespace {

using Bus = UEM::UniversalEventsMagistral;

// A null changer means the selection brings no overrides, and the clips in use stay. Entries apply
// in list order, so for a repeated name the last one wins.
void ApplyChanger(AudioManager& manager, const AudioClipsChanger* changer) {
    if (!changer) {
        return;
    }
    for (const auto& entry : changer->clipsToChange) {
        manager.ChangeAudio(entry);
    }
}

} // namespace

void AudioManager::Init() {
    // This copy has to be made before the subscriptions below, since a selection event overwrites
    // the clips in audioGroups and ResetAudioClips restores from the copy.
    for (const auto& group : audioGroups) {
        for (const auto& entry : group.audioClips) {
            defaultAudioClips.push_back(StringToAudioClip{entry.audioClipName, entry.audioClip});
        }
    }

    Bus& bus = Bus::Instance();
    for (const auto& row : eventsToAudioClips) {
        if (!row.eventType) {
            continue;
        }
        // The name is copied into the lambda, so the callback does not depend on the row staying
        // in place in its vector.
        auto play = UEM::EventCallback::FromLambda(
            [this, name = row.audioClipName](const UEM::EventContext&) { PlayAudioOnce(name); });
        bus.RegisterForEvent(*row.eventType, play, Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
    }
    for (const auto& row : eventPropagatorsToAudioClips) {
        if (!row.eventPropagator) {
            continue;
        }
        auto play = Engine::Callback<void(const UEM::EventObjectPtr&)>::FromLambda(
            [this, name = row.audioClipName](const UEM::EventObjectPtr&) { PlayAudioOnce(name); });
        bus.RegisterForEvent(play, *row.eventPropagator);
    }

    bus.RegisterForEvent<Events::ArenaSelectedEvent>(
        UEM::EventCallback::Bind(this, &AudioManager::OnArenaSelected), Bus::EventLifeTime::All,
        Bus::ListenerLifeTime::Game);
    bus.RegisterForEvent<Events::WeaponSelectedEvent>(
        UEM::EventCallback::Bind(this, &AudioManager::OnWeaponSelected), Bus::EventLifeTime::All,
        Bus::ListenerLifeTime::Game);
    bus.RegisterForEvent<Events::CrystalHitEvent>(UEM::EventCallback::Bind(this, &AudioManager::OnWeaponHit),
                                                  Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
    if (gameEndedEventPropagator) {
        bus.RegisterForEvent(
            Engine::Callback<void(const UEM::EventObjectPtr&)>::Bind(this, &AudioManager::OnGameEnded),
            *gameEndedEventPropagator);
    }
}

// A group returned here is certain to hold the name, which is why callers use FindEntry's result
// without a null check. The pointer leads into audioGroups and is valid only while that vector is
// not resized.
AudioManager::AudioGroup* AudioManager::FindGroup(const std::string& name) {
    for (auto& group : audioGroups) {
        if (FindEntry(group, name)) {
            return &group;
        }
    }
    return nullptr;
}

AudioManager::StringToAudioClip* AudioManager::FindEntry(AudioGroup& group, const std::string& name) {
    for (auto& entry : group.audioClips) {
        if (entry.audioClipName == name) {
            return &entry;
        }
    }
    return nullptr;
}

std::shared_ptr<Engine::AudioClip> AudioManager::FindClip(const std::string& name) {
    AudioGroup* group = FindGroup(name);
    return group ? FindEntry(*group, name)->audioClip : nullptr;
}

void AudioManager::PlayAudioOnce(const std::string& name) {
    AudioGroup* group = FindGroup(name);
    if (!group || !group->audioSource) {
        return;
    }
    // The local is a second owner of the clip, so the move below empties the local and the group's
    // entry keeps its clip.
    auto clip = FindEntry(*group, name)->audioClip;
    if (clip) {
        group->audioSource->PlayOneShot(std::move(clip));
    }
}

// Reads the clip cache instead of audioGroups, so arena and weapon overrides do not affect these
// sounds. Without a mixers service the sound still plays, with its mixer group left at the
// default.
void AudioManager::PlayInterfaceClip(const std::string& clipName) {
    auto* clips = Manager::Get<Common::Audio::ClipsManager>();
    std::shared_ptr<Engine::AudioClip> clip = clips ? clips->GetClipFor(clipName) : nullptr;
    if (!clip) {
        return;
    }
    Common::Managers::Audio::Sound sound;
    sound.clip = std::move(clip);
    if (const auto* mixers = Manager::Get<Common::Audio::MixersManager>()) {
        sound.mixerGroup = mixers->uiMixerGroup;
    }
    sound.Play();
}

void AudioManager::PlayAudioLoop(const std::string& name) {
    AudioGroup* group = FindGroup(name);
    if (!group || !group->audioSource) {
        return;
    }
    auto clip = FindEntry(*group, name)->audioClip;
    if (clip) {
        group->audioSource->clip = std::move(clip);
        group->audioSource->Play();
    }
}

void AudioManager::PlayAudioOnceAndThenLoop(const std::string& firstName, const std::string& secondName) {
    PlayAudioOnce(firstName);
    auto first = FindClip(firstName);
    // The wait is counted from this call: after a first clip of 2.5 seconds the loop starts about
    // 2.5 real seconds later, even if game time is paused.
    StartRoutine(PlayLoopDelay(first ? first->length() : 0.0f, secondName));
}

bool AudioManager::IsAudioGroupPlaying(const std::string& name) {
    AudioGroup* group = FindGroup(name);
    return group && group->audioSource && group->audioSource->isPlaying();
}

void AudioManager::StopAudioFromAudioClipCategory(const std::string& name, bool instant) {
    AudioGroup* group = FindGroup(name);
    if (!group || !group->audioSource) {
        return;
    }
    if (instant) {
        group->audioSource->Stop();
    } else {
        StartRoutine(FadeOut(group->audioSource));
    }
}

void AudioManager::StopAllAudio(bool instant) {
    for (auto& group : audioGroups) {
        if (!group.audioSource) {
            continue;
        }
        if (instant) {
            group.audioSource->Stop();
        } else {
            // Each group fades in its own routine, so they all go down together and not one after
            // another.
            StartRoutine(FadeOut(group.audioSource));
        }
    }
}

// Only the stored clip changes; a loop already playing keeps the old one until it is started
// again. An entry with a null clip silences its name, because the play methods skip empty clips.
void AudioManager::ChangeAudio(const StringToAudioClip& entry) {
    AudioGroup* group = FindGroup(entry.audioClipName);
    if (!group) {
        Engine::Log::Error("No audio " + entry.audioClipName);
        return;
    }
    FindEntry(*group, entry.audioClipName)->audioClip = entry.audioClip;
}

void AudioManager::ResetAudioClips() {
    for (const auto& entry : defaultAudioClips) {
        ChangeAudio(entry);
    }
}

void AudioManager::OnEvent(const std::string& name) {
    PlayAudioOnce(name);
}

void AudioManager::OnArenaSelected(const UEM::EventContext& context) {
    // The reset comes first so that names the new arena does not list fall back to the scene's
    // clips. It also removes weapon overrides applied earlier.
    ResetAudioClips();
    auto selected = context.Translate<Events::ArenaSelectedEvent>();
    if (selected && selected->ArenaConfig) {
        ApplyChanger(*this, selected->ArenaConfig->arenaClipsChanger.get());
    }
}

// There is no reset here: if the arena replaced clips A and B and the weapon replaces only B, A
// keeps the arena's clip.
void AudioManager::OnWeaponSelected(const UEM::EventContext& context) {
    auto selected = context.Translate<Events::WeaponSelectedEvent>();
    auto* weapon = selected ? selected->WeaponItemDefinition.Get() : nullptr;
    if (weapon && weapon->WeaponData()) {
        ApplyChanger(*this, weapon->WeaponData()->AudioClipsChanger().get());
    }
}

void AudioManager::OnWeaponHit(const UEM::EventContext& context) {
    auto hit = context.Translate<Events::CrystalHitEvent>();
    if (hit && !hit->SpecialHit) {
        PlayAudioOnce("weaponHit");
    }
}

void AudioManager::OnGameEnded(const UEM::EventObjectPtr&) {
    StopAllAudio(false);
}

// The name is taken by value because the caller's string may be gone when the routine resumes.
Engine::Routine AudioManager::PlayLoopDelay(float seconds, std::string name) {
    co_await Engine::WaitForSecondsRealtime(seconds);
    PlayAudioLoop(name);
}

// The factor t falls from 1 by each frame's time, so a source at 0.8 is at 0.4 after half a
// second.
Engine::Routine AudioManager::FadeOut(Engine::Ref<Engine::AudioSource> source) {
    float startVolume = source->volume();
    float t = 1;
    while (t > 0) {
        t -= Engine::Time::deltaTime();
        source->SetVolume(t * startVolume);
        co_await Engine::NextFrame();
        // The source may be destroyed while the routine waits, so the reference is tested after
        // each resume, before its next use.
        if (!source) {
            co_return;
        }
    }
    // Stopping before restoring the volume keeps the old level from being heard; the restore lets
    // the next play start at normal loudness.
    source->Stop();
    source->SetVolume(startVolume);
}
