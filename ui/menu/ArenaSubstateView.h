#pragma once

namespace Engine {
class GameObject;
}

namespace MainMenu {

inline constexpr const char* ArenaPageTemplatePath = "Connectors/ArenaSubstateArenaPage";
inline constexpr const char* WeaponPageTemplatePath = "Connectors/ArenaSubstateWeaponPage";
inline constexpr const char* GemIconTemplatePath = "Connectors/ArenaSubstateGemIcon";
// The arena tab's button picture.
inline constexpr const char* ArenaTabIconPath = "UI/Icons/Arena";

// The arena tab's view: the page carousel between two arrows, the start button below it and the
// button back to the arenas above it on the left.
Engine::GameObject* BuildArenaSubstateView(Engine::GameObject* parent);
// One arena page: picture, name, gems, recommended weapon, trophy mark, lock and its trophies.
Engine::GameObject* BuildArenaPageView(Engine::GameObject* parent);
// One weapon page: a weapon card.
Engine::GameObject* BuildWeaponPageView(Engine::GameObject* parent);
// One gem icon of an arena page.
Engine::GameObject* BuildGemIconView(Engine::GameObject* parent);

} // namespace MainMenu
