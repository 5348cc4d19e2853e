#pragma once

#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/core/support/BuildScene.h"
#include "tests/support/TestRuntime.h"

#include <functional>
#include <string>

namespace GameUITesting {

// A scene with an event system and a canvas at screen scale (canvas units are pixels), built as the
// game builds its scenes: the components made by `build` wake once their fields are set.
inline void BuildHoldScene(const std::function<void(Engine::GameObject* canvas)>& build) {
    CoreTesting::BuildScene([&] {
        auto* events = Engine::GameObject::Create("EventSystem");
        events->AddComponent<Engine::EventSystem>();
        events->AddComponent<Engine::StandaloneInputModule>();
        auto* canvas = Engine::CreateUIObject("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::GraphicRaycaster>();
        build(canvas);
    });
}

// A rectangle of size (w, h) at (x, y) from its parent's bottom-left corner.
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

inline Engine::InputSystem& input() {
    return Engine::InputSystem::Get();
}

} // namespace GameUITesting
