/*
 * Builds a popup's object tree in one pass and returns pointers into it. The dimming root goes
 * under the parent, the panel is centred on it, and title, content and button are children of the
 * panel. The returned struct has no destructor, so discarding it leaves the objects in place. No
 * click handler is attached to the button here.
 */
#include "ui/widgets/PopupPanel.h"

#include "core/states/ViewLayout.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslateText.h"

namespace Common::GameUI {

using Common::Managers::TranslateText;
using Common::Managers::States::UI::ViewLayout;
using Engine::Color;
using Engine::GameObject;

PopupPanel PopupPanel::Build(GameObject* parent, const std::string& name, const Engine::Vector2& size,
                             const std::string& titleKey, const std::string& titleFallback,
                             const std::string& buttonKey, const std::string& buttonFallback) {
    PopupPanel popup;
    popup.root = ViewLayout::Stretched(name, parent);
    ViewLayout::AddImage(popup.root, Color(0, 0, 0, 0.6f));
    popup.panel = ViewLayout::Centered("Panel", popup.root, size);
    ViewLayout::AddImage(popup.panel, Color(0.10f, 0.12f, 0.20f, 0.96f));

    // Offsets count from the panel's centre, with y growing upwards. In a panel 800 high the title
    // sits at 400 - 70 = 330 and, being 90 high, covers 285 to 375.
    GameObject* title = ViewLayout::Centered("Title", popup.panel, {size.x - 60, 90}, {0, size.y / 2 - 70});
    popup.title =
        ViewLayout::AddLabel(title, titleFallback, 56, Color::white(), Engine::TextAnchor::MiddleCenter);
    popup.title->fontStyle = Engine::FontStyle::Bold;
    TranslateText::Add(title, titleKey, titleFallback, TranslateText::TransformationMode::TO_UPPER);

    // In the same panel the content is 520 high, from -260 to 260, which stays clear of the title
    // above and of the button, whose top edge is at -272. The panel must be higher than 280 and
    // wider than 60 for the content to have a positive size.
    popup.content = ViewLayout::Centered("Content", popup.panel, {size.x - 60, size.y - 280});

    GameObject* button = ViewLayout::Centered("Button", popup.panel, {360, 96}, {0, -size.y / 2 + 80});
    auto* image = ViewLayout::AddImage(button, Color(0.25f, 0.84f, 0.45f, 1));
    popup.button = button->AddComponent<Engine::Button>();
    popup.button->targetGraphic = image;
    GameObject* label = ViewLayout::Stretched("Label", button);
    ViewLayout::AddLabel(label, buttonFallback, 40, Color(0.05f, 0.10f, 0.08f, 1),
                         Engine::TextAnchor::MiddleCenter)
        ->fontStyle = Engine::FontStyle::Bold;
    TranslateText::Add(label, buttonKey, buttonFallback, TranslateText::TransformationMode::TO_UPPER);
    return popup;
}

Engine::Text* PopupPanel::Label(GameObject* parent, const std::string& name, const std::string& text,
                                const Engine::Vector2& size, const Engine::Vector2& offset, int fontSize) {
    return ViewLayout::AddLabel(ViewLayout::Centered(name, parent, size, offset), text, fontSize,
                                Color::white(), Engine::TextAnchor::MiddleCenter);
}

} // namespace Common::GameUI
