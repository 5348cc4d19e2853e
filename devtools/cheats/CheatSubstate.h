#pragma once

#include "core/states/UIConnector.h"
#include "engine/object/EngineObject.h"
#include "ui/menu/MainMenuSubstate.h"

namespace Engine {
class RectTransform;
}

namespace MainMenu {

class CheatSubstateConnector : public Common::Managers::States::UI::UIConnector {
public:
    static constexpr int Columns = 5;
    static constexpr float CellWidth = 240;
    static constexpr float CellHeight = 66;

    Engine::Ref<Engine::RectTransform> Content;

    // Puts the button under the content, at scale 1 and depth 0, in the next cell of the grid
    // (rows of five from the top).
    void AddElement(Engine::RectTransform* element);
};

// The developer cheat tab: the buttons of every cheat component placed under it (ICheat), built
// anew at each start. The main menu lists it only while developer mode is on.
class CheatSubstate : public MainMenuSubstate<CheatSubstateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/CheatSubstateConnector";

    CheatSubstate() { uiTemplateResource = viewTemplate; }

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    bool DeveloperOnly() const override { return true; }
};

// The tab's view: a title and the content that receives the buttons.
Engine::GameObject* BuildCheatSubstateView(Engine::GameObject* parent);
// The picture of the tab's button.
inline constexpr const char* CheatsTabIconPath = "UI/Icons/Cheats";

} // namespace MainMenu
