/*
 * Builds the icon's object tree in code, together with the animator controllers that move it. The
 * root carries the behaviour: animator, dragger, container setter and sibling aligner. Below it,
 * the "Animator" part holds everything that pulses, and the X button stands beside that part.
 * Object names and child order matter, because Pose looks up "Animator", CrosspromoIconCreator
 * looks up "Icon" and "GifIcon", and the dragger tests presses against the first child.
 */
#include "ads/crosspromo/views/CrosspromoIconView.h"

#include "ads/crosspromo/CrosspromoContainerSetter.h"
#include "ads/crosspromo/icons/CrosspromoIconDragger.h"
#include "ads/crosspromo/icons/SimpleIconSiblingAligner.h"
#include "core/states/ViewLayout.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/object/GameObject.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffects.h"
#include "utilities/extensions/TransformExtensions.h"

#include <cmath>
#include <memory>

namespace Common::Managers {

using Common::Managers::States::UI::ViewLayout;
using Engine::AnimatorConditionMode;
using Engine::AnimatorControllerParameterType;

namespace {

constexpr float Pi = 3.14159265f;

// Scales the icon's animated part.
void Pose(Engine::GameObject& icon, float x, float y) {
    // Scales the part and not the root, whose own scale carries the icon's size on the screen and
    // would be overwritten here.
    if (Engine::Transform* part = Common::Utils::TransformExtensions::FindChildRecursively(icon.transform(), "Animator")) {
        part->SetLocalScale({x, y, 1});
    }
}

std::shared_ptr<Engine::AnimationClip> Clip(const char* name, float seconds, bool loop,
                                            Engine::AnimationClip::Sampler sample) {
    return std::make_shared<Engine::AnimationClip>(name, seconds, loop, std::move(sample));
}

// Idle moves (breathing or squashing), a held icon shrinks, "open" pops it.
std::shared_ptr<Engine::AnimatorController> IconAnimations(const char* name, Engine::AnimationClip::Sampler idle) {
    auto controller = std::make_shared<Engine::AnimatorController>(name);
    controller->AddParameter("hold", AnimatorControllerParameterType::Bool);
    controller->AddParameter("open", AnimatorControllerParameterType::Trigger);
    Engine::AnimatorState& idling = controller->AddState("Idle", Clip("CrosspromoIdle", 2, true, std::move(idle)));
    Engine::AnimatorState& held = controller->AddState(
        "Held", Clip("CrosspromoHeld", 0.15f, false, [](Engine::GameObject& icon, float t) {
            Pose(icon, 1 - 0.1f * t, 1 - 0.1f * t);
        }));
    Engine::AnimatorState& opened = controller->AddState(
        "Open", Clip("CrosspromoOpen", 0.3f, false, [](Engine::GameObject& icon, float t) {
            // Starts at 0.9, where the held pose ends, reaches 0.9 + 0.25 + 0.05 = 1.2 at t = 0.5
            // and ends at 1, the idle scale.
            const float s = 0.9f + 0.25f * std::sin(Pi * t) + 0.1f * t;
            Pose(icon, s, s);
        }));
    // The "hold" flag moves the icon between Idle and Held, while "open" can interrupt any state.
    idling.AddTransition(held).AddCondition(AnimatorConditionMode::If, 0, "hold");
    held.AddTransition(idling).AddCondition(AnimatorConditionMode::IfNot, 0, "hold");
    controller->AddAnyStateTransition(opened).AddCondition(AnimatorConditionMode::If, 0, "open");
    Engine::AnimatorStateTransition& back = opened.AddTransition(idling);
    // This transition has no condition; the exit time alone leads back to Idle once the pop has
    // played.
    back.hasExitTime = true;
    back.exitTime = 1;
    return controller;
}

const std::vector<std::shared_ptr<Engine::AnimatorController>>& PossibleAnimators() {
    // Built on the first call and shared by the icons, so the samplers keep no state and pose the
    // icon they are given. The order is what SetAnimator's index refers to: 0 breathes, 1
    // squashes.
    static const std::vector<std::shared_ptr<Engine::AnimatorController>> controllers = {
        IconAnimations("CrosspromoBreathing",
                       [](Engine::GameObject& icon, float t) {
                           const float s = 1 + 0.04f * std::sin(2 * Pi * t);
                           Pose(icon, s, s);
                       }),
        IconAnimations("CrosspromoSquash", [](Engine::GameObject& icon, float t) {
            // The axes move in opposition: at t = 0.25 the icon is 1.05 wide and 0.95 high.
            const float s = 0.05f * std::sin(2 * Pi * t);
            Pose(icon, 1 + s, 1 - s);
        })};
    return controllers;
}

} // namespace

Engine::GameObject* BuildCrosspromoIconView(Engine::GameObject* parent) {
    Engine::GameObject* root = ViewLayout::Centered("CrosspromoIcon", parent, {200, 200});
    auto* animator = root->AddComponent<Engine::Animator>();
    // Unscaled time keeps the animation running while game time is slowed or stopped, in step with
    // the dragger, which uses real time.
    animator->updateMode = Engine::Animator::UpdateMode::UnscaledTime;
    animator->SetController(PossibleAnimators().front());
    auto* dragger = root->AddComponent<CrosspromoIconDragger>();
    dragger->possibleAnimators = PossibleAnimators();
    root->AddComponent<CrosspromoContainerSetter>();
    root->AddComponent<SimpleIconSiblingAligner>();

    // The first child: presses beyond its corners are not the icon's.
    Engine::GameObject* part = ViewLayout::Centered("Animator", root, {200, 200});
    // Background, Icon and GifIcon are taken out of hit testing, which leaves Bubble as the image
    // in this part for presses to land on.
    ViewLayout::AddImage(ViewLayout::Stretched("Background", part), Engine::Color::white())->raycastTarget = false;
    ViewLayout::AddImage(ViewLayout::Stretched("Bubble", part), Engine::Color::white());
    Engine::Image* picture = ViewLayout::AddImage(ViewLayout::Centered("Icon", part, {124, 124}), Engine::Color::white());
    picture->raycastTarget = false;
    picture->preserveAspect = true;
    // Has the same size and place as "Icon", so that the swap when the animation is ready does not
    // shift the picture.
    Engine::GameObject* gif = ViewLayout::Centered("GifIcon", part, {124, 124});
    gif->AddComponent<Engine::RawImage>()->raycastTarget = false;
    gif->SetActive(false);

    Engine::GameObject* header = ViewLayout::Anchored("Header", part, {0.5f, 1}, {0.5f, 1});
    Engine::RectTransform* headerRect = Engine::GetRectTransform(header);
    headerRect->SetPivot({0.5f, 1});
    headerRect->SetSizeDelta({240, 30});
    // Puts the header's top edge 25.6 above the part; being 30 high, it overlaps the part by 4.4.
    headerRect->SetAnchoredPosition({0, 25.6f});
    // Left empty for CrosspromoIconCreator, which writes to the first Text it finds under the
    // icon. The header therefore has to come before the X button's label.
    Engine::Text* label = ViewLayout::AddLabel(header, "", 16, Engine::Color::white(), Engine::TextAnchor::MiddleCenter);
    label->fontStyle = Engine::FontStyle::Bold;
    label->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
    label->verticalOverflow = Engine::VerticalWrapMode::Overflow;
    auto* shadow = header->AddComponent<Engine::Shadow>();
    shadow->effectColor = Engine::Color(0.05f, 0.1f, 0.3f, 0.9f);
    shadow->effectDistance = {1.5f, -1.5f};
    header->AddComponent<Engine::CurvedText>();
    header->AddComponent<Engine::LetterSpacing>();

    // A child of the root, so it does not pulse with the part. The offsets from -44 to 0 span a 44
    // by 44 square inside the top right corner.
    Engine::GameObject* close = ViewLayout::Anchored("XButton", root, {1, 1}, {1, 1}, {-44, -44}, {0, 0});
    ViewLayout::AddImage(close, Engine::Color(0.85f, 0.2f, 0.25f));
    close->AddComponent<Engine::Button>();
    ViewLayout::AddLabel(ViewLayout::Stretched("Label", close), "X", 26, Engine::Color::white(),
                         Engine::TextAnchor::MiddleCenter)
        ->fontStyle = Engine::FontStyle::Bold;
    // Stays hidden until an icon is configured to show it.
    close->SetActive(false);
    return root;
}

} // namespace Common::Managers
