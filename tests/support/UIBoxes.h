#pragma once

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace Testing {

// A rectangle at (x, y) of size (w, h) in its parent, measured from the parent's bottom-left.
inline Engine::GameObject* Box(const std::string& name, Engine::GameObject* parent, float x, float y, float w,
                               float h) {
    auto* object = Engine::CreateUIObject(name, parent);
    auto* rt = Engine::GetRectTransform(object);
    rt->SetAnchorMin(Engine::Vector2::zero());
    rt->SetAnchorMax(Engine::Vector2::zero());
    rt->SetPivot(Engine::Vector2::zero());
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({x, y});
    return object;
}

// The same with an image.
inline Engine::GameObject* ImageBox(const std::string& name, Engine::GameObject* parent, float x, float y,
                                    float w, float h) {
    auto* object = Box(name, parent, x, y, w, h);
    object->AddComponent<Engine::Image>();
    return object;
}

} // namespace Testing
