#pragma once

namespace Engine {
class GameObject;
}

namespace MainMenu {

// Where the game registers the templates of the tab bar's elements.
inline constexpr const char* TabButtonTemplatePath = "Connectors/MenuTabButton";
inline constexpr const char* LastTabButtonTemplatePath = "Connectors/MenuLastTabButton";
inline constexpr const char* QuestTabTemplatePath = "Connectors/MenuQuestTab";

// The main menu's view template: a header with the nickname and the trophies (with the trophy
// picture "UI/Icons/Trophy"), the tab bar along the bottom and the content between them, which
// clips the tab views sliding through it.
Engine::GameObject* BuildMenuStateView(Engine::GameObject* parent);
// A tab's button: a panel of the named colour "menu.tab" with the tab's picture and label, which
// overlaps the next element a little; the last tab's overlaps nothing.
Engine::GameObject* BuildTabButtonView(Engine::GameObject* parent);
Engine::GameObject* BuildLastTabButtonView(Engine::GameObject* parent);
// The plain element at the start of the bar.
Engine::GameObject* BuildQuestTabView(Engine::GameObject* parent);

} // namespace MainMenu
