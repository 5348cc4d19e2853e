/*
 * Adds a button's behaviour to a tab element: opening the tab switches its button off and closing
 * it switches the button on again, so the open tab cannot be pressed a second time. Size targets
 * go unchanged to the base class. The setters pass the icon, label, mark and curves on to the
 * bound objects, and do nothing where a reference is empty.
 */
#include "ui/menu/TabElementButton.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/menu/SizeTransformer.h"

namespace MainMenu {

void TabElementButton::Show(float target) {
    TabElement::Show(target);
    // Runs after the base call, so this state is the last one set on the button.
    SetButtonInteractable(false);
}

void TabElementButton::Hide() {
    TabElement::Hide();
    SetButtonInteractable(true);
}

void TabElementButton::SetVisuls(std::shared_ptr<Engine::Sprite> sprite, const std::string& label) {
    if (Engine::Image* image = SubstateImage.Get()) {
        // A null sprite is assigned too and replaces the icon the tab had.
        image->sprite = std::move(sprite);
    }
    if (Engine::Text* text = _TabText.Get()) {
        text->text = label;
    }
}

void TabElementButton::SetButtonInteractable(bool interactable) {
    if (Engine::Button* button = _TabButton.Get()) {
        button->SetInteractable(interactable);
    }
}

void TabElementButton::ShowExclamationMark(bool show) {
    if (Engine::GameObject* mark = ExclamationMark.Get()) {
        mark->SetActive(show);
    }
}

void TabElementButton::SetIconSizeTransformer(const Common::Behaviours::AnimationCurve& position,
                                              const Common::Behaviours::AnimationCurve& size) {
    if (SizeTransformer* transformer = IconSizeTransformer.Get()) {
        transformer->SetCurves(position, size);
    }
}

void TabElementButton::SetTextSizeTransformer(const Common::Behaviours::AnimationCurve& position,
                                              const Common::Behaviours::AnimationCurve& size) {
    if (SizeTransformer* transformer = TextSizeTransformer.Get()) {
        transformer->SetCurves(position, size);
    }
}

} // namespace MainMenu
