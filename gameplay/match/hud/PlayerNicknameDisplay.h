#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

class PlayerInfoManager;

namespace Engine {
class Text;
}

namespace Gameplay {

// Shows the local player's nickname when it starts.
class PlayerNicknameDisplay : public Engine::Component {
public:
    Engine::Ref<Engine::Text> NicknameText;

protected:
    void Start() override;

private:
    PlayerInfoManager* _PlayerInfoManager = nullptr;
};

} // namespace Gameplay
