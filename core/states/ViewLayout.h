#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace Engine {
class GameObject;
class Image;
class Text;
} // namespace Engine

namespace Common::Managers::States::UI {

// Small helpers with which the view templates lay out their widgets.
class ViewLayout {
public:
    // A UI object filling its parent's rectangle.
    static Engine::GameObject* Stretched(const std::string& name, Engine::GameObject* parent);
    // A UI object of `size` whose centre sits at `offset` from its parent's centre.
    static Engine::GameObject* Centered(const std::string& name, Engine::GameObject* parent,
                                        const Engine::Vector2& size, const Engine::Vector2& offset = {});
    // A UI object spanning the part of its parent between the two anchors (fractions of the
    // parent's size from its bottom-left corner), its edges moved by the offsets.
    static Engine::GameObject* Anchored(const std::string& name, Engine::GameObject* parent,
                                        const Engine::Vector2& anchorMin, const Engine::Vector2& anchorMax,
                                        const Engine::Vector2& offsetMin = {}, const Engine::Vector2& offsetMax = {});
    // An image in the colour on the object.
    static Engine::Image* AddImage(Engine::GameObject* object, const Engine::Color& color);
    // A label filling the object, that lets the pointer through.
    static Engine::Text* AddLabel(Engine::GameObject* object, const std::string& text, int fontSize,
                                  const Engine::Color& color, Engine::TextAnchor alignment);
};

} // namespace Common::Managers::States::UI
