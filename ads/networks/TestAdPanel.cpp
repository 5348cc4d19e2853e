/*
 * Draws the local test ads and remembers which panel is up for each kind. Show builds a panel
 * under one shared canvas, records it in the per-runtime state and wires its close button; closing
 * or Remove takes the record out and destroys the panel. Only a click on the close button runs the
 * caller's action. Showing a kind again first removes its earlier panel, so the state holds at
 * most one per kind.
 */
#include "ads/networks/TestAdPanel.h"

#include "ads/banners/MoveIfBannerEnabled.h"
#include "core/states/CanvasManager.h"
#include "core/states/ViewLayout.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <map>
#include <memory>
#include <utility>

namespace Common::Managers {

namespace {

using Common::Managers::States::UI::ViewLayout;
using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;

// Above every canvas of the game.
constexpr int panelsSortingOrder = 30000;

// Kept per runtime rather than in plain statics. The references don't own their objects: after a
// destruction elsewhere an entry can remain and yield null, so readers check Get() as well as the
// presence of the key.
struct Panels {
    Engine::Ref<GameObject> canvas;
    std::map<TestAdPanel::Kind, Engine::Ref<GameObject>> shown;
};

Panels& State() {
    return Engine::Runtime::Current().Local<Panels>();
}

// Creates the canvas on first use and again if the old one has been destroyed; otherwise every
// panel shares it.
GameObject* CanvasRoot() {
    Panels& panels = State();
    if (GameObject* canvas = panels.canvas.Get()) {
        return canvas;
    }
    GameObject* object = Engine::CreateUIObject("TestAds");
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->renderMode = Engine::Canvas::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = panelsSortingOrder;
    auto* scaler = object->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1280, 1024});
    // Expand keeps the canvas at least 1280 by 1024 units on any aspect ratio, so the 900 by 520
    // frame always fits.
    scaler->SetScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
    // Without a raycaster the canvas would get no pointer events and the close buttons could not
    // be clicked.
    object->AddComponent<Engine::GraphicRaycaster>();
    Engine::DontDestroyOnLoad(object);
    panels.canvas = object;
    return object;
}

const char* TitleOf(TestAdPanel::Kind kind) {
    switch (kind) {
    case TestAdPanel::Kind::Interstitial:
        return "Test interstitial";
    case TestAdPanel::Kind::RewardedVideo:
        return "Test rewarded video";
    case TestAdPanel::Kind::Offer:
        return "Test offer";
    case TestAdPanel::Kind::Banner:
        return "Test banner";
    }
    return "Test ad";
}

// The offset places the button's top right corner relative to the panel's top right corner, and
// the size extends left and down from it. With size {220, 84} and offset {-30, -30} the button
// spans from {-250, -114} to {-30, -30}.
Engine::Button* AddCloseButton(GameObject* panel, const Engine::Vector2& size, const Engine::Vector2& offset,
                               int fontSize) {
    GameObject* close = ViewLayout::Anchored("CloseButton", panel, {1, 1}, {1, 1},
                                             {offset.x - size.x, offset.y - size.y}, offset);
    auto* image = ViewLayout::AddImage(close, Color(0.85f, 0.85f, 0.88f, 1));
    auto* button = close->AddComponent<Engine::Button>();
    button->targetGraphic = image;
    ViewLayout::AddLabel(ViewLayout::Stretched("Label", close), "Close", fontSize,
                         Color(0.1f, 0.1f, 0.12f, 1), TextAnchor::MiddleCenter)
        ->fontStyle = Engine::FontStyle::Bold;
    return button;
}

// The banner's height in canvas units: the networks' estimate over the main canvas's scale.
float BannerHeight() {
    const float pixels = MoveIfBannerEnabled::Estimate(false);
    auto* canvases = Manager::Get<CanvasManager>();
    const Engine::Canvas* main = canvases ? canvases->canvas() : nullptr;
    // A missing main canvas or a scale that isn't positive counts as 1, which also keeps the
    // division below valid.
    const float scale = main && main->scaleFactor() > 0 ? main->scaleFactor() : 1.0f;
    // For example, 90 pixels at scale 1.5 give 60 units; without a positive estimate the height is
    // 54 units, whatever the scale.
    return pixels > 0 ? pixels / scale : 54.0f;
}

GameObject* BuildFullScreen(GameObject* root, TestAdPanel::Kind kind, const std::string& detail) {
    GameObject* panel = ViewLayout::Stretched(TestAdPanel::NameOf(kind), root);
    ViewLayout::AddImage(panel, Color(0.05f, 0.06f, 0.10f, 0.85f));
    GameObject* frame = ViewLayout::Centered("Frame", panel, {900, 520});
    // The frame and the inner box take no pointer hits; the full-size image behind them is what
    // covers the game.
    ViewLayout::AddImage(frame, Color(0.93f, 0.78f, 0.25f, 1))->raycastTarget = false;
    GameObject* inner = ViewLayout::Centered("Inner", frame, {880, 500});
    ViewLayout::AddImage(inner, Color(0.14f, 0.16f, 0.26f, 1))->raycastTarget = false;
    ViewLayout::AddLabel(ViewLayout::Centered("Title", inner, {840, 110}, {0, 90}), TitleOf(kind), 64,
                         Color::white(), TextAnchor::MiddleCenter)
        ->fontStyle = Engine::FontStyle::Bold;
    if (!detail.empty()) {
        ViewLayout::AddLabel(ViewLayout::Centered("Detail", inner, {840, 70}, {0, -20}), detail, 36,
                             Color(0.75f, 0.80f, 0.95f, 1), TextAnchor::MiddleCenter);
    }
    ViewLayout::AddLabel(ViewLayout::Centered("Note", inner, {840, 60}, {0, -120}),
                         "Drawn by the local ad network in its fill mode", 28, Color(0.6f, 0.65f, 0.75f, 1),
                         TextAnchor::MiddleCenter);
    return panel;
}

