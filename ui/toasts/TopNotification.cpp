/*
 * Runs one panel through a cycle of show, timed wait, hide animation and switch-off, then starts
 * the next queued request. Show starts the timer HideAfter, which plays the hide and starts
 * NextStep, which calls Show again while requests remain. The showing flag stays set through the
 * hide animation, so a request made then is queued too.
 */
#include "ui/toasts/TopNotification.h"

#include "core/managers/Manager.h"
#include "core/states/CanvasManager.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Common::GameUI {

void TopNotification::Show(ShowInformation information, Engine::Component& routineOwner) {
    if (showing_) {
        // The owner passed with a queued request is not kept; NextStep later shows it with the
        // panel itself as owner.
        queue.push(std::move(information));
        return;
    }
    // The panel has to be active first, because triggers go only to active animators and the text
    // only to an active label.
    GetGameObject().SetActive(true);
    showing_ = true;
    PrepareToShow(information.setOnTop);
    FireTriggrer("Show");
    SetElement(information);
    routineOwner.StartRoutine(HideAfter(this, ++shownRequest, information.timeToHide));
}

// Static, with a reference to the panel and copied values, because the wait runs on another
// component and may outlast the panel; the reference is checked again after it.
Engine::Routine TopNotification::HideAfter(Engine::Ref<TopNotification> panel, uint64_t request,
                                           float seconds) {
    co_await Engine::WaitForSecondsRealtime(seconds);
    // A timer outlived by a HideImmediately leaves the panel alone.
    if (TopNotification* shown = panel.Get(); shown && shown->shownRequest == request && shown->showing_) {
        shown->FireTriggrer("Hide");
        shown->StartRoutine(shown->NextStep());
    }
}

Engine::Routine TopNotification::NextStep() {
    co_await Engine::WaitForSecondsRealtime(hideAnimationTime);
    // Cleared before Show is called below, which would otherwise put the request back into the
    // queue.
    showing_ = false;
    GetGameObject().SetActive(false);
    if (!queue.empty()) {
        ShowInformation next = std::move(queue.front());
        queue.pop();
        Show(std::move(next), *this);
    }
}

void TopNotification::HideImmediately() {
    // If the show was number 1, this makes it 2 and the next show 3, so the timer holding 1
    // matches neither.
    ++shownRequest;
    showing_ = false;
    GetGameObject().SetActive(false);
    queue = {};
}

void TopNotification::FireTriggrer(const std::string& trigger) {
    for (Engine::Animator* animator : GetGameObject().GetComponentsInChildren<Engine::Animator>()) {
        if (animator->IsActiveAndEnabled()) {
            animator->SetTrigger(trigger);
        }
    }
}

void TopNotification::PrepareToShow(bool setAtTop) {
    if (parentTransform) {
        LogPositions();
    }
    GetGameObject().SetActive(true);
    if (setAtTop) {
        auto* canvases = Common::Managers::Manager::Get<Common::Managers::CanvasManager>();
        Engine::Canvas* canvas = canvases ? canvases->canvas() : nullptr;
        if (canvas) {
            // When an outer object is set, it is moved with the panel inside it; otherwise the
            // panel moves itself.
            Engine::Transform& lifted = parentTransform ? *parentTransform.Get() : transform();
            lifted.SetParent(&canvas->transform(), false);
            lifted.SetAsLastSibling();
        } else {
            // Without a canvas the panel is still shown, but stays under its current parent.
            Engine::Log::Warning("No main canvas to show " + GetGameObject().GetName() +
                                 " above the interface");
        }
    }
    if (parentTransform) {
        LogPositions();
    }
}

// Needs parentTransform to be set; PrepareToShow checks this before both calls.
void TopNotification::LogPositions() const {
    const Engine::Transform& parent = *parentTransform.Get();
    Engine::Log::Info("Parent world/local: " + parent.position().ToString() + " " +
                      parent.localPosition().ToString());
    Engine::Log::Info("Child  world/local: " + transform().position().ToString() + " " +
                      transform().localPosition().ToString());
}

void TopNotification::SetElement(const ShowInformation& information) {
    // Without a label the text is dropped and the panel still shows.
    if (auto* label = GetGameObject().GetComponentInChildren<Engine::Text>()) {
        label->text = information.information;
    }
}

} // namespace Common::GameUI
