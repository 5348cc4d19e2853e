/*
 * Fills the menu's header and builds its tab bar from prefabs placed under ButtonsParent.
 * AddButton appends each new button to Buttons, and the calls that take a button index look it up
 * there through Button(), whose null result makes them do nothing. The quest element goes into the
 * bar but not into Buttons, so once it is placed first, button i is the bar's child i + 1.
 * InitTabs therefore counts bar elements while HighlightTab counts buttons.
 */
#include "ui/menu/MenuStateConnector.h"

#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/colors/ColorController.h"
#include "ui/menu/TabElementButton.h"
#include "ui/menu/TabsController.h"

#include <string>

namespace MainMenu {

void MenuStateConnector::Init() {
    Buttons.clear();
}

void MenuStateConnector::SetupTopBar(const std::string& nickname, int trophiesCount) {
    if (Engine::Text* text = NicknameText.Get()) {
        text->text = nickname;
    }
    if (Engine::Text* text = TrophiesCountText.Get()) {
        text->text = std::to_string(trophiesCount);
    }
}

void MenuStateConnector::ClearTabs() {
    if (Engine::RectTransform* parent = ButtonsParent.Get()) {
        Engine::GameObject* bar = parent->gameObject();
        // Runs from the last child down, so the indices still to be visited stay valid even if a
        // child leaves the bar during the loop.
        for (int i = bar->childCount() - 1; i >= 0; --i) {
            Engine::GameObject* element = bar->GetChild(i);
            // The mark is set before Destroy is called, so it is already in place if the object
            // outlives this call.
            for (TabElement* tab : element->GetComponentsInChildren<TabElement>(true)) {
                tab->MarkDestroyed();
            }
            Engine::Destroy(element);
        }
    }
    Buttons.clear();
}

void MenuStateConnector::AddQuestTab() {
    if (QuestTabTemplate && ButtonsParent) {
        Engine::Instantiate(*QuestTabTemplate, ButtonsParent.Get()->gameObject());
    }
}

TabElementButton* MenuStateConnector::AddButton(std::function<void()> action, std::shared_ptr<Engine::Sprite> sprite,
                                                const std::string& label,
                                                const std::shared_ptr<GameUI::ColorRepeater>& color, bool last) {
    // Without a template of its own the last tab falls back to the ordinary one, so it still gets
    // a button.
    const auto& buttonTemplate = last && ButtonLastTabTemplate ? ButtonLastTabTemplate : ButtonTabTemplate;
    if (!buttonTemplate || !ButtonsParent) {
        return nullptr;
    }
    Engine::GameObject* object = Engine::Instantiate(*buttonTemplate, ButtonsParent.Get()->gameObject());
    auto* button = object->GetComponent<TabElementButton>();
    if (!button) {
        return nullptr;
    }
    if (color) {
        for (GameUI::ColorController* controller : object->GetComponentsInChildren<GameUI::ColorController>(true)) {
            controller->repeater = color;
            controller->UpdateColor();
        }
    }
    // The new button's index is the list's size before this line: the first button after ClearTabs
    // is 0, the next is 1.
    Buttons.emplace_back(button);
    if (Engine::Button* pressed = button->TabButton()) {
        ResetListenersAndSetNew(*pressed, std::move(action));
    }
    button->SetVisuls(std::move(sprite), label);
    return button;
}

void MenuStateConnector::SetCurves(int index, const Common::Behaviours::AnimationCurve& icoSize,
                                   const Common::Behaviours::AnimationCurve& icoPosition,
                                   const Common::Behaviours::AnimationCurve& textSize,
                                   const Common::Behaviours::AnimationCurve& textPosition) {
    if (TabElementButton* button = Button(index)) {
        // Both setters take the position curve first, the reverse of this method's own order. All
        // four curves have one type, so the compiler would not notice a swap.
        button->SetIconSizeTransformer(icoPosition, icoSize);
        button->SetTextSizeTransformer(textPosition, textSize);
    }
}

void MenuStateConnector::InitTabs(int selectedIndex) {
    if (MainMenu::TabsController* bar = TabsController.Get()) {
        bar->Init(selectedIndex);
    }
}

void MenuStateConnector::HighlightTab(int index) {
    MainMenu::TabsController* bar = TabsController.Get();
    if (TabElementButton* button = Button(index); bar && button) {
        bar->SelectTab(button);
    }
}

void MenuStateConnector::SetInactive(int index) {
    if (TabElementButton* button = Button(index)) {
        button->SetButtonInteractable(false);
    }
}

void MenuStateConnector::UpdateExclamationMark(int index, bool show) {
    if (TabElementButton* button = Button(index)) {
        button->ShowExclamationMark(show);
    }
}

TabElementButton* MenuStateConnector::Button(int index) const {
    // With three buttons, 0 to 2 reach an entry, while -1 and 3 give null.
    return index >= 0 && static_cast<size_t>(index) < Buttons.size() ? Buttons[index].Get() : nullptr;
}

} // namespace MainMenu