GameObject* BuildBanner(GameObject* root, const std::string& detail) {
    const float height = BannerHeight();
    // Anchored along the whole top edge and extended down by the height, so the strip follows the
    // screen's width.
    GameObject* panel = ViewLayout::Anchored(TestAdPanel::NameOf(TestAdPanel::Kind::Banner), root, {0, 1},
                                             {1, 1}, {0, -height}, {0, 0});
    ViewLayout::AddImage(panel, Color(0.93f, 0.78f, 0.25f, 1));
    // The label stops 200 units before the right edge because the close button takes up 172 there:
    // 160 of width plus a margin of 12.
    ViewLayout::AddLabel(ViewLayout::Anchored("Title", panel, {0, 0}, {1, 1}, {24, 0}, {-200, 0}),
                         std::string(TitleOf(TestAdPanel::Kind::Banner)) +
                             (detail.empty() ? "" : ": " + detail),
                         static_cast<int>(height * 0.5f), Color(0.1f, 0.1f, 0.12f, 1), TextAnchor::MiddleLeft)
        ->fontStyle = Engine::FontStyle::Bold;
    return panel;
}

} // namespace

const char* TestAdPanel::NameOf(Kind kind) {
    switch (kind) {
    case Kind::Interstitial:
        return "TestInterstitial";
    case Kind::RewardedVideo:
        return "TestRewardedVideo";
    case Kind::Offer:
        return "TestOffer";
    case Kind::Banner:
        return "TestBanner";
    }
    return "TestAd";
}

GameObject* TestAdPanel::Show(Kind kind, const std::string& detail, std::function<void()> onClose) {
    if (auto shown = State().shown.find(kind); shown != State().shown.end()) {
        // The replaced panel's close action is dropped, not run. If that panel is already gone,
        // Remove ignores the null and the stale entry is overwritten further down.
        Remove(shown->second.Get());
    }
    GameObject* root = CanvasRoot();
    GameObject* panel =
        kind == Kind::Banner ? BuildBanner(root, detail) : BuildFullScreen(root, kind, detail);
    // The banner's button leaves 6 units free above and below: a 54 unit strip gets a button 42
    // units tall.
    Engine::Button* close = kind == Kind::Banner
                                ? AddCloseButton(panel, {160, BannerHeight() - 12}, {-12, -6}, 26)
                                : AddCloseButton(panel, {220, 84}, {-30, -30}, 38);
    Engine::Ref<GameObject> self = panel;
    // Copies of the listener share this one action, so clearing it through one copy clears it for
    // all.
    auto action = std::make_shared<std::function<void()>>(std::move(onClose));
    close->onClick.AddListener([self, action, kind] {
        if (!self.Get()) {
            return;
        }
        Panels& panels = State();
        // Erases the entry only while it still refers to this panel, so a newer panel of the same
        // kind stays registered.
        if (panels.shown[kind].Get() == self.Get()) {
            panels.shown.erase(kind);
        }
        Engine::Destroy(self.Get());
        if (*action) {
            // The action is moved out and cleared before it runs, so a repeated click can't run it
            // twice. By then the entry is gone and the panel has been handed to Destroy, so the
            // action may itself show another ad of this kind.
            std::function<void()> run = std::move(*action);
            *action = nullptr;
            run();
        }
    });
    State().shown[kind] = panel;
    Engine::Log::Info(std::string("Test ad shown: ") + TitleOf(kind) + (detail.empty() ? "" : " (" + detail + ")"));
    return panel;
}

// Looks the panel up by identity, not by kind. Null is ignored, and a panel that isn't registered
// is still destroyed.
void TestAdPanel::Remove(GameObject* panel) {
    if (!panel) {
        return;
    }
    Panels& panels = State();
    for (auto shown = panels.shown.begin(); shown != panels.shown.end(); ++shown) {
        if (shown->second.Get() == panel) {
            panels.shown.erase(shown);
            // The erased iterator must not be advanced, so the loop ends here.
            break;
        }
    }
    Engine::Destroy(panel);
}

Engine::Button* TestAdPanel::CloseButtonOf(Kind kind) {
    auto found = State().shown.find(kind);
    GameObject* panel = found == State().shown.end() ? nullptr : found->second.Get();
    if (!panel) {
        return nullptr;
    }
    // Returns the first button found; the close button is the only one the builders above put on a
    // panel.
    for (Engine::Button* button : panel->GetComponentsInChildren<Engine::Button>()) {
        return button;
    }
    return nullptr;
}

} // namespace Common::Managers
