/*
 * Checks the default last action of a search behaviour. A minimal subclass supplies only the
 * required search function, so GetLastAction stays the inherited one, and two instances are
 * compared to show they share it.
 */
#include "engine/object/GameObject.h"
#include "utilities/behaviours/CustomSearchBehaviourAbstract.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class NameSearch : public Common::Behaviours::CustomSearchBehaviourAbstractPure {
public:
    Common::Behaviours::CustomSearchFunction GetFunction() override {
        return Common::Behaviours::CustomSearchFunction::FromLambda(
            [](Engine::GameObject*, const std::string&) {});
    }
};

TEST(CustomSearchTest, DefaultLastActionIsOneSharedActionThatDoesNothing) {
    NameSearch first;
    NameSearch second;
    auto action = first.GetLastAction();
    ASSERT_TRUE(action);
    // The action is valid, not empty, so callers can run it without testing for one.
    action();
    EXPECT_TRUE(action == second.GetLastAction());
    EXPECT_TRUE(first.GetLastAction() == second.GetLastAction());
}

} // namespace
