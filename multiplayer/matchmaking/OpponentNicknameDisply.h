#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

class PlayerInfoManager;
namespace Engine {
class Text;
}

namespace Multi {

// Placed in a view that shows the opponent: when it starts, its text shows the opponent's
// nickname. It does not follow later changes.
class OpponentNicknameDisply : public Engine::Component {
public:
    Engine::Ref<Engine::Text> NicknameText;

protected:
    void Start() override;

private:
    PlayerInfoManager* playerInfo = nullptr;
};

} // namespace Multi
