#include "ui/menu/MenuStateView.h"

#include "core/states/ViewLayout.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslateText.h"
#include "ui/colors/ColorController.h"
#include "ui/menu/MenuStateConnector.h"

namespace MainMenu {

using Common::Managers::States::UI::ViewLayout;
using Engine::Color;

Engine::GameObject* BuildMenuStateView(Engine::GameObject* parent) {
    Engine::GameObject* root = ViewLayout::Stretched("MenuStateView", parent);
    ViewLayout::AddImage(root, Color::white());
    GameUI::ColorController::Add(root, "menu.background");
    root->AddComponent<MenuStateConnector>();
    Engine::GameObject* titleObject = ViewLayout::Centered("Title", root, {1000, 160});
    Engine::Text* title =
        ViewLayout::AddLabel(titleObject, "", 96, Color::white(), Engine::TextAnchor::MiddleCenter);
    title->fontStyle = Engine::FontStyle::Bold;
    Common::Managers::TranslateText::Add(titleObject, "menu.title", "Main menu",
                                         Common::Managers::TranslateText::TransformationMode::TO_UPPER);
    return root;
}

} // namespace MainMenu
