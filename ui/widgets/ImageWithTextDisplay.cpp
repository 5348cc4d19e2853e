/*
 * Fills a picture-and-label row and recolours its parts. Each part is optional: a reference that
 * yields nothing is skipped. Both colour setters share one helper, which works through a colour
 * controller on the part's own object.
 */
#include "ui/widgets/ImageWithTextDisplay.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/colors/ColorController.h"
#include "utilities/extensions/StringExtensions.h"

namespace Common::GameUI {

namespace {
void Recolour(Engine::Component* element, const std::shared_ptr<::GameUI::ColorRepeater>& color) {
    if (!element) {
        return;
    }
    // An existing controller is reused, so recolouring again replaces its repeater instead of
    // stacking a second component.
    auto* controller = element->GetComponent<::GameUI::ColorController>();
    if (!controller) {
        controller = element->GetGameObject().AddComponent<::GameUI::ColorController>();
    }
    controller->repeater = color;
    controller->UpdateColor();
}
} // namespace

void ImageWithTextDisplay::SetUp(std::shared_ptr<Engine::Sprite> sprite, const std::string& textString) {
    if (Engine::Image* picture = image.Get()) {
        // A null sprite is assigned too, replacing the previous one.
        picture->sprite = std::move(sprite);
    }
    if (Engine::Text* label = text.Get()) {
        label->GetGameObject().SetActive(StringExtensions::IsNOTNullOrEmpty(textString));
        label->text = textString;
    }
}

void ImageWithTextDisplay::SetUpImageColor(const std::shared_ptr<::GameUI::ColorRepeater>& color) {
    Recolour(image.Get(), color);
}

void ImageWithTextDisplay::SetUpTextColor(const std::shared_ptr<::GameUI::ColorRepeater>& color) {
    Recolour(text.Get(), color);
}

} // namespace Common::GameUI
