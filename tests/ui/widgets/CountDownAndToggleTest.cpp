/*
 * Checks two widgets that work with event propagators: a countdown that raises one when it reaches
 * zero, and a group that listens to several and switches scene objects to match the one raised.
 * Both fixtures add the component to an inactive object and fill in its fields first, so each test
 * decides when the widget is enabled. The countdown is then followed in quarter-second frames,
 * while the group is checked right after each raise.
 */
#include "core/events/values/EventPropagator.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/ui/widgets/WidgetsScene.h"
#include "ui/widgets/CountDownTextAndEvent.h"
#include "ui/widgets/ToogleEnableGroup.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Common::GameUI::CountDownTextAndEvent;
using Common::GameUI::ToogleEnableGroup;

class CountDownTextAndEventTest : public WidgetsTesting::WidgetsTest {
protected:
    CountDownTextAndEventTest() {
        counted->OnEvent.Add(Engine::Callback<void(const UEM::EventObjectPtr&)>::FromLambda(
            [this](const UEM::EventObjectPtr&) { raisedAt.push_back(Engine::Time::time()); }));
        object = Engine::CreateUIObject("Countdown", canvas);
        object->SetActive(false);
        countdown = object->AddComponent<CountDownTextAndEvent>();
        countdown->CountdownText = object->AddComponent<Engine::Text>();
        countdown->OnCountedEvent = counted;
        test.Frame(0.25);
    }
    // What the label shows now and after each of `frames` frames of a quarter second.
    std::vector<std::string> Watch(int frames) {
        // The label is read once before the first frame, so the result has one entry more than
        // `frames`.
        std::vector<std::string> shown{countdown->CountdownText->text};
        for (int i = 0; i < frames; ++i) {
            test.Frame(0.25);
            shown.push_back(countdown->CountdownText->text);
        }
        return shown;
    }

    std::shared_ptr<EventPropagator> counted = std::make_shared<EventPropagator>("Counted");
    std::vector<float> raisedAt;
    Engine::GameObject* object = nullptr;
    CountDownTextAndEvent* countdown = nullptr;
};

TEST_F(CountDownTextAndEventTest, CountsSecondsOfGameTimeAndRaisesItsEventAtZero) {
    countdown->CountFrom = 3;
    const float start = Engine::Time::time();
    object->SetActive(true);
    // Four frames make a second: entries 0 to 3 read "3", entry 4, at 1 s, reads "2", and entry
    // 12, at 3 s, is the first "0". The last two show that it stays there.
    EXPECT_EQ(Watch(14), (std::vector<std::string>{"3", "3", "3", "3", "2", "2", "2", "2", "1", "1", "1", "1",
                                                   "0", "0", "0"}));
    ASSERT_EQ(raisedAt.size(), 1u);
    EXPECT_NEAR(raisedAt[0] - start, 3, 0.01);

    // Paused, it waits; enabled again, it starts over and raises once.
    Engine::Time::SetTimeScale(0);
    countdown->SetEnabled(false);
    countdown->SetEnabled(true);
    // Two seconds of frames at time scale 0 leave the label where it was: the first reading and
    // eight more.
    EXPECT_EQ(Watch(8), std::vector<std::string>(9, "3"));
    Engine::Time::SetTimeScale(1);
    countdown->SetEnabled(false);
    countdown->SetEnabled(true);
    Watch(14);
    // One raise from the first run and one from this last one; the run cut short during the pause
    // added none.
    EXPECT_EQ(raisedAt.size(), 2u);
}

TEST_F(CountDownTextAndEventTest, FromZeroItRaisesAtOnce) {
    countdown->CountFrom = 0;
    // No frame follows, so activation itself has to set the label and raise the event.
    object->SetActive(true);
    EXPECT_EQ(countdown->CountdownText->text, "0");
    EXPECT_EQ(raisedAt.size(), 1u);
}

class ToogleEnableGroupTest : public WidgetsTesting::WidgetsTest {
protected:
    ToogleEnableGroupTest() {
        for (const char* name : {"a", "b", "shared", "c"}) {
            objects.push_back(Engine::GameObject::Create(name));
        }
        groupObject = Engine::GameObject::Create("Group");
        groupObject->SetActive(false);
        group = groupObject->AddComponent<ToogleEnableGroup>();
        group->ToogleInfos.resize(2);
        // "shared" belongs to both entries, which tests that switching one entry's objects off
        // does not take away what the raised entry needs.
        group->ToogleInfos[0].SceneObjects = {objects[0], objects[2]};
        group->ToogleInfos[0].Event = first;
        group->ToogleInfos[1].SceneObjects = {objects[1], objects[2], objects[3]};
        group->ToogleInfos[1].Event = second;
    }
    // Names come in the order of creation, each followed by a space, hence the trailing space in
    // the expected strings.
    std::string Active() const {
        std::string active;
        for (Engine::GameObject* object : objects) {
            active += object->activeSelf() ? object->GetName() + " " : "";
        }
        return active;
    }

    std::shared_ptr<EventPropagator> first = std::make_shared<EventPropagator>("First");
    std::shared_ptr<EventPropagator> second = std::make_shared<EventPropagator>("Second");
    std::vector<Engine::GameObject*> objects;
    Engine::GameObject* groupObject = nullptr;
    ToogleEnableGroup* group = nullptr;
};

TEST_F(ToogleEnableGroupTest, TheRaisedEntrysObjectsAloneAreOnWhileTheGroupIsEnabled) {
    first->RaiseEvent();
    EXPECT_EQ(Active(), "a b shared c "); // not listening yet

    groupObject->SetActive(true);
    group->SetEnabled(false);
    group->SetEnabled(true); // enabled twice: still one subscription
    EXPECT_EQ(group->ToogleInfos[0].OnActivate.Count(), 1u);
    EXPECT_EQ(first->OnEvent.Count(), 1u);
    first->RaiseEvent();
    EXPECT_EQ(Active(), "a shared ");
    // "a" goes off, "b" and "c" come on, and "shared" stays on because the raised entry lists it
    // too.
    second->RaiseEvent();
    EXPECT_EQ(Active(), "b shared c ");

    group->SetEnabled(false);
    first->RaiseEvent();
    // Disabling the group ends its listening but leaves the objects as the last event set them.
    EXPECT_EQ(Active(), "b shared c ");
    EXPECT_EQ(group->ToogleInfos[0].OnActivate.Count(), 0u);
}

} // namespace
