/*
 * Checks assets that hold a value or raise an event, and the two ways they notify: the callback
 * list on the asset and the event bus. The value tests fix when a write notifies, what a callback
 * sees at that moment, and that Reset stays silent. The later tests cover what reaches the bus: a
 * written reference is delivered there as a payload, while a raised event asset leaves a history
 * entry without calling bus listeners.
 */
#include "core/events/UniversalEventsMagistral.h"
#include "core/events/values/EventPropagator.h"
#include "core/events/values/FloatValue.h"
#include "core/events/values/IntValue.h"
#include "core/events/values/ReferenceAssigner.h"
#include "core/events/values/ReferenceValue.h"
#include "core/events/values/Vector3Value.h"
#include "engine/object/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using Bus = UEM::UniversalEventsMagistral;

namespace {

// Stores the old value it is handed and the value it reads back from the asset during the call.
// The pair shows that the asset already holds the new value when its callbacks run.
template <class T> struct ChangeRecorder {
    std::vector<T> olds;
    std::vector<T> currents;
    void On(T old, ValuePrimitive<T>& asset) {
        olds.push_back(old);
        currents.push_back(asset.Value());
    }
    typename ValuePrimitive<T>::ChangeCallback callback() {
        return ValuePrimitive<T>::ChangeCallback::Bind(this, &ChangeRecorder::On);
    }
};

class ValueAssetsTest : public ::testing::Test {
protected:
    // Each test gets its own runtime and with it a new bus, so listeners do not carry over.
    Testing::TestRuntime test;
};

TEST_F(ValueAssetsTest, EveryWriteNotifiesWithTheOldValueEvenWhenUnchanged) {
    FloatValue score(1.0f);
    ChangeRecorder<float> recorder;
    score.OnValueChange.Add(recorder.callback());
    score.SetValue(3.0f);
    score.SetValue(3.0f);
    // The second write replaces 3 with 3 and still notifies, with 3 as both old and current value.
    EXPECT_EQ(recorder.olds, (std::vector<float>{1.0f, 3.0f}));
    EXPECT_EQ(recorder.currents, (std::vector<float>{3.0f, 3.0f}));
}

TEST_F(ValueAssetsTest, ResetRestoresTheSavedValueSilently) {
    IntValue trophies(7);
    ChangeRecorder<int> recorder;
    trophies.OnValueChange.Add(recorder.callback());
    trophies.Reset(); // nothing saved yet
    EXPECT_EQ(trophies.Value(), 7);

    trophies.Save();
    trophies.SetValue(8);
    trophies.SetValue(9);
    trophies.Reset();
    EXPECT_EQ(trophies.Value(), 7);
    // Two entries for two writes: going from 9 back to 7 through Reset added none.
    EXPECT_EQ(recorder.olds, (std::vector<int>{7, 8}));
    trophies.SetValue(1);
    trophies.Reset(); // the saved value stays
    EXPECT_EQ(trophies.Value(), 7);
}

TEST_F(ValueAssetsTest, WritingOneVectorComponentWritesTheWholeVector) {
    Vector3Value velocity(Engine::Vector3(1, 2, 3));
    ChangeRecorder<Engine::Vector3> recorder;
    velocity.OnValueChange.Add(recorder.callback());
    velocity.SetX(5);
    ASSERT_EQ(recorder.olds.size(), 1u);
    // One component changed, but the callback gets the complete old vector, in a single call.
    EXPECT_EQ(recorder.olds[0], Engine::Vector3(1, 2, 3));
    EXPECT_EQ(static_cast<Engine::Vector3>(velocity), Engine::Vector3(5, 2, 3));
}

TEST_F(ValueAssetsTest, TheBusFormSubscribesOnceWhileTheAssetListKeepsRepeats) {
    FloatValue timer;
    ChangeRecorder<float> direct, viaBus;
    timer.OnValueChange.Add(direct.callback());
    timer.OnValueChange.Add(direct.callback());
    Bus::Instance().RegisterForEvent(viaBus.callback(), timer);
    Bus::Instance().RegisterForEvent(viaBus.callback(), timer);
    timer.SetValue(1);
    // Added twice to the asset's own list, the callback runs twice for one write. The bus form
    // drops the repeat.
    EXPECT_EQ(direct.olds.size(), 2u);
    EXPECT_EQ(viaBus.olds.size(), 1u);

    Bus::Instance().UnregisterForEvent(viaBus.callback(), timer);
    timer.OnValueChange.Remove(direct.callback());
    timer.SetValue(2);
    // Remove takes out one of the two entries, so this write adds one call: 2 + 1 = 3.
    EXPECT_EQ(direct.olds.size(), 3u);
    EXPECT_EQ(viaBus.olds.size(), 1u);
}

TEST_F(ValueAssetsTest, AReferenceWriteNotifiesThenRaisesTheAssetOnTheBus) {
    auto reference = std::make_shared<ReferenceValue>("CameraReference");
    auto other = std::make_shared<ReferenceValue>("Backpack");
    std::vector<std::string> journal;
    struct Watcher {
        std::vector<std::string>* journal;
        void OnChange(ReferenceValue&) { journal->push_back("changed"); }
        void OnBus(const UEM::EventContext& context) {
            journal->push_back(context.Translate<ReferenceValue>()->GetName());
        }
    } watcher{&journal};
    auto onBus = UEM::EventCallback::Bind(&watcher, &Watcher::OnBus);
    reference->OnValueChange.Add(Engine::Callback<void(ReferenceValue&)>::Bind(&watcher, &Watcher::OnChange));
    // The instance form ties the listener to this asset, so the write to "other" below puts no
    // "Backpack" in the journal.
    Bus::Instance().RegisterForEvent<ReferenceValue>(onBus, std::shared_ptr<const ReferenceValue>(reference),
                                                     Bus::ListenerLifeTime::Scene);

    auto* camera = Engine::GameObject::Create("Camera");
    reference->SetValue(camera);
    other->SetValue(camera);
    EXPECT_EQ(reference->As<Engine::GameObject>(), camera);
    EXPECT_EQ(reference->As<Engine::Component>(), nullptr);
    // Writing null notifies in both ways like any other write, which gives the second pair in the
    // journal.
    reference->SetValue(nullptr);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"changed", "CameraReference", "changed", "CameraReference"}));
    EXPECT_TRUE(Bus::Instance().GetStoredEventsAlloc<ReferenceValue>().empty());
}

