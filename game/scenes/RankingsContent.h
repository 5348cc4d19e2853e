#pragma once

namespace Engine {
class GameObject;
}

namespace Game {

// The rankings service below the managers, with the rankings, requirement sets and pictures of
// "Content/Rankings".
void AddRankings(Engine::GameObject* managers);

} // namespace Game
