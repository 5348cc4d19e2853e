/*
 * Builds the first thing the player sees and starts the loading behind it. A canvas carries a
 * black layer with the title picture as its child, and a separate object holds the loader, which
 * is told the main scene's build index.
 */
#include "game/scenes/BootScene.h"

#include "core/screens/LoadingState.h"
#include "core/startup/SceneLoader.h"
#include "core/states/ViewLayout.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/MainScene.h"

namespace Game {

using Common::Managers::States::UI::ViewLayout;

void BuildBootScene(Engine::Scene&) {
    Engine::GameObject* canvasObject = Engine::CreateUIObject("BootCanvas");
    canvasObject->AddComponent<Engine::Canvas>()->sortingOrder = 1;
    auto* scaler = canvasObject->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1280, 1024});
    // Expand keeps the whole 1280 by 1024 area visible: a 1920 by 1080 screen scales by the
    // smaller ratio, 1080 / 1024, so the canvas becomes wider than 1280 units.
    scaler->SetScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);

    Engine::GameObject* title = ViewLayout::Stretched("Title", canvasObject);
    ViewLayout::AddImage(title, Engine::Color::black());
    Engine::Image* picture =
        ViewLayout::AddImage(ViewLayout::Stretched("Picture", title), Engine::Color::white());
    picture->sprite = Engine::Resources::Load<Engine::Sprite>(States::LoadingState::titlePicture);
    // The picture keeps its proportions, and the black layer fills whatever it leaves uncovered.
    picture->preserveAspect = true;

    Engine::GameObject::Create("SceneLoader")->AddComponent<SceneLoader>()->BuildIndex = MainSceneBuildIndex;
}

} // namespace Game
