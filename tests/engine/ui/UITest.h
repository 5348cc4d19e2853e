#pragma once

#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/UIDrawList.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace UITesting {

// A runtime with a screen of 1280 x 1024, an event system and one canvas (scale 1, so canvas
// units are screen pixels).
class UITest : public ::testing::Test {
public:
    UITest() {
        auto* events = Engine::GameObject::Create("EventSystem");
        events->AddComponent<Engine::EventSystem>();
        events->AddComponent<Engine::StandaloneInputModule>();
        canvas = MakeCanvasFor("Canvas", 0);
    }

    // A root canvas with a raycaster.
    static Engine::Canvas* MakeCanvasFor(const std::string& name, int sortingOrder) {
        auto* object = Engine::CreateUIObject(name);
        auto* canvas = object->AddComponent<Engine::Canvas>();
        canvas->sortingOrder = sortingOrder;
        object->AddComponent<Engine::GraphicRaycaster>();
        return canvas;
    }

    // The topmost object under a screen point.
    static std::string TopAt(Engine::Vector2 point) {
        auto hits = Engine::EventSystem::current()->RaycastAll(point);
        return hits.empty() ? "none" : hits.front().gameObject.Get()->GetName();
    }

    static Engine::InputSystem& input() { return Engine::InputSystem::Get(); }

    // A tap with one finger: down in one frame, up in the next.
    void Tap(Engine::Vector2 at) {
        int finger = input().BeginTouch(at);
        test.Frame();
        input().EndTouch(finger, at);
        test.Frame();
    }

protected:
    Testing::TestRuntime test;
    Engine::Canvas* canvas = nullptr;
};

// Records what the canvases draw.
class RecordingDrawList : public Engine::UIDrawList {
public:
    struct Shape {
        std::vector<Engine::UIVertex> fan;
        Engine::Color color;
        const Engine::Texture2D* texture;
    };
    std::vector<Shape> shapes;
    std::vector<Engine::UITextRun> texts;
    int clipDepth = 0;

    void Shape(const std::vector<Engine::UIVertex>& fan, const Engine::Color& color,
               const Engine::Texture2D* texture) override {
        shapes.push_back({fan, color, texture});
    }
    void Text(const Engine::UITextRun& run) override { texts.push_back(run); }
    void PushClipRect(const Engine::Rect&) override { ++clipDepth; }
    void PopClipRect() override { --clipDepth; }
};

} // namespace UITesting
