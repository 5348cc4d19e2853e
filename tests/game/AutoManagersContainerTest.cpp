/*
 * Builds a scene with one managers container, has it append its default managers and checks the
 * outcome from three sides: the container's child objects, the returned list and the manager
 * lookup. A second append on the same container must then add nothing.
 */
#include "game/AutoManagersContainer.h"

#include "core/connection/ConnectionInfoManager.h"
#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "engine/object/GameObject.h"
#include "tests/core/support/BuildScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Common::Managers::AutoManagersContainer;
using Common::Managers::Manager;
using Engine::GameObject;

TEST(AutoManagersContainerTest, TheAutomaticContainerAppendsTheDefaultHeadOnceInItsOrder) {
    // The only ad configuration, the default networks, brings the offerwall manager at 9.
    const std::vector<std::string> withOfferwall = {"ConnectionInfoManager",
                                                    "StatsManager",
                                                    "TranslationsManager",
                                                    "LocalNotificationsManager",
                                                    "RetentionNotificationsManager",
                                                    "FeedbackManager",
                                                    "CrosspromoManager",
                                                    "TotalPlaytimeManager",
                                                    "CanvasManager",
                                                    "TapjoyManager",
                                                    "StateMachineManager"};
    Testing::TestRuntime test;
    // Assigned inside the scene callback and used after it, so it is declared out here and
    // captured by reference.
    AutoManagersContainer* container = nullptr;
    CoreTesting::BuildScene([&] {
        container = GameObject::Create("Managers")->AddComponent<AutoManagersContainer>();
        // Set before the append, because the connection manager created there must end up carrying
        // this name.
        container->gamename = "some-game";
    });
    auto added = container->AppendDefaultManagers();
    std::vector<std::string> names;
    for (int i = 0; i < container->gameObject()->childCount(); ++i) {
        names.push_back(container->gameObject()->GetChild(i)->GetName());
    }
    // Compares order as well as content: counting from 0, TapjoyManager must be child 9 and
    // StateMachineManager child 10.
    EXPECT_EQ(names, withOfferwall);
    EXPECT_EQ(added.size(), withOfferwall.size());
    EXPECT_EQ(Manager::Get<Common::Managers::ConnectionInfoManager>()->gameName, "some-game");
    // Ties the returned list to the lookup: its last entry must be the very instance that is
    // registered, not merely one of the same type.
    EXPECT_EQ(Manager::Get<Common::Managers::StateMachineManager>(), added.back());
    // The result lists only what a call newly added, so a repeat returns an empty list.
    EXPECT_TRUE(container->AppendDefaultManagers().empty());
}

} // namespace
