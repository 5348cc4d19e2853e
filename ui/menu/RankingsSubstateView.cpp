/*
 * Builds the tab's object tree in code and hands its parts to the connector component on the root.
 * Only the fixed frame is made here: the leaderboard gets empty, hidden holders and the rules
 * panel an empty tiles object, together with the templates from which the connector's Initialize
 * later makes bars and tiles. Labels that depend on the ranking shown start empty and are written
 * by the connector. Positions and sizes must agree with what the connector assumes about the
 * scroll origin and the tile grid.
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
#include "services/rankings/RankingPlayerInfoElement.h"
#include "services/rankings/RankingRewardsPopup.h"
#include "services/rankings/views/RankingViews.h"
#include "services/translations/TranslateText.h"
#include "ui/menu/RankingsSubstate.h"

#include <string>

namespace MainMenu {

// Named after the file: the folder's views are batched together and name their helpers alike.
namespace RankingsSubstateViewParts {

using Common::Managers::TranslateText;
using Common::Managers::States::UI::ViewLayout;
using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;

// Row places of the leaderboard: as many as the server's player limit.
constexpr int Rows = 50;
// Shared by the height of the scrolled content, the placing of the holders and the scroll step, so
// these stay in line when it changes.
constexpr float RowPitch = 60;
// Reward tiers the popup can show.
constexpr int TierRows = 5;

const Color Panel(0.10f, 0.12f, 0.20f, 1);

// The label is handed back through the last parameter, which must not be null. Its text is left
// empty for the caller to set.
Engine::Button* AddButton(GameObject* parent, const char* name, const Vector2& size, const Vector2& offset,
                          const Color& color, Engine::Text** label) {
    GameObject* object = ViewLayout::Centered(name, parent, size, offset);
    auto* button = object->AddComponent<Engine::Button>();
    button->targetGraphic = ViewLayout::AddImage(object, color);
    *label = ViewLayout::AddLabel(ViewLayout::Stretched("Label", object), "", 34, Color::white(),
                                  TextAnchor::MiddleCenter);
    (*label)->fontStyle = Engine::FontStyle::Bold;
    return button;
}

// Returns the text; the caller takes its object from it, for the connector to switch on and off.
Engine::Text* Throbber(GameObject* parent, const Vector2& size, const Vector2& offset) {
    GameObject* object = ViewLayout::Centered("Loading", parent, size, offset);
    Engine::Text* label = ViewLayout::AddLabel(object, "Loading...", 30, Color(0.75f, 0.80f, 0.95f, 1),
                                               TextAnchor::MiddleCenter);
    TranslateText::Add(object, "ranking.loading", "Loading...");
    return label;
}

} // namespace RankingsSubstateViewParts

Engine::GameObject* BuildRankingsSubstateView(Engine::GameObject* parent) {
    using namespace RankingsSubstateViewParts;
    GameObject* root = ViewLayout::Stretched("RankingsSubstateView", parent);
    auto* connector = root->AddComponent<RankingsSubstateConnector>();

    // The top line: the toggle (named after the ranking shown), the countdown, the reward tiers.
    Engine::Text* toggleLabel = nullptr;
    connector->changeRankingButton = AddButton(root, "ChangeRankingButton", {300, 72}, {-440, 318},
                                               Color(0.30f, 0.45f, 0.90f, 1), &toggleLabel);
    // AddButton has set toggleLabel by now, so this must follow the call. ChangeRanking writes the
    // text.
    connector->changeRankingButtonText = toggleLabel;
    Engine::Text* rewardsLabel = nullptr;
    connector->seeRewardsButton = AddButton(root, "SeeRewardsButton", {300, 72}, {440, 318},
                                            Color(0.25f, 0.72f, 0.45f, 1), &rewardsLabel);
    rewardsLabel->text = "REWARDS";
    TranslateText::Add(rewardsLabel->gameObject(), "ranking.rewards", "REWARDS",
                       TranslateText::TransformationMode::TO_UPPER);
    connector->timeLeftText =
        ViewLayout::AddLabel(ViewLayout::Centered("TimeLeft", root, {520, 72}, {0, 318}), "", 34,
                             Color(1, 0.85f, 0.35f, 1), TextAnchor::MiddleCenter);

    // The leaderboard: a scrolled column of row places, the player's own row below it.
    GameObject* board = ViewLayout::Centered("Leaderboard", root, {780, 520}, {-230, 12});
    ViewLayout::AddImage(board, RankingsSubstateViewParts::Panel);
    // Clips the rows to the board; without it the rows scrolled out of the board would be drawn
    // over the top line and the player's own row.
    board->AddComponent<Engine::RectMask2D>();
    // Hangs from the board's top edge at its full width. The height is 60 * 50 + 10 = 3010 units
    // whatever the number of players, against 520 visible.
    GameObject* rows =
        ViewLayout::Anchored("Rows", board, {0, 1}, {1, 1}, {0, -RowPitch * Rows - 10}, {0, 0});
    Engine::RectTransform* rowsRect = Engine::GetRectTransform(rows);
    // With the pivot on the top edge, position (0, 0) means scrolled to the top, which is what the
    // connector's ChangeRanking relies on.
    rowsRect->SetPivot({0.5f, 1});
    rowsRect->SetAnchoredPosition({0, 0});
    auto* scroll = board->AddComponent<Engine::ScrollRect>();
    scroll->content = rowsRect;
    scroll->horizontal = false;
    // One unit of scroll input moves the list by one row.
    scroll->scrollSensitivity = RowPitch;
    for (int i = 0; i < Rows; ++i) {
        // Each holder is 740 wide and 56 high, which leaves a gap of 4 in the pitch of 60. Holder
        // 0 spans -10 to -66 below the top and holder 49 spans -2950 to -3006, just inside the
        // content's 3010.
        GameObject* holder = ViewLayout::Anchored("Holder" + std::to_string(i), rows, {0.5f, 1}, {0.5f, 1},
                                                  {-370, -10 - RowPitch * static_cast<float>(i + 1) + 4},
                                                  {370, -10 - RowPitch * static_cast<float>(i)});
        holder->SetActive(false);
        // The order of adding is the row order: the connector puts player i into holder i.
        connector->playerInfoHolders.emplace_back(holder);
    }
    connector->playerInfoBarTemplate =
        Engine::Resources::Load<Engine::Prefab>(Rankings::PlayerInfoBarTemplatePath);
    // Centred on the leaderboard but placed under the root, so it neither scrolls with the rows
    // nor gets clipped by the board's mask.
    connector->throbberObjects.emplace_back(Throbber(root, {600, 80}, {-230, 12})->gameObject());

    // Kept outside the scrolled list so that it stays in view. The board ends at 12 - 260 = -248
    // and this row starts at -300 + 32 = -268, 20 units lower.
    GameObject* mine = ViewLayout::Centered("MyInfo", root, {780, 64}, {-230, -300});
    ViewLayout::AddImage(mine, RankingsSubstateViewParts::Panel);
    // There is only one such row, so its bar is built here directly instead of coming from the
    // connector's pool.
    Engine::GameObject* myBar = Rankings::BuildPlayerInfoBarView(mine);
    connector->myInfoElement = myBar->GetComponent<Rankings::RankingPlayerInfoElement>();
    connector->myInfoElementObject = mine;
    // Hidden until the connector's ShowMyInfo has filled it.
    mine->SetActive(false);

    // The rules that earn points, in two columns.
    GameObject* rules = ViewLayout::Centered("Requirements", root, {440, 600}, {410, -28});
    ViewLayout::AddImage(rules, RankingsSubstateViewParts::Panel);
    GameObject* rulesTitle = ViewLayout::Centered("Title", rules, {420, 56}, {0, 266});
    ViewLayout::AddLabel(rulesTitle, "EARN POINTS", 30, Color::white(), TextAnchor::MiddleCenter)->fontStyle =
        Engine::FontStyle::Bold;
    TranslateText::Add(rulesTitle, "ranking.requirements.title", "EARN POINTS",
                       TranslateText::TransformationMode::TO_UPPER);
    // Matches the connector's default grid: two columns of 210 take up the whole width of 420, and
    // three rows of 165 take 495 of the 520 units of height. Six tiles therefore fit; a change of
    // either pitch needs a change here.
    GameObject* tiles = ViewLayout::Centered("Tiles", rules, {420, 520}, {0, -30});
    connector->scoringRequirementsHolder = tiles;
    connector->scoringRequirementTemplate =
        Engine::Resources::Load<Engine::Prefab>(Rankings::ScoringRequirementTemplatePath);

    // Placed under the root, so the leaderboard's mask does not clip it.
    GameObject* popup = Rankings::BuildRankingRewardsPopupView(root, TierRows);
    connector->rewardsPopup = popup->GetComponent<Rankings::RankingRewardsPopup>();
    return root;
}

} // namespace MainMenu
