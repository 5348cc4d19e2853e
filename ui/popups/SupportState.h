#pragma once

#include "core/states/NimboUIState.h"
#include "core/states/StartParameter.h"
#include "core/states/UIConnector.h"
#include "engine/object/EngineObject.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Button;
class GameObject;
class InputField;
} // namespace Engine

namespace Common::GameUI {

class SupportStateStartParameter : public Common::Managers::States::StartParameter {
public:
    // Run by the return button.
    std::function<void()> onReturn;
    // The e-mail field is hidden and not asked for.
    bool noEmailMode = false;
};

class SupportStateConnector : public Common::Managers::States::UI::UIConnector {
public:
    Engine::Ref<Engine::InputField> yourEmail;
    Engine::Ref<Engine::InputField> yourMessage;
    Engine::Ref<Engine::Button> returnButton;
    Engine::Ref<Engine::Button> sendButton;
    std::function<void(const std::string& mail, const std::string& message)> onSendButtonClicked;
    std::function<void()> onReturnButtonClicked;

    // Binds the buttons to the two actions.
    void Bind();
    // Hides the e-mail field's parent.
    void SetNoEmailMode();
    void InvalidEmailAnimation();
    void InvalidFeedbackAnimation();
    // The trigger on the animator of the object or of its nearest parent with one; nothing without.
    static void InvalidAnimation(Engine::GameObject* object, const std::string& trigger);
};

// The support form: a message (and, unless in no-email mode, an e-mail address) sent to the game
// server's feedback service. A refused send shakes the field at fault and leaves the form open.
class SupportState : public States::NimboUIState<SupportStateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/SupportStateConnector";

    SupportState() { uiTemplateResource = viewTemplate; }

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    void FinishState() override;

    // Not empty and holding an "@".
    static bool CheckEmail(const std::string& email);
    static bool CheckFeedback(const std::string& message);
    bool CanSend(const std::string& mail, const std::string& message) const;
    void OnSend(const std::string& mail, const std::string& feedback);
    void OnReturn();

private:
    std::shared_ptr<SupportStateStartParameter> startParameter;
};

Engine::GameObject* BuildSupportStateView(Engine::GameObject* parent);

} // namespace Common::GameUI
