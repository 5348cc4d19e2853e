/*
 * Ties the resource path of each interface view to the function that builds it, so that views made
 * in code are reached by path like any other prefab. Screens and tabs carry their path as a static
 * viewTemplate, while smaller widgets use path constants from their view headers.
 * RegisterViewTemplates is the single entry point; it registers the general, menu and match views
 * itself and ends with the helpers for the rankings and the shop. A path and its builder must be
 * changed together, and a view's path should be registered before the view is first asked for.
 */
#include "game/scenes/ViewTemplates.h"

#include "ads/crosspromo/icons/CrosspromoIconCreator.h"
#include "ads/crosspromo/views/CrosspromoIconView.h"
#include "ads/watchads/WatchXAdsPopUpState.h"
#include "core/screens/DummyState.h"
#include "core/screens/LoadLevelState.h"
#include "core/screens/LoadingState.h"
#include "core/screens/views/DummyStateView.h"
#include "core/screens/views/LoadLevelStateView.h"
#include "core/screens/views/LoadingStateView.h"
#include "devtools/cheats/CheatButton.h"
#include "devtools/cheats/CheatSubstate.h"
#include "economy/chests/ChestInfoState.h"
#include "economy/chests/ChestSlotView.h"
#include "economy/chests/ClaimRerollableChestState.h"
#include "economy/offerpacks/OfferpackUniversalState.h"
#include "economy/rewards/ClaimRewardsState.h"
#include "engine/resources/Resources.h"
#include "gameplay/match/GameplayState.h"
#include "gameplay/match/SummaryState.h"
#include "gameplay/match/views/GameplayStateView.h"
#include "gameplay/match/views/SummaryStateView.h"
#include "multiplayer/matchmaking/MatchmakingState.h"
#include "services/policy/PolicyPopupState.h"
#include "services/policy/views/PolicyPopupView.h"
#include "services/rankings/RankingRewardsState.h"
#include "services/rankings/views/RankingViews.h"
#include "ui/menu/ArenaSubstate.h"
#include "ui/menu/ArenaSubstateView.h"
#include "ui/menu/ChangeNicknameState.h"
#include "ui/menu/ChestsSubstate.h"
#include "ui/menu/CollectionSubstate.h"
#include "ui/menu/MenuState.h"
#include "ui/menu/MenuStateView.h"
#include "ui/menu/OfferpackSubstate.h"
#include "ui/menu/RankingsSubstate.h"
#include "ui/menu/shop/ShopSubstate.h"
#include "ui/menu/shop/ShopViews.h"
#include "ui/menu/WeaponCardView.h"
#include "ui/menu/WeaponSubstate.h"
#include "ui/popups/SupportState.h"
#include "ui/popups/UniversalPopupState.h"
#include "ui/popups/UniversalPopupTemplates.h"
#include "ui/rateus/RateUsState.h"
#include "ui/toasts/views/ToasterView.h"
#include "ui/tutorial/views/GenericTutorialViews.h"

