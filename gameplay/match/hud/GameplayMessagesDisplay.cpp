/*
 * Looks up a context's template, instantiates it under this display's object and hands the copy to
 * a routine. Every call gets its own copy and routine, so messages share no state. A copy without
 * an animator is still created and removed on schedule.
 */
#include "gameplay/match/hud/GameplayMessagesDisplay.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

#include <algorithm>

namespace Gameplay {

namespace {
void Trigger(Engine::GameObject* message, const std::string& trigger) {
    if (auto* animator = message->GetComponentInChildren<Engine::Animator>(true)) {
        animator->SetTrigger(trigger);
    }
}
} // namespace

void GameplayMessagesDisplay::ShowMessage(const std::string& context, float time) {
    auto entry = std::ranges::find(contextToMessages, context, &ContextToMessage::context);
    if (entry == contextToMessages.end() || !entry->message) {
        Engine::Log::Error("No gameplay message for \"" + context + "\"");
        return;
    }
    Engine::GameObject* message = Engine::Instantiate(*entry->message, gameObject());
    Trigger(message, "Show");
    StartRoutine(ShowAndHide(message, time));
}

Engine::Routine GameplayMessagesDisplay::ShowAndHide(Engine::Ref<Engine::GameObject> message, float time) {
    // With a time of 1 the copy hides after one second and is destroyed after two. The reference
    // is checked after each wait because the copy may be gone by then.
    co_await Engine::WaitForSecondsRealtime(time);
    if (!message) {
        co_return;
    }
    Trigger(message.Get(), "Hide");
    co_await Engine::WaitForSecondsRealtime(time);
    if (message) {
        Engine::Destroy(message.Get());
    }
}

} // namespace Gameplay
