#pragma once

#include "engine/math/Vector2.h"

#include <string>

namespace Engine {
class Button;
class GameObject;
class Text;
} // namespace Engine

namespace Common::GameUI {

// The layout the small screens over the game share: the screen dimmed, a centred panel with a
// translated title at its top and one translated button at its bottom, and a content area between.
struct PopupPanel {
    Engine::GameObject* root = nullptr;
    Engine::GameObject* panel = nullptr;
    Engine::GameObject* content = nullptr;
    Engine::Text* title = nullptr;
    Engine::Button* button = nullptr;

    static PopupPanel Build(Engine::GameObject* parent, const std::string& name, const Engine::Vector2& size,
                            const std::string& titleKey, const std::string& titleFallback,
                            const std::string& buttonKey, const std::string& buttonFallback);
    // A label in the panel's colours.
    static Engine::Text* Label(Engine::GameObject* parent, const std::string& name, const std::string& text,
                               const Engine::Vector2& size, const Engine::Vector2& offset, int fontSize);
};

} // namespace Common::GameUI
