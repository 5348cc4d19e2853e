/*
 * Builds the object trees of the two generic dialogs in code. Both go through Build, which lays
 * out a centred panel and registers its text objects and buttons with the root's
 * DefaultUniversalPopup, so that later code can reach them through that component. The title
 * starts empty and no button gets a click action here. The ad variant calls Build first and then
 * adds a picture to the finished confirm button.
 */
#include "ui/popups/UniversalPopupTemplates.h"

#include "core/states/ViewLayout.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslateText.h"
#include "ui/popups/DefaultUniversalPopup.h"

namespace States {

namespace {

using Common::Managers::TranslateText;
using Common::Managers::States::UI::ViewLayout;
using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;

constexpr Engine::Vector2 PanelSize{820, 460};

Engine::Button* AddButton(GameObject* object, const Color& color) {
    auto* image = ViewLayout::AddImage(object, color);
    auto* button = object->AddComponent<Engine::Button>();
    button->targetGraphic = image;
    return button;
}

// The panel, its title, its return button and a confirm button whose label leaves `labelOffset`
// room for a picture at its left.
DefaultUniversalPopup* Build(GameObject* root, const std::string& confirmKey, const std::string& confirmFallback,
                             float labelOffset) {
    // Whatever a caller is to find through the popup must be pushed into its lists below; placing
    // an object in the tree does not register it.
    auto* popup = root->AddComponent<DefaultUniversalPopup>();
    GameObject* panel = ViewLayout::Centered("Panel", root, PanelSize);
    ViewLayout::AddImage(panel, Color(0.10f, 0.12f, 0.20f, 0.97f));

    GameObject* title = ViewLayout::Centered("TitleText", panel, {PanelSize.x - 120, 230}, {0, 60});
    ViewLayout::AddLabel(title, "", 44, Color::white(), TextAnchor::MiddleCenter)->fontStyle = Engine::FontStyle::Bold;
    popup->objects.push_back(title);

    // The offset is 364, 184 from the panel's centre, so the 72-unit button ends at 400 and 220,
    // ten units inside the panel's edges at 410 and 230.
    GameObject* close = ViewLayout::Centered("ReturnButton", panel, {72, 72}, {PanelSize.x / 2 - 46, PanelSize.y / 2 - 46});
    popup->returnButton = AddButton(close, Color(0.85f, 0.28f, 0.30f, 1));
    ViewLayout::AddLabel(ViewLayout::Stretched("Label", close), "X", 40, Color::white(), TextAnchor::MiddleCenter)
        ->fontStyle = Engine::FontStyle::Bold;

    GameObject* confirm = ViewLayout::Centered("ConfirmButton", panel, {380, 100}, {0, -PanelSize.y / 2 + 86});
    popup->actionButtons.push_back(AddButton(confirm, Color(0.25f, 0.84f, 0.45f, 1)));
    // The label fills the button except for labelOffset units at the left. With 70 it is 310 of
    // 380 units wide, which moves the centred text 35 units right.
    GameObject* label = ViewLayout::Anchored("ConfirmText", confirm, {0, 0}, {1, 1}, {labelOffset, 0}, {0, 0});
    ViewLayout::AddLabel(label, confirmFallback, 40, Color(0.05f, 0.10f, 0.08f, 1), TextAnchor::MiddleCenter)
        ->fontStyle = Engine::FontStyle::Bold;
    TranslateText::Add(label, confirmKey, confirmFallback, TranslateText::TransformationMode::TO_UPPER);
    popup->objects.push_back(label);
    return popup;
}

} // namespace

GameObject* BuildGenericPopupView(GameObject* parent) {
    GameObject* root = ViewLayout::Stretched("GenericPopup", parent);
    Build(root, "popup.confirm", "OK", 0);
    return root;
}

GameObject* BuildGenericAdPopupView(GameObject* parent) {
    GameObject* root = ViewLayout::Stretched("GenericAdPopup", parent);
    DefaultUniversalPopup* popup = Build(root, "popup.watch", "Watch", 70);
    // This finds the button by the object name given in Build, so the two strings must change
    // together.
    GameObject* confirm = &popup->GetActionButton("ConfirmButton")->GetGameObject();
    auto* icon = ViewLayout::AddImage(ViewLayout::Centered("AdIcon", confirm, {72, 72}, {-130, 0}), Color::white());
    icon->sprite = Engine::Resources::Load<Engine::Sprite>("UI/Icons/WatchAd");
    icon->preserveAspect = true;
    // The picture takes no pointer hits, so a press on it reaches the button's image behind.
    icon->raycastTarget = false;
    return root;
}

} // namespace States
