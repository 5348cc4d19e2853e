/*
 * Supplies the canvas that screens draw on and moves an optional background object behind or in
 * front of its siblings. The canvas is looked up on demand and kept in mainCanvas, so the search
 * or creation runs only while that reference is empty.
 */
#include "core/states/CanvasManager.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"

namespace Common::Managers {

using Engine::GameObject;

Engine::Canvas* CanvasManager::canvas() {
    if (Engine::Canvas* set = mainCanvas.Get()) {
        return set;
    }
    Engine::Canvas* found = Engine::FindObjectOfType<Engine::Canvas>();
    mainCanvas = found ? found : CreateDefaultCanvas();
    return mainCanvas.Get();
}

Engine::Canvas* CanvasManager::CreateDefaultCanvas() {
    GameObject* object = Engine::CreateUIObject("Canvas");
    auto* created = object->AddComponent<Engine::Canvas>();
    created->renderMode = Engine::Canvas::RenderMode::ScreenSpaceOverlay;
    auto* scaler = object->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1280, 1024});
    // Expand takes the smaller scale: at 1920 x 1080 that is 1080 / 1024, about 1.05, not 1920 /
    // 1280 = 1.5, so the whole reference area stays visible.
    scaler->SetScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
    scaler->referencePixelsPerUnit = 100;
    object->AddComponent<Engine::GraphicRaycaster>();

    // Without an event system and an input module the canvas would be drawn but its buttons would
    // get no clicks.
    GameObject* events = GameObject::Create("EventSystem");
    events->AddComponent<Engine::EventSystem>();
    events->AddComponent<Engine::StandaloneInputModule>();
    return created;
}

void CanvasManager::SetBackground(bool enable) {
    GameObject* object = background.Get();
    if (!object) {
        return;
    }
    if (enable) {
        object->transform().SetLocalPosition({0, 0, -500});
        object->SetAsLastSibling();
    } else {
        object->transform().SetLocalPosition({0, 0, 0});
        object->SetAsFirstSibling();
    }
}

// Independent of SetBackground: hiding the object keeps its position and sibling order for the
// next showing.
void CanvasManager::ShowBackground(bool enable) {
    if (GameObject* object = background.Get()) {
        object->SetActive(enable);
    }
}

} // namespace Common::Managers
