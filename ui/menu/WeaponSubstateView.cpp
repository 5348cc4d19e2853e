/*
 * Builds the object tree of the weapons tab in code and hands its parts to the
 * WeaponSubstateConnector on the root. The scrolling area comes first, with an empty row that the
 * connector later fills and widens, and then the upgrade panel, which is left switched off.
 * Weapon, price and button colour are not known here, so those widgets get starting values that
 * the connector replaces when the panel is filled. A widget that the connector has to change later
 * must be assigned to its field here, since the connector does no lookup by name.
 */
#include "core/states/ViewLayout.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslateText.h"
#include "ui/colors/ColorController.h"
#include "ui/menu/WeaponCard.h"
#include "ui/menu/WeaponCardView.h"
#include "ui/menu/WeaponSubstate.h"
#include "ui/menu/WeaponSubstateConnector.h"

namespace MainMenu {

namespace {

using Common::Managers::TranslateText;
using Common::Managers::States::UI::ViewLayout;
using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;

// Two cards have to fit side by side in the panel: their centres are 350 apart, so at this scale a
// card up to about 426 wide does not touch the other.
constexpr float PanelCardScale = 0.82f;

// The fallback is both the label's first text and what TranslateText is given beside the key, so
// the caption is not blank before a translation is applied.
Engine::Text* Caption(GameObject* parent, const char* name, const char* key, const char* fallback, const Vector2& size,
                      const Vector2& offset, int fontSize) {
    Engine::Text* label = ViewLayout::AddLabel(ViewLayout::Centered(name, parent, size, offset), fallback, fontSize,
                                               Color::white(), TextAnchor::MiddleCenter);
    label->fontStyle = Engine::FontStyle::Bold;
    TranslateText::Add(label->gameObject(), key, fallback, TranslateText::TransformationMode::TO_UPPER);
    return label;
}

// Uses the same view builder as a full card and only shrinks and moves the result, so a change to
// the card's view shows here too. The offset `x` is from the panel's centre.
WeaponCard* PanelCard(GameObject* panel, const char* name, float x) {
    GameObject* made = BuildWeaponCardView(panel);
    made->SetName(name);
    Engine::RectTransform* rect = Engine::GetRectTransform(made);
    rect->SetAnchoredPosition({x, 5});
    rect->SetLocalScale({PanelCardScale, PanelCardScale, 1});
    return made->GetComponent<WeaponCard>();
}

// The panel over the cards: the weapon now and at the next level side by side, the button with the
// price in coins, and a close button.
void BuildUpgradePanel(GameObject* root, WeaponSubstateConnector& connector) {
    GameObject* overlay = ViewLayout::Stretched("UpgradePanel", root);
    ViewLayout::AddImage(overlay, Color(0, 0, 0, 0.65f));
    GameObject* panel = ViewLayout::Centered("Panel", overlay, {760, 650});
    ViewLayout::AddImage(panel, Color(0.10f, 0.12f, 0.20f, 0.97f));
    Caption(panel, "Title", "weapon.upgrade.title", "Upgrade", {600, 60}, {0, 280}, 44);
    connector.BeforeCard = PanelCard(panel, "BeforeCard", -175);
    connector.AfterCard = PanelCard(panel, "AfterCard", 175);
    ViewLayout::AddLabel(ViewLayout::Centered("Arrow", panel, {60, 80}, {0, 5}), ">", 60, Color::white(),
                         TextAnchor::MiddleCenter)
        ->fontStyle = Engine::FontStyle::Bold;

    GameObject* button = ViewLayout::Centered("UpgradeButton", panel, {360, 80}, {0, -268});
    // White leaves the button's colour to the controller added below. It starts with the key
    // "weapon.upgrade.can", and SetUpgradePanel swaps the repeater for each weapon.
    auto* buttonImage = ViewLayout::AddImage(button, Color::white());
    auto* upgrade = button->AddComponent<Engine::Button>();
    upgrade->targetGraphic = buttonImage;
    connector.UpgradeButton = upgrade;
    connector.ButtonColorController = GameUI::ColorController::Add(button, "weapon.upgrade.can");
    // The coin spans -72 to -18 and the price -10 to 120 across the button, so they sit side by
    // side with a gap of 8.
    auto* coin = ViewLayout::AddImage(ViewLayout::Centered("Coin", button, {54, 54}, {-45, 0}), Color::white());
    coin->sprite = Engine::Resources::Load<Engine::Sprite>("UI/Icons/Coin");
    coin->preserveAspect = true;
    // The coin lies on the button and must not take the press meant for it.
    coin->raycastTarget = false;
    Engine::Text* price = ViewLayout::AddLabel(ViewLayout::Centered("UpgradeButtonTextSoft", button, {130, 70}, {55, 0}),
                                               "0", 44, Color::white(), TextAnchor::MiddleLeft);
    price->fontStyle = Engine::FontStyle::Bold;
    connector.UpgradeButtonTextSoft = price;

    // At 335, 280 with a size of 70, the button's edges stay 10 inside the panel's top right
    // corner.
    GameObject* close = ViewLayout::Centered("CloseUpgradeButton", panel, {70, 70}, {335, 280});
    auto* closeButton = close->AddComponent<Engine::Button>();
    closeButton->targetGraphic = ViewLayout::AddImage(close, Color(0.16f, 0.20f, 0.34f, 1));
    ViewLayout::AddLabel(ViewLayout::Stretched("Label", close), "X", 40, Color::white(), TextAnchor::MiddleCenter)
        ->fontStyle = Engine::FontStyle::Bold;
    connector.CloseUpgradeButton = closeButton;
    // The connector is given the overlay, not the inner panel, so that ShowUpgrade switches the
    // dark backdrop and the panel together. It is switched off here because the tab opens on the
    // cards.
    overlay->SetActive(false);
    connector.UpgradePanel = overlay;
}

} // namespace

GameObject* BuildWeaponSubstateView(GameObject* parent) {
    GameObject* root = ViewLayout::Stretched("WeaponSubstateView", parent);
    auto* connector = root->AddComponent<WeaponSubstateConnector>();

    // The row of cards scrolls sideways inside the view, clipped to it.
    GameObject* viewport = ViewLayout::Anchored("Cards", root, {0, 0.5f}, {1, 0.5f}, {30, -255}, {-30, 255});
    // Almost invisible, but it gives the area a graphic, so a drag that begins between two cards
    // can still scroll the row.
    ViewLayout::AddImage(viewport, Color(0, 0, 0, 0.01f));
    viewport->AddComponent<Engine::RectMask2D>();
    // The width starts at zero and is set by LayOut as cards arrive. The height given here is the
    // least the row will have, since LayOut never lowers it.
    GameObject* content = ViewLayout::Centered("Content", viewport, {0, WeaponCardSize.y});
    auto* scroll = viewport->AddComponent<Engine::ScrollRect>();
    scroll->content = Engine::GetRectTransform(content);
    scroll->viewport = Engine::GetRectTransform(viewport);
    scroll->vertical = false;
    scroll->scrollSensitivity = 40;
    connector->ContentParent = Engine::GetRectTransform(content);
    connector->Viewport = Engine::GetRectTransform(viewport);

    // Built after the cards' area so that it comes later among the root's children and is drawn
    // over them.
    BuildUpgradePanel(root, *connector);
    return root;
}

} // namespace MainMenu
