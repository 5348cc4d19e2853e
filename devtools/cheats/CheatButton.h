#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
class Prefab;
} // namespace Engine

namespace MainMenu::Cheat {

// The view template of one cheat button: a coloured image with a text label.
inline constexpr const char* CheatButtonTemplatePath = "Cheats/CheatButton";
Engine::GameObject* BuildCheatButtonView(Engine::GameObject* parent);

// One button made from the template (loaded when none is given), labelled, its image red when
// `red`, running `action` when clicked.
Engine::GameObject* MakeCheatButton(std::shared_ptr<Engine::Prefab>& buttonTemplate, const std::string& label,
                                    bool red, std::function<void()> action);

} // namespace MainMenu::Cheat
