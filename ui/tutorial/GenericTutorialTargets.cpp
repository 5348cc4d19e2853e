// The parts of a step placed around its target: the target's rectangle, the tap button over it,
// the arrow at its edge and the info panel docked away from it.
#include "ui/tutorial/GenericTutorial.h"

#include "ads/banners/MoveIfBannerEnabled.h"
#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/resources/Asset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/translations/TranslateText.h"
#include "ui/tutorial/GenericTutorialMaskOperator.h"
#include "utilities/extensions/RenderersBounds.h"

#include <algorithm>
#include <cmath>

namespace {

// Degrees in one radian: multiply to turn radians into degrees, divide to go back.
constexpr float Degrees = 180.0f / 3.14159265f;

// Screen pixels to the main canvas's units.
float CanvasScale() {
    Engine::Canvas* canvas = GenericTutorial::MainCanvas();
    // Callers divide by this, so a missing canvas or a scale of zero counts as 1. At scale 2, 200
    // screen pixels are 100 canvas units.
    return canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
}

// From a centre to the corner form of Rect: centre (100, 50) with size (40, 20) gives x 80, y 40,
// width 40, height 20.
Engine::Rect Centred(const Engine::Vector2& centre, const Engine::Vector2& size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

Engine::Rect WholeScreen() {
    return {0, 0, static_cast<float>(Engine::Application::screenWidth()),
            static_cast<float>(Engine::Application::screenHeight())};
}

} // namespace

// Picks the way to measure by the kind of element: no RectTransform means a 3D object, a
// world-space Canvas on the element itself is projected through the main camera, and other UI is
// read from its corners. The two UI methods use the RectTransform unchecked and rely on the test
// made here.
Engine::Rect GenericTutorial::CalculateTargetRect(Engine::GameObject& element) {
    if (!Engine::GetRectTransform(&element)) {
        return Calculate3DElementRect(element);
    }
    if (auto* canvas = element.GetComponent<Engine::Canvas>();
        canvas && canvas->renderMode == Engine::Canvas::RenderMode::WorldSpace) {
        return CalculateWorldUIElementRect(element);
    }
    return CalculateUIElementRect(element);
}

Engine::Rect GenericTutorial::CalculateUIElementRect(Engine::GameObject& element) const {
    // The element as drawn (screen pixels), so that a canvas of any scale gives its true place.
    const auto corners = Engine::GetRectTransform(&element)->GetWorldCorners();
    const Engine::Vector2 lowerLeft(corners[0].x, corners[0].y), upperRight(corners[2].x, corners[2].y);
    // Corners 0 and 2 are opposite, so half their sum is the centre and their difference the size.
    // (100, 200) and (300, 260) give centre (200, 230) and size 200 x 60, which is then scaled
    // about that centre by RECT_MULTIPLIER.
    return Centred((lowerLeft + upperRight) * 0.5f, (upperRight - lowerLeft) * RECT_MULTIPLIER);
}

Engine::Rect GenericTutorial::CalculateWorldUIElementRect(Engine::GameObject& element) const {
    Engine::Camera* main = Engine::Camera::main();
    if (!main) {
        Engine::Log::Warning("Tutorial: no camera shows " + element.GetName());
        // With no camera there is no place on the screen to work out, so the whole screen stands
        // in as the target and the caller still gets a usable rectangle.
        return WholeScreen();
    }
    const Engine::Vector3 point = main->WorldToScreenPoint(element.transform().position());
    const Engine::Vector2 size = Engine::GetRectTransform(&element)->rect().size();
    // Centred on the projected position of the object. A 400 x 200 rect gives 200 x 100 times
    // RECT_MULTIPLIER.
    return Centred({point.x, point.y}, size * (0.5f * RECT_MULTIPLIER));
}

Engine::Rect GenericTutorial::Calculate3DElementRect(Engine::GameObject& element) {
    Engine::Camera* camera = cam();
    if (!camera) {
        Engine::Log::Warning("Tutorial: no camera shows " + element.GetName());
        return WholeScreen();
    }
    return Common::Utils::RenderersBounds::Calculate3DElementRectOnUI(&element, *camera, RECT_MULTIPLIER);
}

// Lays an invisible button over the target, under the mask root. The tap lands on this button and
// not on the element, which is why AddElementButtonCallback has to pass the press on.
void GenericTutorial::InstantiateButtonOnMask(const Engine::Rect& rect) {
    Engine::GameObject* root = MaskOperator::Instance().rootMask();
    if (!root) {
        return;
    }
    Engine::GameObject* object = Engine::CreateUIObject("Button", root);
    Engine::RectTransform* button = Engine::GetRectTransform(object);
    const float scale = CanvasScale();
    // Outside MIN mode the button is a square on the longer side, so a 120 x 40 target gets a 120
    // x 120 button.
    const Engine::Vector2 size = arrowMode == ArrowMode::MIN
                                     ? Engine::Vector2(rect.width, rect.height)
                                     : Engine::Vector2(std::max(rect.width, rect.height), std::max(rect.width, rect.height));
    // The size is in canvas units and so is divided by the scale, while the position below takes
    // the screen pixels as they are.
    button->SetSizeDelta(size * (1 / scale));
    button->SetLocalScale({1, 1, 1});
    button->SetPosition({rect.center().x, rect.center().y, 0});
    auto* image = object->AddComponent<Engine::Image>();
    // Fully transparent, but still a raycast target: the image is there to catch the tap, not to
    // be seen.
    image->color = Engine::Color(0, 0, 0, 0);
    image->raycastTarget = true;
    auto* tap = object->AddComponent<Engine::Button>();
    tap->transition = Engine::Selectable::Transition::None;
    tap->SetInteractable(true);
    // The button lies under the mask root, not under the tutorial, so it holds the tutorial by Ref
    // in case a tap comes after the tutorial is gone.
    Engine::Ref<GenericTutorial> self = this;
    tap->onClick.AddListener([self] {
        if (GenericTutorial* tutorial = self.Get()) {
            tutorial->OnTutorialButtonClicked();
        }
    });
}

void GenericTutorial::SpawnArrow(const Engine::Rect& rect) {
    Engine::GameObject* root = MaskOperator::Instance().rootMask();
    if (!arrowTemplate || !root) {
        return;
    }
    Engine::GameObject* arrow = Engine::Instantiate(*arrowTemplate, root);
    arrow->transform().SetLocalScale({1, 1, 1});
    // Distance from the target's centre to the arrow: half the longer side in MAX mode, else half
    // the shorter. A 120 x 40 target gives 60 or 20.
    const float reach = (arrowMode == ArrowMode::MAX ? std::max(rect.width, rect.height)
                                                      : std::min(rect.width, rect.height)) /
                        2;
    // From the screen's centre towards the target: the arrow sits on the target's edge on that
    // side and points along the way, at the target.
    const Engine::Vector2 screenCentre(static_cast<float>(Engine::Application::screenWidth()) / 2,
                                       static_cast<float>(Engine::Application::screenHeight()) / 2);
    // arrowOffset only turns the direction; the arrow's place below is still measured from the
    // target's true centre.
    Engine::Vector2 way = rect.center() + arrowOffset - screenCentre;
    // A target exactly at the screen's centre has no direction, so straight up is used, which also
    // avoids dividing by zero.
    way = way.magnitude() > 0 ? way * (1 / way.magnitude()) : Engine::Vector2(0, 1);
    // atan2(x, y) measures clockwise from up, so 90 minus it is the usual angle from +x, and 180
    // more turns it back towards the screen's centre. For a target straight to the right, way is
    // (1, 0): 90 - 90 + 180 = 180, which puts the arrow on the target's left edge.
    const float angle = (90 - std::atan2(way.x, way.y) * Degrees) + 180;
    const Engine::Vector2 at = rect.center() + Engine::Vector2(std::cos(angle / Degrees), std::sin(angle / Degrees)) * reach;
    arrow->transform().SetPosition({at.x, at.y, 0});
    // Another 180 undoes the turn, so an arrow drawn along +x points at the target: 180 + 180 in
    // the example above is a full circle, facing right.
    arrow->transform().SetRotation(Engine::Quaternion::Euler(0, 0, angle + 180));
    // The object made before it (the info panel, else the tap button) stays above it.
    arrow->transform().SetAsLastSibling();
    // Second from the end: with 8 children the arrow goes from index 7 to 6 and the former last
    // child moves to 7.
    arrow->transform().SetSiblingIndex(root->transform().childCount() - 2);
}

void GenericTutorial::SpawnInfoPanel(const TutorialStep& step, const Engine::Rect& rect) {
    Engine::GameObject* root = MaskOperator::Instance().rootMask();
    if (!infoPanelTemplate || !root) {
        return;
    }
    Engine::GameObject* panel = Engine::Instantiate(*infoPanelTemplate, root);
    panel->transform().SetLocalScale({1, 1, 1});
    if (Engine::RectTransform* place = Engine::GetRectTransform(panel)) {
        // Kept before the anchors and offsets are changed, because zeroing the offsets loses the
        // size; it is put back after them.
        const Engine::Vector2 size = place->sizeDelta();
        // A target in the upper half: the panel at the bottom; otherwise at the top.
        const bool targetAbove = rect.center().y > static_cast<float>(Engine::Application::screenHeight() / 2);
        // Serves as anchor and pivot height alike, so the panel sits flush with that edge. On a
        // screen 1080 high, a target centred at 700 gives 0 (bottom); one at exactly 540 gives 1
        // (top).
        const float edge = targetAbove ? 0.0f : 1.0f;
        // At the top a banner would cover it, so it moves out of the banner's way.
        auto* banner = panel->GetComponent<Common::Managers::MoveIfBannerEnabled>();
        if (targetAbove && banner) {
            // Switched off first so that it does not move the panel before its removal takes
            // effect.
            banner->SetEnabled(false);
            Engine::Destroy(banner);
        }
        place->SetAnchorMin({place->anchorMin().x, edge});
        place->SetAnchorMax({place->anchorMax().x, edge});
        place->SetPivot({0.5f, edge});
        place->SetOffsetMin({0, 0});
        place->SetOffsetMax({0, 0});
        place->SetSizeDelta(size);
        // Added only when the template brought none, so that a panel never gets two from here.
        if (!targetAbove && !banner) {
            Common::Managers::MoveIfBannerEnabled::Add(panel);
        }
    }
    if (auto* label = panel->GetComponentInChildren<Common::Managers::TranslateText>(true)) {
        // The texts and the visitor must be in place before ForceRefresh, which brings the label
        // up to date with them.
        label->defaultText = step.infoDefaultText;
        label->translationKey = step.infoKey;
        if (step.translationVisitor) {
            label->AddVisitor(step.translationVisitor);
        }
        label->ForceRefresh();
    }
    // The tutorial-wide function runs before the step's own, so the step has the last word;
    // RemoveInfoPanel relies on this to hide the panel.
    if (defaultConfigInfoPaneAfterSpawn) {
        defaultConfigInfoPaneAfterSpawn(*panel);
    }
    if (step.configInfoPanelAfterSpawn) {
        step.configInfoPanelAfterSpawn(*panel);
    }
}
