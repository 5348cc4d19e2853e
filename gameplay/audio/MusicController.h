#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/resources/Asset.h"
#include "gameplay/audio/MusicObject.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {
class AudioSource;
}

namespace Gameplay::Audio {

// Gives each of its music objects an audio source of its own (a copy of the template under the
// controller) and plays, loops or stops it when the object is told to, while active.
class MusicController : public Engine::Component {
public:
    // Scene data; the clips are unique among them.
    std::vector<std::shared_ptr<MusicObject>> MusicObjects;
    // A template carrying an audio source.
    std::shared_ptr<Engine::Prefab> AudioSourceTemplate;

    // Once, not looping, as a one-shot.
    void TryPlay(std::shared_ptr<Engine::AudioClip> clip);
    // Looping, from the start.
    void TryPlayLoop(std::shared_ptr<Engine::AudioClip> clip);
    void TryStop(std::shared_ptr<Engine::AudioClip> clip);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::AudioSource* SourceFor(const std::shared_ptr<Engine::AudioClip>& clip) const;

    std::map<std::shared_ptr<Engine::AudioClip>, Engine::Ref<Engine::AudioSource>> _clip2Source;
};

} // namespace Gameplay::Audio
