/*
 * Runs the support form from building its view to sending the message. BuildSupportStateView
 * creates the fields and buttons and hands them to the connector; StartState gives the connector
 * its two callbacks and binds the buttons. A press of send passes both texts to OnSend, which
 * either shakes a field or sends the feedback and pops the state. The start parameter, held from
 * StartState to FinishState, decides whether an e-mail is asked for and what the return button
 * does.
 */
#include "ui/popups/SupportState.h"

#include "core/managers/Manager.h"
#include "core/model/AbstractModelManager.h"
#include "core/states/StateMachineManager.h"
#include "core/states/ViewLayout.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "services/feedback/FeedbackManager.h"
#include "services/translations/TranslateText.h"
#include "ui/popups/InvalidInputShake.h"
#include "ui/rateus/TimeBasedRateUsReminderModule.h"
#include "ui/widgets/PopupPanel.h"

namespace Common::GameUI {

namespace {

using Common::Managers::Manager;
using Common::Managers::States::UI::ViewLayout;

// Trigger names shared by Field, which registers both on each box, and the connector, which sets
// one; both sides must use the same strings for a shake to play.
constexpr const char* InvalidMail = "InvalidMail";
constexpr const char* InvalidMsg = "InvalidMsg";

void MarkRated() {
    auto* model = Manager::Get<Common::Managers::AbstractModelManager>();
    if (auto* reminder = model ? model->FindModule<Common::Managers::TimeBasedRateUsReminderModule>() : nullptr) {
        reminder->RatedAlready();
    }
}

} // namespace

// The listeners read the callbacks and fields at press time, so a callback may also be set after
// binding, and an unset one makes the press do nothing.
void SupportStateConnector::Bind() {
    if (Engine::Button* send = sendButton.Get()) {
        ResetListenersAndSetNew(*send, [this] {
            if (onSendButtonClicked) {
                onSendButtonClicked(yourEmail.Get() ? yourEmail.Get()->text() : std::string(),
                                    yourMessage.Get() ? yourMessage.Get()->text() : std::string());
            }
        });
    }
    if (Engine::Button* back = returnButton.Get()) {
        ResetListenersAndSetNew(*back, [this] {
            if (onReturnButtonClicked) {
                onReturnButtonClicked();
            }
        });
    }
}

void SupportStateConnector::SetNoEmailMode() {
    if (Engine::InputField* mail = yourEmail.Get()) {
        // Hides the row around the field, so the field needs a parent of its own: placed directly
        // in the popup's content, it would take the message field away with it.
        if (Engine::Transform* parent = mail->GetGameObject().transform().parent()) {
            parent->GetGameObject().SetActive(false);
        }
    }
}

void SupportStateConnector::InvalidEmailAnimation() {
    InvalidAnimation(yourEmail.Get() ? &yourEmail.Get()->GetGameObject() : nullptr, InvalidMail);
}

void SupportStateConnector::InvalidFeedbackAnimation() {
    InvalidAnimation(yourMessage.Get() ? &yourMessage.Get()->GetGameObject() : nullptr, InvalidMsg);
}

void SupportStateConnector::InvalidAnimation(Engine::GameObject* object, const std::string& trigger) {
    // A null object ends the loop at once. In the view built below, the field's own box carries
    // the animator, so the first step finds it.
    for (Engine::GameObject* current = object; current;) {
        if (auto* animator = current->GetComponent<Engine::Animator>()) {
            animator->SetTrigger(trigger);
            return;
        }
        Engine::Transform* parent = current->transform().parent();
        current = parent ? &parent->GetGameObject() : nullptr;
    }
}

void SupportState::StartState(std::shared_ptr<Common::Managers::States::StartParameter> parameter) {
    NimboUIState::StartState(parameter);
    // A parameter of another type, or none, gives null: the form then asks for an e-mail and the
    // return button does nothing.
    startParameter = std::dynamic_pointer_cast<SupportStateStartParameter>(parameter);
    // Relies on the view existing by now, which is why the base call comes first.
    SupportStateConnector* view = connector();
    view->onSendButtonClicked = [this](const std::string& mail, const std::string& message) { OnSend(mail, message); };
    view->onReturnButtonClicked = [this] { OnReturn(); };
    view->Bind();
    if (startParameter && startParameter->noEmailMode) {
        view->SetNoEmailMode();
    }
}

void SupportState::FinishState() {
    NimboUIState::FinishState();
    startParameter.reset();
}

bool SupportState::CheckEmail(const std::string& email) {
    return !email.empty() && email.find('@') != std::string::npos;
}

bool SupportState::CheckFeedback(const std::string& message) {
    return !message.empty();
}

bool SupportState::CanSend(const std::string& mail, const std::string& message) const {
    // The hidden e-mail field is left out of the check; its empty text would otherwise refuse the
    // message.
    if (startParameter && startParameter->noEmailMode) {
        return CheckFeedback(message);
    }
    return CheckEmail(mail) && CheckFeedback(message);
}

void SupportState::OnSend(const std::string& mail, const std::string& feedback) {
    // Copied before the pop, since FinishState clears startParameter and the last step still needs
    // the mode.
    const bool noEmail = startParameter && startParameter->noEmailMode;
    if (!CanSend(mail, feedback)) {
        // In no-email mode only the message can be at fault, and only its field is visible.
        if (!noEmail && !CheckEmail(mail)) {
            // When both inputs are bad, the e-mail field alone shakes; the message gets its turn
            // once the address passes.
            connector()->InvalidEmailAnimation();
        } else {
            connector()->InvalidFeedbackAnimation();
        }
        return;
    }
    if (auto* feedbackService = Manager::Get<Common::Managers::FeedbackManager>()) {
        feedbackService->SendFeedbackWithMail(mail, feedback);
    }
    if (auto* machine = Manager::Get<Common::Managers::StateMachineManager>()) {
        machine->PopState();
    }
    // Reached only after an accepted message, so a refused send leaves the rating reminder as it
    // was.
    if (noEmail) {
        MarkRated();
    }
}

void SupportState::OnReturn() {
    // The form does not pop itself here; closing it is up to the callback.
    if (startParameter && startParameter->onReturn) {
        startParameter->onReturn();
    }
}

namespace {

Engine::InputField* Field(Engine::GameObject* parent, const std::string& name, const Engine::Vector2& size,
                          const Engine::Vector2& offset, const std::string& placeholderKey,
                          const std::string& placeholder) {
    Engine::GameObject* box = ViewLayout::Centered(name, parent, size, offset);
    auto* background = ViewLayout::AddImage(box, Engine::Color(0.18f, 0.20f, 0.30f, 1));
    auto* field = box->AddComponent<Engine::InputField>();
    field->targetGraphic = background;
    // The text and the hint get the same rectangle, font size and alignment, so typed text starts
    // where the hint stood.
    field->textComponent = ViewLayout::AddLabel(ViewLayout::Anchored("Text", box, {0, 0}, {1, 1}, {20, 0}, {-20, 0}),
                                                "", 34, Engine::Color::white(), Engine::TextAnchor::MiddleLeft);
    Engine::GameObject* hint = ViewLayout::Anchored("Placeholder", box, {0, 0}, {1, 1}, {20, 0}, {-20, 0});
    field->placeholder =
        ViewLayout::AddLabel(hint, placeholder, 34, Engine::Color(1, 1, 1, 0.4f), Engine::TextAnchor::MiddleLeft);
    Common::Managers::TranslateText::Add(hint, placeholderKey, placeholder);
    AddInvalidInputShake(box, {InvalidMail, InvalidMsg});
    return field;
}

} // namespace

Engine::GameObject* BuildSupportStateView(Engine::GameObject* parent) {
    PopupPanel popup = PopupPanel::Build(parent, "SupportStateView", {900, 640}, "support.title", "Tell us more",
                                         "support.send", "Send");
    auto* connector = popup.root->AddComponent<SupportStateConnector>();
    // A row of its own that no-email mode can hide. It spans 45 to 135 in height and the message
    // field -110 to 30, which leaves a gap of 15.
    Engine::GameObject* mailRow = ViewLayout::Centered("EmailRow", popup.content, {800, 90}, {0, 90});
    connector->yourEmail = Field(mailRow, "YourEmail", {800, 90}, {}, "support.email", "Your e-mail");
    connector->yourMessage = Field(popup.content, "YourMessage", {800, 140}, {0, -40}, "support.message",
                                   "What could we do better?");
    connector->sendButton = popup.button;
    // Centred 404 right and 274 up, the 72-unit square reaches 440 and 310, which is 10 inside the
    // corner of a 900 x 640 panel.
    Engine::GameObject* back = ViewLayout::Centered("ReturnButton", popup.panel, {72, 72}, {404, 274});
    auto* backImage = ViewLayout::AddImage(back, Engine::Color(0.85f, 0.28f, 0.30f, 1));
    auto* backButton = back->AddComponent<Engine::Button>();
    backButton->targetGraphic = backImage;
    ViewLayout::AddLabel(ViewLayout::Stretched("Label", back), "X", 40, Engine::Color::white(),
                         Engine::TextAnchor::MiddleCenter);
    connector->returnButton = backButton;
    return popup.root;
}

} // namespace Common::GameUI
