/*
 * Builds the widget trees of the rankings' screens in code. Each builder creates a root of fixed
 * size, adds the widget's component to it and stores the child images, labels and holders in that
 * component's fields, which later code fills with data. Picture and Label give most children their
 * common settings. Children are placed by offsets from their parent's centre, so resizing a root
 * means recalculating them.
 */
#include "services/rankings/views/RankingViews.h"

#include "core/states/ViewLayout.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/rankings/RankingPlayerInfoElement.h"
#include "services/rankings/RankingRewardInfoElement.h"
#include "services/rankings/RankingRewardsPopup.h"
#include "services/rankings/ScoringRequirementElement.h"
#include "services/translations/TranslateText.h"
#include "ui/widgets/ImageWithTextDisplay.h"
#include "ui/widgets/PopupPanel.h"

#include <string>

namespace Rankings {

namespace {

using Common::Managers::TranslateText;
using Common::Managers::States::UI::ViewLayout;
using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;

// Gold marks amounts such as trophies, points and reward counts; Faint marks the secondary text
// beside them.
const Color Gold(1, 0.85f, 0.35f, 1);
const Color Faint(0.75f, 0.80f, 0.95f, 1);

// Without a path the image has no sprite yet and waits for the widget's component to supply one.
// Raycasts are off so that a picture does not take the clicks meant for what lies behind it, such
// as the requirement tile's button.
Engine::Image* Picture(GameObject* object, const char* path = nullptr) {
    auto* image = ViewLayout::AddImage(object, Color::white());
    if (path) {
        image->sprite = Engine::Resources::Load<Engine::Sprite>(path);
    }
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// The label starts empty. The font size given is the upper limit: longer text shrinks towards 12,
// so callers must pass at least 12; those below pass 20 to 30.
Engine::Text* Label(GameObject* parent, const std::string& name, const Engine::Vector2& size,
                    const Engine::Vector2& offset, int fontSize, const Color& color, TextAnchor anchor) {
    Engine::Text* text =
        ViewLayout::AddLabel(ViewLayout::Centered(name, parent, size, offset), "", fontSize, color, anchor);
    text->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 12;
    text->resizeTextMaxSize = fontSize;
    return text;
}

} // namespace

// Lays the bar out from left to right: rank, league, name, trophies, points and unit. Half the
// width is 370, so offsets plus half a child's width must stay within that; the unit text at 340
// with width 46 ends at 363.
GameObject* BuildPlayerInfoBarView(GameObject* parent) {
    GameObject* root = ViewLayout::Centered("PlayerInfoBar", parent, {740, 56});
    ViewLayout::AddImage(root, Color(0.16f, 0.19f, 0.33f, 1))->raycastTarget = false;
    auto* bar = root->AddComponent<RankingPlayerInfoElement>();
    // The highlight covers the whole bar and starts hidden; the component holds the object itself,
    // so it can be switched on for the player's own row.
    GameObject* me = ViewLayout::Stretched("IsMe", root);
    ViewLayout::AddImage(me, Color(0.25f, 0.84f, 0.45f, 0.28f))->raycastTarget = false;
    me->SetActive(false);
    bar->isMeObject = me;
    bar->rank = Label(root, "Rank", {64, 48}, {-328, 0}, 30, Color::white(), TextAnchor::MiddleCenter);
    bar->rank.Get()->fontStyle = Engine::FontStyle::Bold;
    // Occupies the same place as the rank number, centred at -328, so a picture can stand in for
    // the number.
    bar->rankImage = Picture(ViewLayout::Centered("RankImage", root, {48, 48}, {-328, 0}));
    bar->leagueImage = Picture(ViewLayout::Centered("LeagueImage", root, {44, 44}, {-262, 0}));
    bar->playerName =
        Label(root, "PlayerName", {330, 48}, {-60, 0}, 28, Color::white(), TextAnchor::MiddleLeft);
    // The icon and the count share one holder, so the component can show or hide both through a
    // single reference.
    GameObject* trophyHolder = ViewLayout::Centered("TrophyHolder", root, {110, 48}, {170, 0});
    Picture(ViewLayout::Centered("Trophy", trophyHolder, {34, 34}, {-36, 0}), "UI/Icons/Trophy");
    bar->trophies = Label(trophyHolder, "Trophies", {70, 40}, {20, 0}, 24, Gold, TextAnchor::MiddleLeft);
    bar->trophyHolder = trophyHolder;
    bar->points = Label(root, "Points", {110, 48}, {255, 0}, 30, Color::white(), TextAnchor::MiddleRight);
    bar->points.Get()->fontStyle = Engine::FontStyle::Bold;
    GameObject* description = ViewLayout::Centered("PointsDescription", root, {46, 48}, {340, 0});
    // The label's own text equals the fallback given to the translation component, so the unit
    // reads "PTS" when no translation applies.
    ViewLayout::AddLabel(description, "PTS", 18, Faint, TextAnchor::MiddleLeft);
    TranslateText::Add(description, "ranking.points.short", "PTS");
    bar->pointsTextDescription = description;
    // Shares the place of the unit text, 338 against 340. Both are left active here and handed to
    // the bar, which has a reference to each.
    GameObject* cup = ViewLayout::Centered("PointsCup", root, {36, 36}, {338, 0});
    Picture(cup, "UI/Icons/Trophy");
    bar->pointsCupIcon = cup;
    return root;
}

GameObject* BuildScoringRequirementView(GameObject* parent) {
    GameObject* root = ViewLayout::Centered("ScoringRequirement", parent, {200, 150});
    // Unlike the other widgets' backgrounds, this one does not have its raycasts switched off,
    // because it is the graphic the button responds through.
    auto* background = ViewLayout::AddImage(root, Color(0.16f, 0.19f, 0.33f, 1));
    auto* tile = root->AddComponent<ScoringRequirementElement>();
    auto* button = root->AddComponent<Engine::Button>();
    button->targetGraphic = background;
    tile->button = button;
    tile->image = Picture(ViewLayout::Centered("Image", root, {84, 64}, {0, 30}));
    // The amount and its unit sit side by side in the row: the amount is right-aligned and ends at
    // 33, and the unit begins at 32, so they read as one text.
    GameObject* pointsRow = ViewLayout::Centered("PointsRow", root, {190, 40}, {0, -22});
    tile->text = Label(pointsRow, "Text", {110, 40}, {-22, 0}, 30, Gold, TextAnchor::MiddleRight);
    tile->text.Get()->fontStyle = Engine::FontStyle::Bold;
    GameObject* points = ViewLayout::Centered("PointsText", pointsRow, {60, 40}, {62, 0});
    ViewLayout::AddLabel(points, "PTS", 18, Faint, TextAnchor::MiddleLeft);
    TranslateText::Add(points, "ranking.points.short", "PTS");
    tile->pointsText = points;
    // Beside the points row, not in it: the global tile hides the row and shows the cup.
    GameObject* cup = ViewLayout::Centered("Cup", root, {40, 40}, {0, -22});
    Picture(cup, "UI/Icons/Trophy");
    tile->cup = cup;
    tile->additionalInfo =
        Label(root, "AdditionalInfo", {190, 34}, {0, -56}, 20, Faint, TextAnchor::MiddleCenter);
    return root;
}

GameObject* BuildRewardInfoElementView(GameObject* parent) {
    GameObject* root = ViewLayout::Centered("RewardInfoElement", parent, {700, 76});
    ViewLayout::AddImage(root, Color(0.16f, 0.19f, 0.33f, 1))->raycastTarget = false;
    auto* row = root->AddComponent<RankingRewardInfoElement>();
    row->rankImage = Picture(ViewLayout::Centered("RankImage", root, {56, 56}, {-300, 0}));
    row->ranksRange =
        Label(root, "RanksRange", {120, 56}, {-210, 0}, 30, Color::white(), TextAnchor::MiddleLeft);
    row->ranksRange.Get()->fontStyle = Engine::FontStyle::Bold;
    // Takes almost the same place as the rank picture, -290 against -300, and starts hidden with
    // no sprite, so a row shows the rank picture unless the component switches to the league.
    GameObject* league = ViewLayout::Centered("LeagueImage", root, {60, 60}, {-290, 0});
    Picture(league);
    league->SetActive(false);
    row->leagueImage = league;
    // Slot centres are 115 apart: -60, 55, 170 and 285. Each slot is 110 wide, which leaves a gap
    // of 5, and the last one ends at 340, inside the row's half width of 350. A fifth slot would
    // not fit.
    for (int slot = 0; slot < 4; ++slot) {
        GameObject* place = ViewLayout::Centered("Reward" + std::to_string(slot), root, {110, 70},
                                                 {-60.0f + 115.0f * static_cast<float>(slot), 0});
        auto* display = place->AddComponent<Common::GameUI::ImageWithTextDisplay>();
        display->image = Picture(ViewLayout::Centered("Picture", place, {60, 60}, {-20, 0}));
        display->text = Label(place, "Count", {60, 40}, {35, -14}, 24, Gold, TextAnchor::MiddleLeft);
        // Slots start hidden, so a tier with fewer than four rewards shows no empty places.
        place->SetActive(false);
        row->rewards.emplace_back(display);
    }
    return root;
}

GameObject* BuildRankingRewardRowView(GameObject* parent) {
    GameObject* row = ViewLayout::Centered("RewardRow", parent, {620, 76});
    auto* display = row->AddComponent<Common::GameUI::ImageWithTextDisplay>();
    GameObject* holder = ViewLayout::Centered("PictureHolder", row, {72, 72}, {-270, 0});
    display->image = Picture(ViewLayout::Stretched("Picture", holder));
    // The label uses a fixed size of 44 and does not shrink. It spans -210 to 310, from just right
    // of the picture holder to the row's right edge.
    display->text = ViewLayout::AddLabel(ViewLayout::Centered("Label", row, {520, 72}, {50, 0}), "", 44,
                                         Color::white(), TextAnchor::MiddleLeft);
    return row;
}

GameObject* BuildRankingRewardsPopupView(GameObject* parent, int holders) {
    const float rowHeight = 80;
    // Allows 320 for the panel's fixed parts and 80 for each row. Five holders give 720; six would
    // give 800 and are capped at 740.
    const float height = 320 + rowHeight * static_cast<float>(holders);
    auto popup = Common::GameUI::PopupPanel::Build(parent, "RewardsPopup", {800, std::min(height, 740.0f)},
                                                   "ranking.rewards.title", "Rewards",
                                                   "ranking.rewards.close", "Close");
    auto* component = popup.root->AddComponent<RankingRewardsPopup>();
    component->rewardElementTemplate = Engine::Resources::Load<Engine::Prefab>(RewardInfoElementTemplatePath);
    component->returnButtons.emplace_back(popup.button);
    // Centres the column of holders on the content. Three holders are placed at 80, 0 and -80; a
    // single one is at 0.
    const float top = static_cast<float>(holders - 1) * rowHeight / 2;
    for (int i = 0; i < holders; ++i) {
        // Each holder has the size of the reward row view, 700 x 76, which leaves 4 between rows
        // at a spacing of 80. Holders stay hidden until a tier needs them.
        GameObject* holder = ViewLayout::Centered("Holder" + std::to_string(i), popup.content, {700, 76},
                                                  {0, top - rowHeight * static_cast<float>(i)});
        holder->SetActive(false);
        component->rewardHolders.emplace_back(holder);
    }
    popup.root->SetActive(false);
    return popup.root;
}

} // namespace Rankings
