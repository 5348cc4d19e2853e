/*
 * Lets the player edit the nickname in a popup and builds that popup's view. StartState takes the
 * current nickname as the fallback, puts it in the field and binds the listeners. OK sends the
 * field's text through validation, which gives either the new nickname or the fallback, stores the
 * result and pops the state, so a refused entry closes the popup without a message.
 */
#include "ui/menu/ChangeNicknameState.h"

#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "core/states/ViewLayout.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/widgets/PopupPanel.h"
#include "utilities/extensions/Utf8.h"

namespace MainMenu {

namespace {

using Common::Managers::Manager;
using Common::Managers::States::UI::ViewLayout;

// Text of blanks alone returns early, because there is no first character to cut from. Otherwise
// the length counts both ends: two spaces, "Ann" and a space give first 2 and last 4, so 4 - 2 + 1
// = 3 characters.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

// Built on the first call and shared afterwards. A new entry must be lower case, as it is searched
// for in a lower-cased nickname and would otherwise never match.
const std::vector<std::string>& ChangeNicknameState::profanities() {
    static const std::vector<std::string> banned = {"fuck", "shit", "cunt",    "bitch",  "whore",
                                                    "slut", "dick", "bastard", "hitler", "stalin"};
    return banned;
}

void ChangeNicknameState::StartState(
    std::shared_ptr<Common::Managers::States::StartParameter> startParameter) {
    NimboUIState::StartState(std::move(startParameter));
    auto* players = Manager::Get<PlayerInfoManager>();
    startNickname = Utf8::ToUpper(players ? players->PlayerNickname() : std::string());
    ChangeNicknameStateConnector* view = connector();
    if (Engine::InputField* input = view->NicknameInput()) {
        // Old listeners go before the text is set, so none of them runs on this first fill. The
        // new one captures the field that stores it.
        input->onValueChanged.RemoveAllListeners();
        input->SetText(startNickname);
        input->onValueChanged.AddListener(
            [input](const std::string& text) { input->SetText(Utf8::ToUpper(text)); });
    }
    if (Engine::Button* ok = view->OkButton()) {
        Common::Managers::States::UI::UIConnector::ResetListenersAndSetNew(*ok, [this] { OnOkButton(); });
    }
}

// The search runs on a lower-cased copy, so letter case cannot hide a word. " Ann " gives "ANN",
// while "Dickens" contains a listed word and gives startNickname.
std::string ChangeNicknameState::ValidateNicknameInput(const std::string& input) const {
    const std::string entry = Trimmed(input);
    if (entry.empty()) {
        return startNickname;
    }
    const std::string lower = Utf8::ToLower(entry);
    for (const std::string& word : profanities()) {
        if (lower.find(word) != std::string::npos) {
            return startNickname;
        }
    }
    return Utf8::ToUpper(entry);
}

void ChangeNicknameState::OnOkButton() {
    Engine::InputField* input = connector()->NicknameInput();
    // A missing field counts as an empty entry, so the old nickname is stored again.
    const std::string nickname = ValidateNicknameInput(input ? input->text() : std::string());
    if (auto* players = Manager::Get<PlayerInfoManager>()) {
        players->SetPlayerNickname(nickname);
    }
    if (auto* machine = Manager::Get<Common::Managers::StateMachineManager>()) {
        // Popping comes last, since it ends this popup; nothing of the state is used after it.
        machine->PopState();
    }
}

Engine::GameObject* BuildChangeNicknameStateView(Engine::GameObject* parent) {
    auto popup = Common::GameUI::PopupPanel::Build(parent, "ChangeNicknameStateView", {820, 460},
                                                   "nickname.title", "Your nickname", "nickname.ok", "OK");
    auto* connector = popup.root->AddComponent<ChangeNicknameStateConnector>();
    Engine::GameObject* box = ViewLayout::Centered("NicknameInput", popup.content, {680, 100});
    auto* background = ViewLayout::AddImage(box, Engine::Color(0.18f, 0.20f, 0.30f, 1));
    auto* input = box->AddComponent<Engine::InputField>();
    input->targetGraphic = background;
    // The text area fills the box less 24 units at each side, which leaves 680 - 48 = 632 units
    // for the nickname.
    input->textComponent =
        ViewLayout::AddLabel(ViewLayout::Anchored("Text", box, {0, 0}, {1, 1}, {24, 0}, {-24, 0}), "", 44,
                             Engine::Color::white(), Engine::TextAnchor::MiddleCenter);
    connector->nicknameInput = input;
    connector->okButton = popup.button;
    return popup.root;
}

} // namespace MainMenu
