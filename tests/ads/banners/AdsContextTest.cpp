/*
 * Checks how a screen object's class name becomes the context string for ads: lower-cased, with
 * each "state" cut out. The empty classes below exist for their names alone, so renaming one
 * changes the expected string.
 */
#include "ads/banners/AdsContext.h"

#include <gtest/gtest.h>
#include <memory>

namespace AdsContextScreens {
class SummaryState : public Engine::Object {};
class ArenaSubstate : public Engine::Object {};
class WatchXAdsPopupState : public Engine::Object {};
class StatesOfStateState : public Engine::Object {};
class Menu : public Engine::Object {};
} // namespace AdsContextScreens

namespace {

using namespace AdsContextScreens;

TEST(AdsContextTest, TheContextIsTheLowerCaseClassNameWithoutAnyState) {
    // StatesOfStateState shows that the cut is not limited to the ending: "statesofstatestate"
    // loses three "state" parts and leaves "s" and "of". Menu has nothing to cut.
    const std::vector<std::pair<std::shared_ptr<Engine::Object>, std::string>> cases = {
        {std::make_shared<SummaryState>(), "summary"},
        {std::make_shared<ArenaSubstate>(), "arenasub"},
        {std::make_shared<WatchXAdsPopupState>(), "watchxadspopup"},
        {std::make_shared<StatesOfStateState>(), "sof"},
        {std::make_shared<Menu>(), "menu"},
    };
    for (const auto& [screen, context] : cases) {
        EXPECT_EQ(Common::Managers::AdsContext::StateToStringId(*screen), context);
    }
}

} // namespace
