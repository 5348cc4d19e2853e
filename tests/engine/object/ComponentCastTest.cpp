#include "engine/object/ComponentCast.h"

#include "engine/object/GameObject.h"
#include "engine/transform/Transform.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;

namespace {

struct Padding {
    virtual ~Padding() = default;
    long bytes[3] = {};
};
struct Labelled {
    virtual ~Labelled() = default;
    virtual int Label() const = 0;
};
struct Unrelated {
    virtual ~Unrelated() = default;
};

// Many classes, more than the memo has slots, so that they share slots; some put the component
// after another base, so that its interface parts sit at other offsets.
template <int N> class Numbered : public Component, public Labelled {
public:
    int Label() const override { return N; }
};
template <int N> class Shifted : public Padding, public Numbered<N> {};
class Sub : public Numbered<0> {};

template <int... N> void AddEach(GameObject& object, std::integer_sequence<int, N...>) {
    (object.AddComponent<Numbered<N>>(), ...);
    (object.AddComponent<Shifted<N>>(), ...);
}

// The memoised cast answers as dynamic_cast does, for every component and target, the first time
// a class meets a target and every time after, wherever its slot is shared.
TEST(ComponentCastTest, AnswersAsDynamicCastForEveryClassAndTarget) {
    Testing::TestRuntime test;
    GameObject* object = GameObject::Create("many");
    AddEach(*object, std::make_integer_sequence<int, 24>());
    object->AddComponent<Sub>();
    for (int pass = 0; pass < 3; ++pass) {
        for (const auto& owned : object->components()) {
            Component* c = owned.get();
            SCOPED_TRACE(c->GetType().FullName() + " pass " + std::to_string(pass));
            EXPECT_EQ(ComponentCast<Component>(c), c);
            EXPECT_EQ(ComponentCast<Transform>(c), dynamic_cast<Transform*>(c));
            EXPECT_EQ(ComponentCast<Labelled>(c), dynamic_cast<Labelled*>(c));
            EXPECT_EQ(ComponentCast<const Labelled>(c), dynamic_cast<const Labelled*>(c));
            EXPECT_EQ(ComponentCast<Padding>(c), dynamic_cast<Padding*>(c));
            EXPECT_EQ(ComponentCast<Unrelated>(c), nullptr);
            EXPECT_EQ(ComponentCast<Numbered<0>>(c), dynamic_cast<Numbered<0>*>(c));
            EXPECT_EQ(ComponentCast<Sub>(c), dynamic_cast<Sub*>(c));
            EXPECT_EQ(ComponentCast<Shifted<7>>(c), dynamic_cast<Shifted<7>*>(c));
        }
    }
    EXPECT_EQ(ComponentCast<Labelled>(nullptr), nullptr);
    // Through the queries: the interface part of a shifted class answers its own label.
    std::vector<Labelled*> labelled = object->GetComponents<Labelled>();
    ASSERT_EQ(labelled.size(), 49u);
    EXPECT_EQ(labelled[30]->Label(), 6);
    EXPECT_EQ(object->GetComponent<Shifted<5>>()->Label(), 5);
    EXPECT_EQ(object->GetComponent<Numbered<0>>(), object->components()[1].get());
}

} // namespace
