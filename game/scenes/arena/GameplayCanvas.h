#pragma once

namespace Engine {
class GameObject;
}

namespace Game {

struct MatchAssets;

// The arena's gameplay canvas, published through the gameplay-canvas reference (the gameplay
// screen moves its view onto it): the match's HUD and, over it, the touch controls of the match, which the mouse works as one
// finger: the steering stick at the bottom left, the jump button at the bottom right and, behind
// it, the camera-look area over the right half of the screen. It draws below the main canvas, so
// messages stay on top.
Engine::GameObject* BuildGameplayCanvas(const MatchAssets& assets);

} // namespace Game
