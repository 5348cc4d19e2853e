#pragma once

#include "core/managers/SceneSingleton.h"
#include "engine/callback/Callback.h"
#include "engine/object/Type.h"

#include <array>
#include <vector>

namespace Common::Behaviours {

// Owner of the per-run developer mode switch, off at every launch and never stored. In a
// developer build (Application::isDeveloperBuild) a hidden sequence of 18 taps on the left and
// right halves of the screen opens the tests suite, whose button turns the mode on; turning it on
// runs every activation callback (the developer grants among them) and opens the suite. A
// development build opens the suite at start. In a player's build nothing here reacts: the taps
// are not followed, the suite never opens and the mode cannot be turned on.
class DeveloperModeBehaviour : public SceneSingleton<DeveloperModeBehaviour> {
public:
    using OnDeveloperModeActivated = Engine::Callback<void()>;
    static constexpr int SequenceLength = 18;
    // The taps that open the tests suite, true for the right half of the screen.
    static const std::array<bool, SequenceLength> leftRightTapCheatSequence;

    // The state type of the tests suite, which lives above this unit: the game's assembly gives it.
    const Engine::Type* testsSuiteType = nullptr;

    bool isDeveloper() const { return isDeveloper_; }
    // The index of the last matched tap of the sequence; -1 when none is matched.
    int currentCorrectSequenceIndex() const { return currentCorrectSequenceIndex_; }

    // Adds the callback unless it is there already; when developer mode is on, runs every
    // callback and opens the suite at once.
    void AddOnActivatedCallback(OnDeveloperModeActivated callback);
    // Turns developer mode on, runs every callback in the order added, then opens the suite. A
    // callback's exception stops the rest and the suite (the mode stays on).
    void DeveloperOn();
    void DeveloperOff();
    // Pushes the tests suite unless it is the current screen.
    void ShowSuite();
    // Pops the tests suite when it is the current screen.
    void HideSuite();

protected:
    void Start() override;
    void Update() override;

private:
    void TriggerCallbacks();
    void UpdateTouches();

    bool isDeveloper_ = false;
    std::vector<OnDeveloperModeActivated> onActivatedCallbacks;
    int currentCorrectSequenceIndex_ = -1;
};

} // namespace Common::Behaviours
