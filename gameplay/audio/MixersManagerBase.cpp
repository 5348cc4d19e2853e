/*
 * Finds mixer groups by name and drives the main volume level. The groups come from the mixer
 * loaded from resources, while the level is read from and written to the sounds manager's own
 * mixer. InitMixerGroups has to run first: until it has set `manager`, reads give 0 and writes do
 * nothing.
 */
#include "gameplay/audio/MixersManagerBase.h"

#include "engine/resources/Resources.h"

namespace Common::Audio {

namespace {
constexpr const char* kMainVolume = "mainVolume";
}

std::shared_ptr<Engine::AudioMixer> MixersManagerBase::InitMixerGroups() {
    manager = Manager::Get<Common::Managers::SoundsManager>();
    auto mixer = Engine::Resources::Load<Engine::AudioMixer>("Audio/Mixers/Mixer");
    uiMixerGroup = FirstGroup(mixer.get(), "UI");
    return mixer;
}

std::shared_ptr<Engine::AudioMixerGroup> MixersManagerBase::FirstGroup(Engine::AudioMixer* mixer,
                                                                       const std::string& subPath) {
    if (!mixer) {
        return nullptr;
    }
    auto groups = mixer->FindMatchingGroups(subPath);
    // When several groups match the name, the first one is taken.
    return groups.empty() ? nullptr : groups.front();
}

float MixersManagerBase::mainVolume() const {
    float decibels = 0;
    if (manager && manager->mixer) {
        manager->mixer->GetFloat(kMainVolume, decibels);
    }
    return decibels;
}

void MixersManagerBase::SetMainVolume(float decibels) {
    if (manager && manager->mixer) {
        manager->mixer->SetFloat(kMainVolume, decibels);
    }
}

bool MixersManagerBase::mainMuted() const {
    return mainVolume() != UnmutedDecibels;
}

void MixersManagerBase::SetMainMuted(bool muted) {
    SetMainVolume(muted ? MutedDecibels : UnmutedDecibels);
}

void MixersManagerBase::MuteMain() {
    SetMainMuted(true);
}

void MixersManagerBase::UnmuteMain() {
    SetMainMuted(false);
}

void MixersManagerBase::SwapMainMute() {
    // Works from the level rather than a stored flag: at -10 dB the mixer counts as muted, so a
    // swap goes to 0, not -80.
    SetMainMuted(!mainMuted());
}

} // namespace Common::Audio
