#pragma once

namespace Engine {
class GameObject;
}

// The summary screen's view template: over the dimmed arena, a glowing panel with both players'
// cards side by side (nickname, weapon, level, trophies, league, winner badge), each player's gem
// tiles below their card, the panel that covers the opponent's side while its rows are awaited,
// the trophy counter and the button back to the menu.
Engine::GameObject* BuildSummaryStateView(Engine::GameObject* parent);
// One gem tile: the gem's picture with its amount below.
Engine::GameObject* BuildEarnedCollectionTile(Engine::GameObject* parent);
