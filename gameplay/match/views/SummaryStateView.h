#pragma once

namespace Engine {
class GameObject;
}

// The summary screen's view template: a panel over the dimmed arena with the end-of-match title and
// the button back to the menu.
Engine::GameObject* BuildSummaryStateView(Engine::GameObject* parent);
