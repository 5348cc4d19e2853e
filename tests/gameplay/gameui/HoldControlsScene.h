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
#include "tests/support/UIBoxes.h"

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

using Testing::Box;
using Testing::ImageBox;

inline Engine::InputSystem& input() {
    return Engine::InputSystem::Get();
}

} // namespace GameUITesting
