#pragma once

#include "core/managers/ManagersContainer.h"
#include "engine/audio/AudioMixer.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "gameplay/audio/SoundsManager.h"

#include <functional>
#include <memory>
#include <string>

namespace AudioTesting {

// A clip of `seconds` (the null backend only needs its length).
inline std::shared_ptr<Engine::AudioClip> Clip(float seconds, const std::string& name = "tone") {
    auto clip = std::make_shared<Engine::AudioClip>(name, name + ".wav");
    clip->SetLength(seconds);
    return clip;
}

template <class T> T* AddManager(Engine::GameObject* container) {
    return Engine::GameObject::Create(Engine::Type::Of<T>().Name(), container)->template AddComponent<T>();
}

// The sounds manager as the main scene sets it up: the application mixer and its master group.
inline Common::Managers::SoundsManager* AddSoundsManager(Engine::GameObject* container) {
    auto* sounds = AddManager<Common::Managers::SoundsManager>(container);
    sounds->mixer = Engine::Resources::Load<Engine::AudioMixer>("Audio/Mixers/Mixer");
    sounds->masterMixerGroup = sounds->mixer->FindMatchingGroups("Master").front();
    return sounds;
}

// Loads a main scene whose managers container holds what `fill` adds; the managers are
// initialised while the scene wakes.
inline void BuildManagers(const std::function<void(Engine::GameObject* container)>& fill) {
    Engine::SceneManager::RegisterScene("Main", -1, [&](Engine::Scene&) {
        Engine::GameObject* object = Engine::GameObject::Create("Managers");
        object->AddComponent<Common::Managers::ManagersContainer>();
        fill(object);
    });
    Engine::SceneManager::LoadScene("Main", Engine::LoadSceneMode::Additive);
}

} // namespace AudioTesting
