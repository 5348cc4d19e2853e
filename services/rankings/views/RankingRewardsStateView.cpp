/*
 * Builds the ranking-over screen on the shared popup panel and wires its parts into the connector
 * component on the popup's root. The panel supplies the button; the title and the rows' parent are
 * made here, with no text and no rows, for later code to fill through the connector.
 */
#include "core/states/ViewLayout.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/rankings/RankingRewardsState.h"
#include "ui/widgets/PopupPanel.h"

namespace Rankings {

using Common::Managers::States::UI::ViewLayout;

Engine::GameObject* BuildRankingRewardsStateView(Engine::GameObject* parent) {
    auto popup =
        Common::GameUI::PopupPanel::Build(parent, "RankingRewardsStateView", {820, 760}, "ranking.over.title",
                                          "Ranking over", "rewards.claim", "Claim");
    auto* connector = popup.root->AddComponent<RankingRewardsStateConnector>();
    // The screen's own title of three lines takes the panel's title place.
    popup.title->gameObject()->SetActive(false);
    // The title spans 160 to 350 above the panel's centre, 255 plus or minus half of 190, so it
    // ends 60 above the rows' origin at 100. Its font shrinks from 40 down to 24 to fit.
    Engine::Text* title =
        ViewLayout::AddLabel(ViewLayout::Centered("TitleText", popup.panel, {760, 190}, {0, 255}), "", 40,
                             Engine::Color::white(), Engine::TextAnchor::MiddleCenter);
    title->fontStyle = Engine::FontStyle::Bold;
    title->resizeTextForBestFit = true;
    title->resizeTextMinSize = 24;
    title->resizeTextMaxSize = 40;
    connector->titleText = title;
    connector->rewardsParent = ViewLayout::Centered("Rows", popup.panel, {620, 0}, {0, 100});
    connector->returnButton = popup.button;
    return popup.root;
}

} // namespace Rankings
