/*
 * Creates named UI objects under a parent and sets their rectangles, and adds images and labels to
 * existing objects. The object helpers differ in what they fix: anchors and a zero size
 * difference, a size and position, or anchors and edge offsets. Each returns what it made, so that
 * calls can be nested.
 */
#include "core/states/ViewLayout.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Common::Managers::States::UI {

Engine::GameObject* ViewLayout::Stretched(const std::string& name, Engine::GameObject* parent) {
    Engine::GameObject* object = Engine::CreateUIObject(name, parent);
    Engine::RectTransform* rect = Engine::GetRectTransform(object);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // The size is relative to the span of the anchors, so zero means exactly the parent's size,
    // also after the parent is resized.
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return object;
}

Engine::GameObject* ViewLayout::Centered(const std::string& name, Engine::GameObject* parent,
                                         const Engine::Vector2& size, const Engine::Vector2& offset) {
    Engine::GameObject* object = Engine::CreateUIObject(name, parent);
    Engine::RectTransform* rect = Engine::GetRectTransform(object);
    // The anchors are left as CreateUIObject sets them, and the centring relies on that.
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return object;
}

Engine::GameObject* ViewLayout::Anchored(const std::string& name, Engine::GameObject* parent,
                                         const Engine::Vector2& anchorMin, const Engine::Vector2& anchorMax,
                                         const Engine::Vector2& offsetMin, const Engine::Vector2& offsetMax) {
    Engine::GameObject* object = Engine::CreateUIObject(name, parent);
    Engine::RectTransform* rect = Engine::GetRectTransform(object);
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    // Offsets are set after the anchors they are measured from. A minimum of {40, 20} and a
    // maximum of {-40, -80} inset the edges by 40 left and right, 20 below and 80 above.
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    return object;
}

Engine::Image* ViewLayout::AddImage(Engine::GameObject* object, const Engine::Color& color) {
    auto* image = object->AddComponent<Engine::Image>();
    image->color = color;
    return image;
}

Engine::Text* ViewLayout::AddLabel(Engine::GameObject* object, const std::string& text, int fontSize,
                                   const Engine::Color& color, Engine::TextAnchor alignment) {
    auto* label = object->AddComponent<Engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    // Otherwise a label lying over a button's image would be the target of the click.
    label->raycastTarget = false;
    return label;
}

} // namespace Common::Managers::States::UI
