#pragma once

namespace Engine {
class GameObject;
}

namespace Chests {

// The template of one chest slot's view (a ChestSlotRepresentation at its root, 240 x 300): the
// chest's model, the countdown, the glow of a ready chest, the button and the empty slot's text,
// with the five slot states (empty, present, free opening, opening, ready).
inline constexpr const char* ChestSlotTemplatePath = "Chests/ChestSlot";

Engine::GameObject* BuildChestSlotView(Engine::GameObject* parent);

} // namespace Chests
