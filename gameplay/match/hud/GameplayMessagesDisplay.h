#pragma once

#include "engine/object/Component.h"
#include "engine/resources/Asset.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Gameplay {

// Shows short animated messages on the match's canvas ("hurry", "combo.0", ...): each message is a
// copy of its context's template, shown, hidden and removed again, so messages may overlap.
class GameplayMessagesDisplay : public Engine::Component {
public:
    struct ContextToMessage {
        std::string context;
        std::shared_ptr<Engine::Prefab> message;
    };

    std::vector<ContextToMessage> contextToMessages;

    // A copy of the first template listed for the context under this display: the trigger "Show"
    // on its first animator, "Hide" `time` real seconds later and the copy removed after `time`
    // more. A context without a template is an error in the scene data: it is logged, nothing
    // shows.
    void ShowMessage(const std::string& context, float time);

private:
    static Engine::Routine ShowAndHide(Engine::Ref<Engine::GameObject> message, float time);
};

} // namespace Gameplay
