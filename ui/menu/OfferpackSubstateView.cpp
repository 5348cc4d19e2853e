/*
 * Builds the offers tab's page and the tile that is copied for each offer. The connector sits on
 * the "Offers" row and not on the page's root, because Rebuild removes every child of the
 * connector's object and the heading must survive that.
 */
#include "core/states/ViewLayout.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslateText.h"
#include "ui/menu/OfferpackSubstate.h"
#include "ui/widgets/ImageWithTextDisplay.h"

namespace MainMenu {

using Common::Managers::TranslateText;
using Common::Managers::States::UI::ViewLayout;
using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;

GameObject* BuildOfferTileView(GameObject* parent) {
    GameObject* tile = ViewLayout::Centered("OfferTile", parent, {280, 380});
    auto* background = ViewLayout::AddImage(tile, Color(0.16f, 0.19f, 0.33f, 1));
    auto* button = tile->AddComponent<Engine::Button>();
    button->targetGraphic = background;
    auto* display = tile->AddComponent<Common::GameUI::ImageWithTextDisplay>();
    GameObject* picture = ViewLayout::Centered("Picture", tile, {200, 200}, {0, 50});
    // AddOffer fills the tile through this display, so both its image and its text have to be
    // linked here.
    display->image = ViewLayout::AddImage(picture, Color::white());
    display->image.Get()->preserveAspect = true;
    // The picture takes no raycasts, which leaves the press to the tile's background, the button's
    // target graphic.
    display->image.Get()->raycastTarget = false;
    Engine::Text* name = ViewLayout::AddLabel(ViewLayout::Centered("Label", tile, {260, 90}, {-0.0f, -120}),
                                              "", 32, Color::white(), TextAnchor::MiddleCenter);
    name->fontStyle = Engine::FontStyle::Bold;
    // A long offer name shrinks from size 32 down to 14 to fit its 260 by 90 frame.
    name->resizeTextForBestFit = true;
    name->resizeTextMinSize = 14;
    name->resizeTextMaxSize = 32;
    display->text = name;
    return tile;
}

GameObject* BuildOfferpackSubstateView(GameObject* parent) {
    GameObject* root = ViewLayout::Stretched("OfferpackSubstateView", parent);
    GameObject* heading = ViewLayout::Centered("Title", root, {1100, 70}, {0, 320});
    ViewLayout::AddLabel(heading, "Special offers", 40, Color::white(), TextAnchor::MiddleCenter)->fontStyle =
        Engine::FontStyle::Bold;
    TranslateText::Add(heading, "offers.title", "Special offers",
                       TranslateText::TransformationMode::TO_UPPER);
    // Four tiles fit this width at the default pitch: 3 * 300 + 280 = 1180 of 1200. A fifth would
    // make the row 1480 wide.
    GameObject* offers = ViewLayout::Centered("Offers", root, {1200, 400}, {0, -10});
    auto* connector = offers->AddComponent<OfferpackSubstateConnector>();
    // While ItemTemplate is null AddOffer returns at once, and the page shows its heading without
    // tiles.
    connector->ItemTemplate = Engine::Resources::Load<Engine::Prefab>(OfferTileTemplatePath);
    return root;
}

} // namespace MainMenu
