/*
 * Follows taps for the hidden sequence and holds the developer mode flag with its callbacks. The
 * sequence only shows the suite; DeveloperOn sets the flag, and TriggerCallbacks then runs the
 * callbacks and shows the suite. DeveloperOff clears the flag and hides the suite but keeps the
 * callbacks, so the next DeveloperOn runs them again. The suite can't be shown or hidden until
 * testsSuiteType is set.
 */
#include "devtools/developermode/DeveloperModeBehaviour.h"

#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace Common::Behaviours {

using Common::Managers::Manager;
using Common::Managers::StateMachineManager;

const std::array<bool, DeveloperModeBehaviour::SequenceLength> DeveloperModeBehaviour::leftRightTapCheatSequence =
    {true, false, true, true, false, false, true, false, true, true, true, false, false, true, false, true, false, false};

void DeveloperModeBehaviour::Start() {
    if (Engine::Application::isDeveloperBuild() && Engine::Application::isDevelopmentBuild()) {
        ShowSuite();
    }
}

void DeveloperModeBehaviour::Update() {
    if (Engine::Application::isDeveloperBuild()) {
        UpdateTouches();
    }
}

void DeveloperModeBehaviour::UpdateTouches() {
    // The primary pointer: the first finger, else the left mouse button.
    float x = 0;
    // While a finger is down the mouse is not read, and only the Began phase counts, so holding or
    // dragging is one tap.
    if (Engine::Input::touchCount() > 0) {
        const Engine::Touch first = Engine::Input::GetTouch(0);
        if (first.phase != Engine::TouchPhase::Began) {
            return;
        }
        x = first.position.x;
    } else if (Engine::Input::GetMouseButtonDown(0)) {
        x = Engine::Input::mousePosition().x;
    } else {
        return;
    }
    // The middle itself counts as left: at a width of 1080, x = 540 is left and 541 is right.
    const bool right = x > static_cast<float>(Engine::Application::screenWidth() / 2);
    // The index is that of the last match, so the next expected tap is one further: after three
    // matches it is 2, and entry 3 is compared.
    if (leftRightTapCheatSequence[static_cast<size_t>(currentCorrectSequenceIndex_ + 1)] == right) {
        ++currentCorrectSequenceIndex_;
    } else {
        // A wrong tap can itself begin a new try. The sequence starts with a right tap, so a wrong
        // right gives 0 and a wrong left gives -1.
        currentCorrectSequenceIndex_ = leftRightTapCheatSequence.front() == right ? 0 : -1;
    }
    if (currentCorrectSequenceIndex_ == SequenceLength - 1) {
        ShowSuite();
        // Without this the next tap would read entry 18, one past the end.
        currentCorrectSequenceIndex_ = -1;
    }
}

void DeveloperModeBehaviour::AddOnActivatedCallback(OnDeveloperModeActivated callback) {
    if (!Engine::Application::isDeveloperBuild()) {
        return;
    }
    if (std::find(onActivatedCallbacks.begin(), onActivatedCallbacks.end(), callback) == onActivatedCallbacks.end()) {
        onActivatedCallbacks.push_back(std::move(callback));
    }
    if (isDeveloper_) {
        TriggerCallbacks();
    }
}

void DeveloperModeBehaviour::DeveloperOn() {
    if (!Engine::Application::isDeveloperBuild()) {
        return;
    }
    // Set before the callbacks run, so they see the mode as on, and one that adds another starts a
    // nested run of the list.
    isDeveloper_ = true;
    TriggerCallbacks();
}

void DeveloperModeBehaviour::DeveloperOff() {
    isDeveloper_ = false;
    HideSuite();
}

void DeveloperModeBehaviour::TriggerCallbacks() {
    // Through a copy: a callback may add another.
    const std::vector<OnDeveloperModeActivated> callbacks = onActivatedCallbacks;
    for (const OnDeveloperModeActivated& callback : callbacks) {
        callback();
    }
    ShowSuite();
}

void DeveloperModeBehaviour::ShowSuite() {
    if (!Engine::Application::isDeveloperBuild() || !testsSuiteType) {
        return;
    }
    auto* machine = Manager::Get<StateMachineManager>();
    if (machine && !machine->IsCurrentStateA(*testsSuiteType)) {
        machine->PushState(*testsSuiteType);
    }
}

void DeveloperModeBehaviour::HideSuite() {
    auto* machine = Manager::Get<StateMachineManager>();
    if (machine && testsSuiteType && machine->IsCurrentStateA(*testsSuiteType)) {
        machine->PopState();
    }
}

} // namespace Common::Behaviours
