#pragma once

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Common::GameUI {

// An animator on the object that shakes it sideways for 0.4 s whenever one of the triggers is
// set: how a form shows the player which field it refused.
void AddInvalidInputShake(Engine::GameObject* object, const std::vector<std::string>& triggers);

} // namespace Common::GameUI
