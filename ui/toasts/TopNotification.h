#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/routines/Routine.h"

#include <cstdint>
#include <queue>
#include <string>

namespace Engine {
class Transform;
}

namespace Common::GameUI {

// A panel that shows one text at a time: it switches itself on, plays its animators' "Show"
// trigger, puts the text into its first active label, and after the request's time plays "Hide"
// and switches itself off hideAnimationTime later. Requests made meanwhile wait in order and
// follow one after another. Both waits are real time, so a paused game still hides its panels.
class TopNotification : public Engine::Component {
public:
    struct ShowInformation {
        ShowInformation() = default;
        ShowInformation(std::string information, float timeToHide, bool setOnTop)
            : information(std::move(information)), timeToHide(timeToHide), setOnTop(setOnTop) {}

        std::string information;
        // Seconds on screen before the hide starts.
        float timeToHide = 0;
        // Lift the panel above the whole interface.
        bool setOnTop = false;
    };

    // An outer object moved instead of the panel (may be empty).
    Engine::Ref<Engine::Transform> parentTransform;
    // Seconds the hide animation is given before the panel is switched off.
    float hideAnimationTime = 0.18f;

    // Shows the request now, or queues it while another one is up. The first wait (the time on
    // screen) runs on `routineOwner`.
    void Show(ShowInformation information, Engine::Component& routineOwner);
    // Switches the panel off at once and drops every waiting request; the hide timer of the
    // request that was up does nothing when it ends.
    virtual void HideImmediately();
    // Sets the trigger on every active animator of the panel's tree.
    void FireTriggrer(const std::string& trigger);

    bool showing() const { return showing_; }
    size_t waiting() const { return queue.size(); }

protected:
    // Switches the panel on and, with setAtTop, makes it (or parentTransform) the last child of
    // the main canvas, so that it is drawn above everything else.
    virtual void PrepareToShow(bool setAtTop);
    // Puts the request's text into the first active label of the panel's tree.
    virtual void SetElement(const ShowInformation& information);

private:
    static Engine::Routine HideAfter(Engine::Ref<TopNotification> panel, uint64_t request, float seconds);
    Engine::Routine NextStep();
    void LogPositions() const;

    bool showing_ = false;
    // Counts shows and immediate hides, so that a hide timer acts only on the show it belongs to.
    uint64_t shownRequest = 0;
    std::queue<ShowInformation> queue;
};

} // namespace Common::GameUI
