#pragma once

#include "core/states/UIConnector.h"
#include "engine/object/EngineObject.h"
#include "utilities/animation/AnimationCurve.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Prefab;
class RectTransform;
class Sprite;
class Text;
} // namespace Engine

namespace GameUI {
class ColorRepeater;
}

namespace MainMenu {

class TabElementButton;
class TabsController;

// The main menu's view: the header with the player's nickname and trophies, the tab bar and the
// container in which the open tab's view is placed.
class MenuStateConnector : public Common::Managers::States::UI::UIConnector {
public:
    // The container of the tab bar's elements.
    Engine::Ref<Engine::RectTransform> ButtonsParent;
    Engine::Ref<Engine::RectTransform> _Content;
    Engine::Ref<Engine::RectTransform> _FullContent;
    Engine::Ref<Engine::Text> NicknameText;
    Engine::Ref<Engine::Text> TrophiesCountText;
    Engine::Ref<MainMenu::TabsController> TabsController;
    // A tab's button, the last tab's button, and the plain element that always comes first.
    std::shared_ptr<Engine::Prefab> ButtonTabTemplate;
    std::shared_ptr<Engine::Prefab> ButtonLastTabTemplate;
    std::shared_ptr<Engine::Prefab> QuestTabTemplate;
    // Opens the nickname popup; may be empty.
    Engine::Ref<Engine::Button> editNicknameButton;
    // Opens the cheat tab; built in a developer build only, shown by its DevButtonShower.
    Engine::Ref<Engine::Button> devButton;
    // Button i belongs to tab i.
    std::vector<Engine::Ref<TabElementButton>> Buttons;

    // The container of every tab view; its width is the slide distance.
    Engine::RectTransform* Content() const { return _FullContent.Get(); }

    // A new, empty button list.
    void Init();
    // The nickname, and the trophies as a plain decimal integer.
    void SetupTopBar(const std::string& nickname, int trophiesCount);
    // Destroys every element of the bar and empties the button list.
    void ClearTabs();
    void AddQuestTab();
    // A button (from the last tab's template when `last`) whose click runs `action`, with the
    // picture, label and, when given, named colour; appended to the list.
    TabElementButton* AddButton(std::function<void()> action, std::shared_ptr<Engine::Sprite> sprite,
                                const std::string& label, const std::shared_ptr<GameUI::ColorRepeater>& color,
                                bool last);
    // Button index's icon and label curves.
    void SetCurves(int index, const Common::Behaviours::AnimationCurve& icoSize,
                   const Common::Behaviours::AnimationCurve& icoPosition,
                   const Common::Behaviours::AnimationCurve& textSize,
                   const Common::Behaviours::AnimationCurve& textPosition);
    // Lays the bar out with element selectedIndex (0 is the quest element) taking the free width.
    void InitTabs(int selectedIndex);
    // The bar selects button index.
    void HighlightTab(int index);
    // Button index cannot be pressed.
    void SetInactive(int index);
    void UpdateExclamationMark(int index, bool show);

private:
    TabElementButton* Button(int index) const;
};

} // namespace MainMenu
