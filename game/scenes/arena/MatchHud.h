#pragma once

namespace Engine {
class GameObject;
}

namespace Game {

struct MatchAssets;

// The in-match HUD on the arena's gameplay canvas, driven by the match's shared values and events
// alone: the time left at the top (pulsing red with a "hurry" message from 30 s on), the player's
// nickname, league and score at the top left (the gains of a combo gathering in a counter below it
// before the score counts up, with a message by the combo's size), the opponent's score at the top
// right, the lead indicator between them, the hit marker at the centre and the messages above it.
// The score label is published as the target of the gem pictures, two points below the centre as
// the line they start from. Nothing in it takes the pointer.
Engine::GameObject* BuildMatchHud(Engine::GameObject* canvas, const MatchAssets& assets);

} // namespace Game
