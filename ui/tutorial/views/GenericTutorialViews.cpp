/*
 * Builds the info panel and the arrow whose layout SpawnInfoPanel and SpawnArrow rely on. Those
 * methods set the final place, so what matters here is the panel's size and horizontal anchors,
 * its translated label and the arrow's pivot.
 */
#include "ui/tutorial/views/GenericTutorialViews.h"

#include "core/states/ViewLayout.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslateText.h"

using Common::Managers::States::UI::ViewLayout;

Engine::GameObject* BuildTutorialInfoPanelView(Engine::GameObject* parent) {
    // Anchored from 10% to 90% across, so with a width delta of 0 it takes 80% of its parent: 800
    // of 1000. SpawnInfoPanel keeps these x anchors and replaces the y ones.
    Engine::GameObject* panel = ViewLayout::Anchored("InfoPanel", parent, {0.1f, 0.5f}, {0.9f, 0.5f});
    Engine::RectTransform* rect = Engine::GetRectTransform(panel);
    rect->SetSizeDelta({0, 150});
    // Not a raycast target, so a panel lying over the tap button does not take its taps.
    ViewLayout::AddImage(panel, Engine::Color(0.09f, 0.12f, 0.24f, 0.95f))->raycastTarget = false;
    Engine::GameObject* inner = ViewLayout::Anchored("Panel", panel, {0, 0}, {1, 1}, {24, 16}, {-24, -16});
    Engine::Text* hint = ViewLayout::AddLabel(ViewLayout::Stretched("Hint", inner), "", 32, Engine::Color::white(),
                                              Engine::TextAnchor::MiddleCenter);
    hint->resizeTextForBestFit = true;
    hint->resizeTextMinSize = 18;
    hint->resizeTextMaxSize = 34;
    // SpawnInfoPanel finds the label through this component; without it the hint would stay empty.
    hint->gameObject()->AddComponent<Common::Managers::TranslateText>();
    return panel;
}

Engine::GameObject* BuildTutorialArrowView(Engine::GameObject* parent) {
    Engine::GameObject* arrow = ViewLayout::Centered("Arrow", parent, {128, 64});
    // The pivot is the middle of the right end, so SpawnArrow's position places the tip and its
    // rotation turns the arrow about it.
    Engine::GetRectTransform(arrow)->SetPivot({1, 0.5f});
    Engine::Image* image = ViewLayout::AddImage(arrow, Engine::Color::white());
    image->sprite = Engine::Resources::Load<Engine::Sprite>("UI/Tutorial/Arrow");
    image->raycastTarget = false;
    return arrow;
}
