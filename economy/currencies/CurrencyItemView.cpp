/*
 * Builds the widget's object tree in code and hands its parts to a CurrencyItemUI. That component
 * fills in the live amount and the button's action when it starts, so its references have to be
 * set before then.
 */
#include "economy/currencies/CurrencyItemView.h"

#include "core/states/ViewLayout.h"
#include "economy/currencies/CurrencyAsset.h"
#include "economy/currencies/CurrencyItemUI.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Gameplay {

using Common::Managers::States::UI::ViewLayout;
using Engine::Color;

Engine::GameObject* BuildCurrencyItemView(Engine::GameObject* parent, const std::string& name,
                                          std::shared_ptr<CurrencyAsset> currency, float x, float y) {
    Engine::GameObject* root = ViewLayout::Centered(name, parent, {240, 72}, {x, y});
    // The backdrop and the picture take no raycasts, so they do not catch clicks meant for
    // something else.
    ViewLayout::AddImage(root, Color(0, 0, 0, 0.35f))->raycastTarget = false;
    auto* item = root->AddComponent<CurrencyItemUI>();
    // Offsets count from the root's centre: 64 wide at -84, the picture spans -116 to -52, and the
    // amount's box, 120 wide at 8, begins at -52.
    auto* picture =
        ViewLayout::AddImage(ViewLayout::Centered("Image", root, {64, 64}, {-84, 0}), Color::white());
    picture->sprite = currency ? currency->CurrencySprite() : nullptr;
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    item->image = picture;
    // The "0" stays on screen until the component shows a balance, and for good when there is no
    // currency.
    Engine::Text* amount = ViewLayout::AddLabel(ViewLayout::Centered("Amount", root, {120, 64}, {8, 0}), "0",
                                                36, Color::white(), Engine::TextAnchor::MiddleLeft);
    amount->fontStyle = Engine::FontStyle::Bold;
    item->amountText = amount;
    Engine::GameObject* plus = ViewLayout::Centered("AddButton", root, {52, 52}, {88, 0});
    auto* plusImage = ViewLayout::AddImage(plus, Color(0.25f, 0.84f, 0.45f, 1));
    auto* button = plus->AddComponent<Engine::Button>();
    button->targetGraphic = plusImage;
    ViewLayout::AddLabel(ViewLayout::Stretched("Label", plus), "+", 40, Color(0.05f, 0.10f, 0.08f, 1),
                         Engine::TextAnchor::MiddleCenter)
        ->fontStyle = Engine::FontStyle::Bold;
    item->addButton = button;
    // The pointer is moved only here because the sprite is read from it above.
    item->currencyAsset = std::move(currency);
    return root;
}

} // namespace Gameplay
