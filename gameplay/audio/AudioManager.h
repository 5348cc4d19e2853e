#pragma once

#include "core/events/EventContext.h"
#include "core/managers/Manager.h"
#include "engine/object/EngineObject.h"
#include "engine/object/Type.h"
#include "engine/resources/Asset.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "gameplay/content/AudioClipsChanger.h"
#include "ui/widgets/IInterfaceSounds.h"

#include <memory>
#include <string>
#include <vector>

class EventPropagator;

namespace Engine {
class AudioMixerGroup;
class AudioSource;
} // namespace Engine

// The sound service of gameplay and menus. Clips are played by name on audio groups: each group
// is one audio source with a list of named clips, so the sounds of a group interrupt (loops) or
// overlay (one-shots) each other on that source. A lookup takes the first group, in list order,
// that holds the name and the first entry of that name in it; names compare exactly.
//
// It also plays named clips for listed bus payload types and event assets, plays "weaponHit" for
// every ordinary melee hit, fades every group out when the match ends, and swaps clips by name:
// an arena selection restores the clips of the scene data and applies the arena's overrides, a
// weapon selection applies the weapon's overrides on top of whatever is in use. It makes the
// interface widgets' sounds too.
class AudioManager : public Common::Managers::Manager, public Common::GameUI::IInterfaceSounds {
public:
    using StringToAudioClip = ::StringToAudioClip;
    struct AudioGroup {
        Engine::Ref<Engine::AudioSource> audioSource;
        // Where the scene routes the source; the service does not read it.
        std::shared_ptr<Engine::AudioMixerGroup> audioMixerGroup;
        std::vector<StringToAudioClip> audioClips;
        // Free for scene scripts; the service does not set it.
        Engine::RoutineHandle LoopRoutine;
    };
    // Plays the name once on every raise of the payload type.
    struct EventToAudioClip {
        const Engine::Type* eventType = nullptr;
        std::string audioClipName;
    };
    // Plays the name once on every firing of the event asset.
    struct EventPropagatorToAudioClip {
        std::shared_ptr<EventPropagator> eventPropagator;
        std::string audioClipName;
    };

    // Scene data.
    std::vector<AudioGroup> audioGroups;
    std::vector<EventToAudioClip> eventsToAudioClips;
    std::vector<EventPropagatorToAudioClip> eventPropagatorsToAudioClips;
    std::shared_ptr<EventPropagator> gameEndedEventPropagator;

    // Copies of every group entry as the scene data assigned it, taken by Init.
    std::vector<StringToAudioClip> defaultAudioClips;

    // The name's clip once, overlapping whatever its group's source plays; nothing when no group
    // holds the name or its clip is empty.
    void PlayAudioOnce(const std::string& name) override;
    // The built-in clip once through the mixers service's interface group, on a pooled source
    // of the sounds manager; nothing when there is no such clip.
    void PlayInterfaceClip(const std::string& clipName) override;
    // The name's clip becomes its group source's clip and plays from the start (looping as the
    // source is set up); nothing when no group holds the name or its clip is empty.
    void PlayAudioLoop(const std::string& name);
    // The first name once, then, after that clip's length in real seconds, the second as a loop.
    // Without a first clip the loop starts on the next frame.
    void PlayAudioOnceAndThenLoop(const std::string& firstName, const std::string& secondName);
    // Whether the source of the name's group plays; false when no group holds the name.
    bool IsAudioGroupPlaying(const std::string& name);
    // Stops the source of the name's group at once, or fades it out over one second of game
    // time; nothing when no group holds the name.
    void StopAudioFromAudioClipCategory(const std::string& name, bool instant);
    void StopAllAudio(bool instant);
    // Sets the clip of the entry's name in its group; the error "No audio " + name when no group
    // holds it.
    void ChangeAudio(const StringToAudioClip& entry);
    // Every name back to the clip the scene data gave it.
    void ResetAudioClips();
    // For calls wired in scene data: plays the name once.
    void OnEvent(const std::string& name);

protected:
    void Init() override;

private:
    AudioGroup* FindGroup(const std::string& name);
    static StringToAudioClip* FindEntry(AudioGroup& group, const std::string& name);
    std::shared_ptr<Engine::AudioClip> FindClip(const std::string& name);

    void OnArenaSelected(const UEM::EventContext& context);
    void OnWeaponSelected(const UEM::EventContext& context);
    void OnWeaponHit(const UEM::EventContext& context);
    void OnGameEnded(const UEM::EventObjectPtr& argument);

    Engine::Routine PlayLoopDelay(float seconds, std::string name);
    Engine::Routine FadeOut(Engine::Ref<Engine::AudioSource> source);
};
