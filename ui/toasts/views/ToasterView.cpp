/*
 * Builds the toaster panel together with the animations that fade it in and out. The Toast
 * component on the root sends the "Show" and "Hide" triggers, the Animator beside it changes
 * state, and the clips then set the opacity and scale of that same root. Trigger names and fade
 * length must therefore agree between the controller and the Toast.
 */
#include "ui/toasts/views/ToasterView.h"

#include "core/states/ViewLayout.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/transform/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/colors/ColorController.h"
#include "ui/toasts/Toast.h"

#include <memory>

namespace Common::GameUI {

using Common::Managers::States::UI::ViewLayout;
using Engine::AnimatorConditionMode;
using Engine::AnimatorControllerParameterType;

namespace {

// Used for both clips and for the Toast's hide wait, so that the panel is switched off when its
// fade-out ends and not in the middle of it.
constexpr float FadeSeconds = 0.18f;

void Pose(Engine::GameObject& panel, float alpha, float scale) {
    // Without a CanvasGroup only the scale changes.
    if (auto* group = panel.GetComponent<Engine::CanvasGroup>()) {
        group->SetAlpha(alpha);
    }
    panel.transform().SetLocalScale({scale, scale, 1});
}

// Idle until "Show"; then the fade-in, and on "Hide" the fade-out, from whichever state is current.
std::shared_ptr<Engine::AnimatorController> ToasterAnimations() {
    // Built once on first use and shared by every toaster, so a change to the controller reaches
    // them all.
    static const std::shared_ptr<Engine::AnimatorController> controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>("Toaster");
        built->AddParameter("Show", AnimatorControllerParameterType::Trigger);
        built->AddParameter("Hide", AnimatorControllerParameterType::Trigger);
        built->AddState("Idle");
        Engine::AnimatorState& shown = built->AddState(
            "Show", std::make_shared<Engine::AnimationClip>("ToastShow", FadeSeconds, false,
                                                            [](Engine::GameObject& panel, float fraction) {
                                                                // Halfway through, at fraction 0.5, the panel has
                                                                // opacity 0.5 and scale 0.95; it ends at 1 and 1.
                                                                Pose(panel, fraction, 0.9f + 0.1f * fraction);
                                                            }));
        // The fade-out changes only the opacity and holds the scale at 1.
        Engine::AnimatorState& hidden = built->AddState(
            "Hide", std::make_shared<Engine::AnimationClip>(
                        "ToastHide", FadeSeconds, false,
                        [](Engine::GameObject& panel, float fraction) { Pose(panel, 1 - fraction, 1); }));
        built->AddAnyStateTransition(shown).AddCondition(AnimatorConditionMode::If, 0, "Show");
        built->AddAnyStateTransition(hidden).AddCondition(AnimatorConditionMode::If, 0, "Hide");
        return built;
    }();
    return controller;
}

} // namespace

Engine::GameObject* BuildToasterView(Engine::GameObject* parent) {
    Engine::GameObject* root = ViewLayout::Centered("Toaster", parent, {760, 120});
    ViewLayout::AddImage(root, Engine::Color(1, 1, 1, 0.85f))->raycastTarget = false;
    ::GameUI::ColorController::Add(root, "toast.background");
    // The toast lies above the interface, and this lets presses through to whatever is beneath it.
    root->AddComponent<Engine::CanvasGroup>()->blocksRaycasts = false;
    auto* animator = root->AddComponent<Engine::Animator>();
    // The panel's waits use real time, so the fades must too; with scaled time a paused game would
    // switch the panel off before its fade-out had played.
    animator->updateMode = Engine::Animator::UpdateMode::UnscaledTime;
    animator->SetController(ToasterAnimations());
    root->AddComponent<Toast>()->hideAnimationTime = FadeSeconds;
    // The label starts empty and is the one SetElement finds and fills for each message.
    ViewLayout::AddLabel(ViewLayout::Stretched("Text", root), "", 40, Engine::Color::white(),
                         Engine::TextAnchor::MiddleCenter);
    return root;
}

} // namespace Common::GameUI
