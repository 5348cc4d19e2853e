#pragma once

#include "engine/object/Component.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
class Prefab;
} // namespace Engine

// Beside a GenericTutorial: decorates each info panel it spawns with a portrait (under the
// panel's "Panel", as its second child) and a speaker's name (on its "Name" label), or hides the
// portrait's frame when no name is to show.
class SetUpInfoPanel : public Engine::Component {
public:
    bool showPortrait = true;
    bool showName = true;
    std::shared_ptr<Engine::Prefab> portraitTemplate;
    std::string defaultName;
    std::string translationName;

    void SetSpriteAndName(Engine::GameObject& panel);

protected:
    void Awake() override;
};
