/*
 * Pauses and resumes the application with three recording components present: one active, one
 * disabled and one on an inactive object. Just the active one is told, and just when the state
 * changes.
 */
#include "engine/object/GameObject.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;

namespace {

class PauseRecorder : public Component {
public:
    std::vector<bool> pauses;

protected:
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

TEST(ApplicationPauseTest, ReachesEnabledComponentsOfActiveObjectsOncePerChange) {
    Testing::TestRuntime test;
    auto* active = GameObject::Create("active")->AddComponent<PauseRecorder>();
    auto* disabled = GameObject::Create("disabled")->AddComponent<PauseRecorder>();
    disabled->SetEnabled(false);
    auto* inactiveObject = GameObject::Create("inactive");
    auto* inactive = inactiveObject->AddComponent<PauseRecorder>();
    // The component itself stays enabled here; its object being inactive is enough to keep the
    // call away.
    inactiveObject->SetActive(false);
    test.Frame();

    test.runtime().SetApplicationPaused(true);
    test.runtime().SetApplicationPaused(true); // no change, no call
    EXPECT_TRUE(test.runtime().applicationPaused());
    test.runtime().SetApplicationPaused(false);

    // Three calls to the runtime make two entries, since the repeated pause is dropped.
    EXPECT_EQ(active->pauses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(disabled->pauses.empty());
    EXPECT_TRUE(inactive->pauses.empty());
}

} // namespace
