#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
} // namespace Engine

namespace States {

// The root component of every universal popup template: its return button, its action buttons
// and the other objects a caller fills ("TitleText", ...). The popup binds no button itself.
class DefaultUniversalPopup : public Engine::Component {
public:
    Engine::Ref<Engine::Button> returnButton;
    std::vector<Engine::Ref<Engine::Button>> actionButtons;
    std::vector<Engine::Ref<Engine::GameObject>> objects;

    // The first action button (object) whose object name equals `name` ignoring case; nullptr
    // when there is none.
    Engine::Button* GetActionButton(const std::string& name) const;
    Engine::GameObject* GetObject(const std::string& name) const;
};

} // namespace States
