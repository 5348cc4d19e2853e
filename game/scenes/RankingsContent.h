#pragma once

#include <memory>

class IntValue;

namespace Engine {
class GameObject;
}

namespace Game {

// The rankings service below the managers, with the rankings, requirement sets and pictures of
// "Content/Rankings", writing the global score into the shared trophy count.
void AddRankings(Engine::GameObject* managers, std::shared_ptr<IntValue> trophies);

} // namespace Game
