#pragma once

namespace Engine {
class GameObject;
}

namespace Common::Managers {

// The view template of a cross-promotion icon (CrosspromoIconCreator::TEMPLATE_PATH_IN_RESOURCES):
// its animated part "Animator" (the root's first child) holding the "Background", "Bubble",
// "Icon" and "GifIcon" pictures and the curved header, the X button in the corner, and the
// dragger with its two animator controllers ("hold" and "open").
Engine::GameObject* BuildCrosspromoIconView(Engine::GameObject* parent);

} // namespace Common::Managers
