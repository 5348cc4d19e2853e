#pragma once

#include "engine/object/GameObject.h"

#include <vector>

namespace MainMenu::Cheat {

// A component under the cheat tab that contributes buttons to it, in display order.
class ICheat {
public:
    virtual ~ICheat() = default;
    virtual std::vector<Engine::GameObject*> GetCheats() = 0;
};

} // namespace MainMenu::Cheat
