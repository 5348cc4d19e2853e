/*
 * Watches the state machine each frame and requests icons once per visit to the main menu. The
 * places handed over are small objects on the main canvas, created on first need and reused on
 * later visits.
 */
#include "game/CrosspromoPreview.h"

#include "ads/crosspromo/CrosspromoManager.h"
#include "core/managers/Manager.h"
#include "core/states/CanvasManager.h"
#include "core/states/StateMachineManager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/menu/MenuState.h"

#include <algorithm>
#include <array>
#include <string>

namespace Game {

namespace {

using Common::Managers::Manager;

// The menu's free places, between the header and the tab bar: its lower corners beside the play
// button, and the right side above the arena's arrow.
constexpr std::array<Engine::Vector2, CrosspromoPreview::MaxIcons> Places = {
    {{0.1f, 0.27f}, {0.9f, 0.27f}, {0.9f, 0.705f}}};

} // namespace

std::vector<Engine::RectTransform*> CrosspromoPreview::Pivots() {
    auto* canvases = Manager::Get<Common::Managers::CanvasManager>();
    Engine::Canvas* canvas = canvases ? canvases->canvas() : nullptr;
    if (!canvas) {
        return {};
    }
    std::vector<Engine::RectTransform*> places;
    // Keeps the index inside Places: 5 icons give 3 places, and -1 gives none.
    const int count = std::clamp(icons, 0, MaxIcons);
    for (int i = 0; i < count; ++i) {
        // pivots grows in step with i, so entry i always belongs to place i. Going from 1 icon to
        // 3 creates only places 1 and 2.
        if (static_cast<size_t>(i) >= pivots.size()) {
            Engine::GameObject* pivot =
                Engine::CreateUIObject("CrosspromoPreviewPlace" + std::to_string(i), canvas->gameObject());
            Engine::RectTransform* rect = Engine::GetRectTransform(pivot);
            // Equal minimum and maximum anchors pin the object to one point of the canvas, so the
            // size delta is its whole size. On a 1000 by 2000 canvas, (0.1, 0.27) lies at (100,
            // 540) from the bottom-left corner.
            rect->SetAnchorMin(Places[static_cast<size_t>(i)]);
            rect->SetAnchorMax(Places[static_cast<size_t>(i)]);
            rect->SetSizeDelta({1, 1});
            rect->SetAnchoredPosition({0, 0});
            pivots.push_back(rect);
        }
        places.push_back(pivots[static_cast<size_t>(i)].Get());
    }
    return places;
}

void CrosspromoPreview::Update() {
    const auto* machine = Manager::Get<Common::Managers::StateMachineManager>();
    const auto* menu = machine && machine->currentState()
                           ? dynamic_cast<const MainMenu::MenuState*>(machine->currentState())
                           : nullptr;
    if (!menu) {
        // Leaving the menu rearms the request for the next visit.
        shown = false;
        return;
    }
    auto* crosspromo = Manager::Get<Common::Managers::CrosspromoManager>();
    // Without the service `shown` stays false, so the next frame tries again.
    if (shown || !crosspromo) {
        return;
    }
    shown = true;
    crosspromo->TryToShowIconsAt(menu, Pivots(), {}, icons);
}

} // namespace Game
