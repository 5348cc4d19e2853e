/*
 * Fills a tile from either a sprite or a template and answers its button with a toast. The two
 * SetUp overloads differ in how they treat the picture, then hand the rest to SetTexts, which also
 * stores the toast text. Start binds the button to ShowToast, which reads that stored text at the
 * moment of the press, so a tile can be set up again without binding the button anew. References
 * are tested before use, so a tile that lacks one of them just skips that part.
 */
#include "services/rankings/ScoringRequirementElement.h"

#include "core/managers/Manager.h"
#include "core/states/UIConnector.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/toasts/ToastManager.h"

namespace Rankings {

void ScoringRequirementElement::SetUp(std::shared_ptr<Engine::Sprite> sprite, const std::string& textValue,
                                      bool isGlobal, const std::string& toast,
                                      const std::string& additionalInfoValue) {
    if (Engine::Image* picture = image.Get()) {
        picture->sprite = std::move(sprite);
        picture->SetEnabled(true);
    }
    SetTexts(textValue, isGlobal, toast, additionalInfoValue);
    // SetTexts has already switched pointsText itself; here its parent follows, so that whatever
    // else sits under that parent is hidden too in the global ranking. A pointsText without a
    // parent is left as SetTexts set it.
    if (Engine::GameObject* points = pointsText.Get(); points && points->transform().parent()) {
        points->transform().parent()->gameObject()->SetActive(!isGlobal);
    }
}

void ScoringRequirementElement::SetUp(const Engine::Prefab& customTemplate, const std::string& textValue,
                                      bool isGlobal, const std::string& toast,
                                      const std::string& additionalInfoValue) {
    if (Engine::Image* picture = image.Get()) {
        picture->SetEnabled(false);
    }
    // A repeated call replaces the earlier copy; without this step the tile would gather one more
    // copy per call.
    if (Engine::GameObject* previous = madeTemplate.Get()) {
        Engine::Destroy(previous);
    }
    madeTemplate = Engine::Instantiate(customTemplate, gameObject());
    SetTexts(textValue, isGlobal, toast, additionalInfoValue);
}

void ScoringRequirementElement::SetTexts(const std::string& textValue, bool isGlobal,
                                         const std::string& toast, const std::string& additionalInfoValue) {
    if (Engine::Text* label = text.Get()) {
        label->text = textValue;
        // An empty text deactivates the label's whole object, while the additional info below only
        // has its text component disabled.
        label->gameObject()->SetActive(!textValue.empty());
    }
    if (Engine::GameObject* found = cup.Get()) {
        found->SetActive(isGlobal);
    }
    if (Engine::GameObject* found = pointsText.Get()) {
        found->SetActive(!isGlobal);
    }
    if (Engine::Text* info = additionalInfo.Get()) {
        info->text = additionalInfoValue;
        info->SetEnabled(!additionalInfoValue.empty());
    }
    toastString = toast;
}

void ScoringRequirementElement::Start() {
    if (Engine::Button* pressed = button.Get()) {
        Common::Managers::States::UI::UIConnector::ResetListenersAndSetNew(*pressed, [this] { ShowToast(); });
    }
}

void ScoringRequirementElement::ShowToast() const {
    if (auto* toasts = Common::Managers::Manager::Get<Common::GameUI::ToastManager>()) {
        toasts->ShowToast(toastString, ToastSeconds);
    }
}

} // namespace Rankings
