/*
 * Builds the offer screen and its reward tile from code and hands the connector the parts it
 * drives at run time. Labels for the time left and for a reward start empty and are filled later.
 * The tile's structure is a contract with AddReward, which looks for the ImageWithTextDisplay and
 * puts a reward's own view beside the picture, inside the holder.
 */
#include "core/states/ViewLayout.h"
#include "economy/offerpacks/OfferpackUniversalState.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslateText.h"
#include "ui/widgets/ImageWithTextDisplay.h"
#include "ui/widgets/PopupPanel.h"

namespace Offers {

using Common::Managers::TranslateText;
using Common::Managers::States::UI::ViewLayout;
using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;

GameObject* BuildOfferRewardTileView(GameObject* parent) {
    // At 170 wide and a rewardPitch of 180, neighbouring tiles keep a gap of 10; four take 3 * 180
    // + 170 = 710 of the 800 wide row, five would need 890.
    GameObject* tile = ViewLayout::Centered("RewardTile", parent, {170, 200});
    ViewLayout::AddImage(tile, Color(0.16f, 0.19f, 0.33f, 1))->raycastTarget = false;
    auto* display = tile->AddComponent<Common::GameUI::ImageWithTextDisplay>();
    // A reward shown by a view of its own (a chest's model) is made in the holder.
    GameObject* holder = ViewLayout::Centered("PictureHolder", tile, {130, 130}, {0, 25});
    GameObject* picture = ViewLayout::Stretched("Picture", holder);
    display->image = ViewLayout::AddImage(picture, Color::white());
    display->image.Get()->preserveAspect = true;
    display->image.Get()->raycastTarget = false;
    Engine::Text* text = ViewLayout::AddLabel(ViewLayout::Centered("Label", tile, {160, 50}, {0, -70}), "",
                                              34, Color(1, 0.85f, 0.35f, 1), TextAnchor::MiddleCenter);
    text->fontStyle = Engine::FontStyle::Bold;
    // Long reward names shrink, down to size 14, to fit the 160 by 50 box; short amounts can keep
    // 34.
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 14;
    text->resizeTextMaxSize = 34;
    display->text = text;
    return tile;
}

GameObject* BuildOfferpackUniversalStateView(GameObject* parent) {
    auto popup = Common::GameUI::PopupPanel::Build(parent, "OfferpackUniversalStateView", {860, 640},
                                                   "offer.title", "Special offer", "watch.ad", "Watch ad");
    auto* connector = popup.root->AddComponent<OfferpackUniversalStateConnector>();
    connector->BuyButton = popup.button;
    // SetUp overwrites this label's text, so the caption given to the popup above is only what it
    // starts with.
    connector->BuyButtonText = popup.button->gameObject()->GetComponentInChildren<Engine::Text>(true);
    // The button's own label follows the screen's text, not a translation of its own.
    if (auto* translated = popup.button->gameObject()->GetComponentInChildren<TranslateText>(true)) {
        Engine::Destroy(translated);
    }
    GameObject* watch = ViewLayout::Centered("WatchIcon", popup.button->gameObject(), {56, 56}, {-140, 0});
    auto* watchIcon = ViewLayout::AddImage(watch, Color::white());
    watchIcon->sprite = Engine::Resources::Load<Engine::Sprite>("UI/Icons/WatchAd");
    watchIcon->preserveAspect = true;
    watchIcon->raycastTarget = false;
    // SetUp with hide false switches the icon on; SceneObjectToHide gets nothing from this view.
    connector->SceneObjectToShow.emplace_back(watch);

    connector->RemainingTimeText =
        ViewLayout::AddLabel(ViewLayout::Centered("RemainingTime", popup.panel, {600, 50}, {0, 200}), "", 32,
                             Color(1, 0.85f, 0.35f, 1), TextAnchor::MiddleCenter);
    connector->RewardsParent = ViewLayout::Centered("Rewards", popup.panel, {800, 200}, {0, 20});
    // While this is null, AddReward returns without adding a tile.
    connector->RewardTemplate = Engine::Resources::Load<Engine::Prefab>(OfferRewardTemplatePath);

    // In an 860 by 640 panel the edges are 430 and 320 from the centre, so this 70 wide button at
    // 380, 270 keeps 15 from both.
    GameObject* cancel = ViewLayout::Centered("CancelButton", popup.panel, {70, 70}, {380, 270});
    auto* cancelBackground = ViewLayout::AddImage(cancel, Color(0.35f, 0.38f, 0.50f, 1));
    auto* cancelButton = cancel->AddComponent<Engine::Button>();
    cancelButton->targetGraphic = cancelBackground;
    ViewLayout::AddLabel(ViewLayout::Stretched("Label", cancel), "X", 40, Color::white(),
                         TextAnchor::MiddleCenter)
        ->fontStyle = Engine::FontStyle::Bold;
    connector->CancelButton = cancelButton;
    return popup.root;
}

} // namespace Offers