TEST_F(ValueAssetsTest, ARaisedEventAssetLeavesAHistoryEntryWithItsLifetime) {
    auto propagator = std::make_shared<EventPropagator>("StartGame");
    int heard = 0;
    struct Counter {
        int* heard;
        void On(const UEM::EventObjectPtr&) { ++*heard; }
        void OnBus(const UEM::EventContext&) { ++*heard; }
    } counter{&heard};
    Bus::Instance().RegisterForEvent(
        Engine::Callback<void(const UEM::EventObjectPtr&)>::Bind(&counter, &Counter::On), *propagator);
    Bus::Instance().RegisterForEvent<EventPropagator>(UEM::EventCallback::Bind(&counter, &Counter::OnBus),
                                                      Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);

    propagator->RaiseEvent();
    // Both subscribers share one counter, so 2 would mean that the bus had delivered as well, even
    // though its listener's mask accepts every lifetime.
    EXPECT_EQ(heard, 1); // the asset's subscriber, no bus listener
    auto contexts = Bus::Instance().GetEventContexts();
    ASSERT_EQ(contexts.size(), 1u);
    EXPECT_EQ(contexts[0].Sender(), propagator.get());
    EXPECT_EQ(contexts[0].Type(), Engine::Type::Of<EventPropagator>());
    EXPECT_EQ(contexts[0].Lifetime(), static_cast<uint32_t>(Bus::EventLifeTime::Scene));

    propagator->EventLifeTime = Bus::EventLifeTime::OneTime;
    propagator->RaiseEvent();
    // Still the entry from the first raise: with OneTime the asset adds none.
    EXPECT_EQ(Bus::Instance().GetEventContexts().size(), 1u);
}

TEST_F(ValueAssetsTest, AnAssignerFillsItsReferenceWithTheFirstActiveMatchBelowIt) {
    struct Marker : Engine::Component {};
    auto reference = std::make_shared<ReferenceValue>("Player");
    auto* player = Engine::GameObject::Create("Player");
    // Kept inactive until Reference and Type are set, because the assigner searches when it is
    // activated.
    player->SetActive(false);
    auto* assigner = player->AddComponent<ReferenceAssigner>();
    assigner->Reference = reference;
    assigner->Type = &Engine::Type::Of<Marker>();
    // Created before "Shown", so it would be the first match if inactive objects were not skipped.
    auto* hidden = Engine::GameObject::Create("Hidden", player);
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    auto* shown = Engine::GameObject::Create("Shown", player);
    auto* marker = shown->AddComponent<Marker>();

    player->SetActive(true);
    EXPECT_EQ(reference->Value(), marker);

    Engine::DestroyImmediate(shown);
    // Off and on again to run a second search. With no active match left, the reference is set to
    // null and does not keep the destroyed marker.
    player->SetActive(false);
    player->SetActive(true);
    EXPECT_EQ(reference->Value(), nullptr);
}

} // namespace
