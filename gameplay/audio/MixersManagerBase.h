#pragma once

#include "core/managers/Manager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/object/EngineObject.h"
#include "gameplay/audio/SoundsManager.h"

#include <memory>
#include <string>

namespace Common::Audio {

// What both mixer services share: the application mixer's interface group and the main level,
// the exposed "mainVolume" (decibels; 0 unmuted, -80 muted) of the sounds manager's mixer.
class MixersManagerBase : public Common::Managers::Manager {
public:
    static constexpr float UnmutedDecibels = 0;
    static constexpr float MutedDecibels = -80;

    // The mixer's "UI" group; empty without a mixer or such a group.
    std::shared_ptr<Engine::AudioMixerGroup> uiMixerGroup;
    Engine::Ref<Common::Managers::SoundsManager> manager;

    // 0 when the sounds manager has no mixer.
    float mainVolume() const;
    void SetMainVolume(float decibels);
    // Any level other than 0 dB reads as muted.
    bool mainMuted() const;
    void SetMainMuted(bool muted);
    void MuteMain();
    void UnmuteMain();
    // Exchanges muted and unmuted.
    void SwapMainMute();

protected:
    // Takes the sounds manager; answers the built-in mixer "Audio/Mixers/Mixer" (nullptr when
    // missing) with `uiMixerGroup` set from it.
    std::shared_ptr<Engine::AudioMixer> InitMixerGroups();
    static std::shared_ptr<Engine::AudioMixerGroup> FirstGroup(Engine::AudioMixer* mixer,
                                                               const std::string& subPath);
};

} // namespace Common::Audio