namespace Game {

namespace {

// The rankings tab, its widgets and the ranking-over screen.
void RegisterRankingsViewTemplates() {
    // The tab's own view comes first and its widgets follow under paths of their own, so a widget
    // can be asked for separately from the tab.
    Engine::Resources::RegisterPrefab(MainMenu::RankingsSubstate::viewTemplate, MainMenu::BuildRankingsSubstateView);
    Engine::Resources::RegisterPrefab(Rankings::PlayerInfoBarTemplatePath, Rankings::BuildPlayerInfoBarView);
    Engine::Resources::RegisterPrefab(Rankings::ScoringRequirementTemplatePath, Rankings::BuildScoringRequirementView);
    // The element for a single reward and the row are two templates; a change to the look of one
    // reward belongs in the element's builder.
    Engine::Resources::RegisterPrefab(Rankings::RewardInfoElementTemplatePath, Rankings::BuildRewardInfoElementView);
    Engine::Resources::RegisterPrefab(Rankings::RewardRowTemplatePath, Rankings::BuildRankingRewardRowView);
    // This is a screen of its own below the state machine, added by AddScreens, not a part of the
    // rankings tab.
    Engine::Resources::RegisterPrefab(Rankings::RankingRewardsState::viewTemplate,
                                      Rankings::BuildRankingRewardsStateView);
}

// The shop's pages and tiles, the offers tab and the offer screen.
void RegisterShopViewTemplates() {
    // The two shop pages have separate paths and builders although AddShopTabs gives both the same
    // kind of fragment, so a layout change to one page does not reach the other.
    Engine::Resources::RegisterPrefab(MainMenu::ShopChestsSubstate::viewTemplate, MainMenu::BuildShopChestsSubstateView);
    Engine::Resources::RegisterPrefab(MainMenu::ShopGemsSubstate::viewTemplate, MainMenu::BuildShopGemsSubstateView);
    // Each kind of tile has its own path. A further kind needs a constant, a builder and a line
    // here.
    Engine::Resources::RegisterPrefab(MainMenu::ShopChestTilePath, MainMenu::BuildShopChestTileView);
    Engine::Resources::RegisterPrefab(MainMenu::ShopItemTilePath, MainMenu::BuildShopItemTileView);
    Engine::Resources::RegisterPrefab(MainMenu::ShopCurrencyTilePath, MainMenu::BuildShopCurrencyTileView);
    // The offers tab and its tile belong to the menu, while the offer screen registered after them
    // is a separate state that AddScreens creates; hence the different namespaces.
    Engine::Resources::RegisterPrefab(MainMenu::OfferpackSubstate::viewTemplate, MainMenu::BuildOfferpackSubstateView);
    Engine::Resources::RegisterPrefab(MainMenu::OfferTileTemplatePath, MainMenu::BuildOfferTileView);
    Engine::Resources::RegisterPrefab(Offers::OfferpackUniversalState::viewTemplate,
                                      Offers::BuildOfferpackUniversalStateView);
    // The reward tile has a path apart from the offer screen, so its builder can change without
    // touching the screen's.
    Engine::Resources::RegisterPrefab(Offers::OfferRewardTemplatePath, Offers::BuildOfferRewardTileView);
}

} // namespace

// Call this during start, before a screen needs its view. The builders are passed as functions and
// not called here, so the order of these lines does not have to follow how the views nest.
void RegisterViewTemplates() {
    // The loading screen is the usual starting state, which makes its template among the first
    // ones needed.
    Engine::Resources::RegisterPrefab(States::LoadingState::viewTemplate, States::BuildLoadingStateView);
    Engine::Resources::RegisterPrefab(States::PolicyPopupState::viewTemplate, States::BuildPolicyPopupView);
    Engine::Resources::RegisterPrefab(MainMenu::MenuState::viewTemplate, MainMenu::BuildMenuStateView);
    // Ordinary tab buttons and the last one have different templates, so a change to the common
    // look of the buttons has to be made in both builders.
    Engine::Resources::RegisterPrefab(MainMenu::TabButtonTemplatePath, MainMenu::BuildTabButtonView);
    Engine::Resources::RegisterPrefab(MainMenu::LastTabButtonTemplatePath, MainMenu::BuildLastTabButtonView);
    Engine::Resources::RegisterPrefab(MainMenu::QuestTabTemplatePath, MainMenu::BuildQuestTabView);
    // The view of the arena tab and the page for an arena are separate templates, so the number of
    // pages is not fixed by this registration.
    Engine::Resources::RegisterPrefab(MainMenu::ArenaSubstate::viewTemplate, MainMenu::BuildArenaSubstateView);
    Engine::Resources::RegisterPrefab(MainMenu::ArenaPageTemplatePath, MainMenu::BuildArenaPageView);
    Engine::Resources::RegisterPrefab(MainMenu::ChestsSubstate::viewTemplate, MainMenu::BuildChestsSubstateView);
    // Registered without a check for a developer build. The check is in AddMenuTabs, which creates
    // the cheat tab only there, so in other builds that tab never asks for this template.
    Engine::Resources::RegisterPrefab(MainMenu::CheatSubstate::viewTemplate, MainMenu::BuildCheatSubstateView);
    Engine::Resources::RegisterPrefab(MainMenu::Cheat::CheatButtonTemplatePath, MainMenu::Cheat::BuildCheatButtonView);
    Engine::Resources::RegisterPrefab(Chests::ChestSlotTemplatePath, Chests::BuildChestSlotView);
    // ChestInfoState keeps three paths as static members, for the screen, its slots and its lines.
    // All three need a builder, since the state's view and its parts are registered independently.
    Engine::Resources::RegisterPrefab(States::ChestInfoState::viewTemplate, States::BuildChestInfoStateView);
    Engine::Resources::RegisterPrefab(States::ChestInfoState::slotTemplatePath, States::BuildChestInfoSlotView);
    Engine::Resources::RegisterPrefab(States::ChestInfoState::lineTemplatePath, States::BuildChestInfoLineView);
    Engine::Resources::RegisterPrefab(MainMenu::WeaponPageTemplatePath, MainMenu::BuildWeaponPageView);
    Engine::Resources::RegisterPrefab(MainMenu::WeaponSubstate::viewTemplate, MainMenu::BuildWeaponSubstateView);
    Engine::Resources::RegisterPrefab(MainMenu::WeaponCardTemplatePath, MainMenu::BuildWeaponCardView);
    // The collection is split into small templates: rows and cells for the grid, and the recipe
    // with its ingredients and signs. The grid's size comes from the registry through AddMenuTabs,
    // so no count is fixed here.
    Engine::Resources::RegisterPrefab(MainMenu::CollectionSubstate::viewTemplate, MainMenu::BuildCollectionSubstateView);
    Engine::Resources::RegisterPrefab(MainMenu::CollectionRowTemplatePath, MainMenu::BuildCollectionRowView);
    Engine::Resources::RegisterPrefab(MainMenu::CollectionCellTemplatePath, MainMenu::BuildCollectionCellView);
    Engine::Resources::RegisterPrefab(MainMenu::CollectionRecipeTemplatePath, MainMenu::BuildCollectionRecipeView);
    Engine::Resources::RegisterPrefab(MainMenu::CollectionIngredientTemplatePath, MainMenu::BuildCollectionIngredientView);
    // The plus and equals signs are templates like the ingredients, so a recipe of two ingredients
    // can be put together from separate pieces instead of needing a layout for each length.
    Engine::Resources::RegisterPrefab(MainMenu::CollectionPlusTemplatePath, MainMenu::BuildCollectionPlusView);
    Engine::Resources::RegisterPrefab(MainMenu::CollectionEqualsTemplatePath, MainMenu::BuildCollectionEqualsView);
    // The gem icon has a path of its own and is not tied to the collection's cell, so it can be
    // used wherever that path is asked for.
    Engine::Resources::RegisterPrefab(MainMenu::GemIconTemplatePath, MainMenu::BuildGemIconView);
    Engine::Resources::RegisterPrefab(States::LoadLevelState::viewTemplate, States::BuildLoadLevelStateView);
    Engine::Resources::RegisterPrefab(States::DummyState::viewTemplate, States::BuildDummyStateView);
    Engine::Resources::RegisterPrefab(States::GameplayState::viewTemplate, States::BuildGameplayStateView);
    Engine::Resources::RegisterPrefab(Multi::MatchmakingState::viewTemplate, Multi::BuildMatchmakingStateView);
    // SummaryState and its builder are in the global namespace, unlike the neighbouring screens,
    // so neither name is qualified.
    Engine::Resources::RegisterPrefab(SummaryState::viewTemplate, BuildSummaryStateView);
    Engine::Resources::RegisterPrefab(States::ClaimRewardsState::viewTemplate,
                                      States::BuildClaimRewardsStateView);
    // The row is registered under a second path of the same state, so the screen and the reward
    // rows have different builders.
    Engine::Resources::RegisterPrefab(States::ClaimRewardsState::rewardRowTemplate,
                                      States::BuildRewardRowView);
    Engine::Resources::RegisterPrefab(States::ClaimRerollableChestState::viewTemplate,
                                      States::BuildClaimRerollableChestStateView);
    Engine::Resources::RegisterPrefab(Common::GameUI::RateUsState::viewTemplate, Common::GameUI::BuildRateUsStateView);
    Engine::Resources::RegisterPrefab(States::UniversalPopupState::viewTemplate, States::BuildUniversalPopupStateView);
    // AddScreens loads these same two constants into the popup state's list. A renamed path stays
    // in step through the constant, but a new template has to be added in both places.
    Engine::Resources::RegisterPrefab(States::GenericPopupTemplatePath, States::BuildGenericPopupView);
    Engine::Resources::RegisterPrefab(States::GenericAdPopupTemplatePath, States::BuildGenericAdPopupView);
    Engine::Resources::RegisterPrefab(Common::GameUI::SupportState::viewTemplate, Common::GameUI::BuildSupportStateView);
    Engine::Resources::RegisterPrefab(MainMenu::ChangeNicknameState::viewTemplate,
                                      MainMenu::BuildChangeNicknameStateView);
    Engine::Resources::RegisterPrefab(Common::GameUI::ToasterTemplatePath, Common::GameUI::BuildToasterView);
    Engine::Resources::RegisterPrefab(States::UniversalPopupState::viewTemplate, States::BuildUniversalPopupStateView);
    Engine::Resources::RegisterPrefab(States::GenericPopupTemplatePath, States::BuildGenericPopupView);
    Engine::Resources::RegisterPrefab(States::GenericAdPopupTemplatePath, States::BuildGenericAdPopupView);
    Engine::Resources::RegisterPrefab(Common::GameUI::SupportState::viewTemplate, Common::GameUI::BuildSupportStateView);
    Engine::Resources::RegisterPrefab(MainMenu::ChangeNicknameState::viewTemplate,
                                      MainMenu::BuildChangeNicknameStateView);
    // The popup has one path for the whole screen and another for its picture, both static members
    // of the state.
    Engine::Resources::RegisterPrefab(States::WatchXAdsPopUpState::viewTemplate, States::BuildWatchXAdsPopUpStateView);
    Engine::Resources::RegisterPrefab(States::WatchXAdsPopUpState::pictureTemplate,
                                      States::BuildWatchXAdsPopUpPictureView);
    using Common::Managers::CrosspromoIconCreator;
    // The single and the multiple icon have different paths but the same builder, so both start
    // from an identical view and a change to that builder affects both.
    Engine::Resources::RegisterPrefab(CrosspromoIconCreator::TEMPLATE_PATH_IN_RESOURCES,
                                      Common::Managers::BuildCrosspromoIconView);
    Engine::Resources::RegisterPrefab(CrosspromoIconCreator::MULTI_TEMPLATE_PATH_IN_RESOURCES,
                                      Common::Managers::BuildCrosspromoIconView);
    // The tutorial's panel and arrow are registered apart, so one can be shown without the other.
    Engine::Resources::RegisterPrefab(TutorialInfoPanelTemplatePath, BuildTutorialInfoPanelView);
    Engine::Resources::RegisterPrefab(TutorialArrowTemplatePath, BuildTutorialArrowView);
    // The helpers are local to this source file, so these two calls are what registers the
    // rankings and shop views; a new helper has to be called here too.
    RegisterRankingsViewTemplates();
    RegisterShopViewTemplates();
}

} // namespace Game
