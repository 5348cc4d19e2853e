#pragma once

#include "core/states/NimboUIState.h"
#include "core/states/UIConnector.h"
#include "engine/object/EngineObject.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class InputField;
} // namespace Engine

namespace MainMenu {

class ChangeNicknameStateConnector : public Common::Managers::States::UI::UIConnector {
public:
    Engine::Ref<Engine::InputField> nicknameInput;
    Engine::Ref<Engine::Button> okButton;

    Engine::InputField* NicknameInput() const { return nicknameInput.Get(); }
    Engine::Button* OkButton() const { return okButton.Get(); }
};

// The nickname popup of the menu's header: the nickname in upper case, edited in upper case. OK
// stores the trimmed entry (upper-cased, through the player-info service, which also posts it to
// the nickname service) and closes; an empty entry, or one holding a banned word anywhere, keeps
// the old nickname.
class ChangeNicknameState : public States::NimboUIState<ChangeNicknameStateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/ChangeNicknameStateConnector";

    // The nickname when the popup opened.
    std::string startNickname;

    ChangeNicknameState() { uiTemplateResource = viewTemplate; }

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    // The nickname an entry gives: the trimmed entry upper-cased, or startNickname for an empty
    // or banned one.
    std::string ValidateNicknameInput(const std::string& input) const;
    void OnOkButton();

    // The banned substrings, lower case.
    static const std::vector<std::string>& profanities();
};

Engine::GameObject* BuildChangeNicknameStateView(Engine::GameObject* parent);

} // namespace MainMenu
