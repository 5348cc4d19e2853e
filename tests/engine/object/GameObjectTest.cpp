/*
 * Builds small object trees in a TestRuntime and checks component queries, sibling places,
 * reparenting, deferred destruction and type names. The shared Tree() numbers its objects in
 * depth-first order and gives each a labelled component, so that a query's result can be compared
 * as one string of labels. One branch is inactive, which separates queries that include inactive
 * objects from those that do not.
 */
#include "engine/object/GameObject.h"

#include "engine/transform/Transform.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Not a Component, so a query for it has to work from the component's dynamic type.
struct Named {
    virtual ~Named() = default;
    virtual std::string Label() const = 0;
};

class Tagged : public Component, public Named {
public:
    std::string label;
    std::string Label() const override { return label; }
};

class Special : public Tagged {};

class GameObjectTest : public ::testing::Test {
protected:
    Testing::TestRuntime test;

    // root(1) -> [a(2) -> [a1(3) -> [a1x(4)]], b(5, inactive) -> [b1(6)], c(7)]
    GameObject* Tree() {
        auto make = [](const char* name, GameObject* parent, std::string label) {
            auto* o = GameObject::Create(name, parent);
            o->AddComponent<Tagged>()->label = std::move(label);
            return o;
        };
        auto* root = make("root", nullptr, "1");
        auto* a = make("a", root, "2");
        auto* a1 = make("a1", a, "3");
        make("a1x", a1, "4");
        auto* b = make("b", root, "5");
        make("b1", b, "6");
        // Only b itself is switched off; b1 drops out of the queries because its parent is
        // inactive.
        b->SetActive(false);
        auto* c = make("c", root, "7");
        // c now carries two matches, 7 and 7s, since a Special is a Tagged too; they are found in
        // the order they were added.
        c->AddComponent<Special>()->label = "7s";
        return root;
    }
    template <class T> static std::string Labels(const std::vector<T*>& found) {
        std::string text;
        for (auto* t : found) {
            text += t->Label() + " ";
        }
        return text;
    }
};

TEST_F(GameObjectTest, ChildQueriesAreDepthFirstPreOrder) {
    auto* root = Tree();
    EXPECT_EQ(Labels(root->GetComponentsInChildren<Tagged>(true)), "1 2 3 4 5 6 7 7s ");
    EXPECT_EQ(Labels(root->GetComponentsInChildren<Tagged>(false)), "1 2 3 4 7 7s ");
    // Interfaces and base classes are found through RTTI.
    EXPECT_EQ(Labels(root->GetComponentsInChildren<Named>(false)), "1 2 3 4 7 7s ");
    EXPECT_EQ(root->GetComponentInChildren<Special>()->label, "7s");
    // The inactive b hides even its own component from a query that starts at b; passing true
    // finds it.
    EXPECT_EQ(root->GetChild(1)->GetComponentInChildren<Tagged>(), nullptr);
    EXPECT_EQ(root->GetChild(1)->GetComponentInChildren<Tagged>(true)->label, "5");
    EXPECT_EQ(FindObjectOfType<Special>()->label, "7s");
}

TEST_F(GameObjectTest, SiblingOrderCanBeChanged) {
    auto* root = Tree();
    auto* c = root->GetChild(2);
    // The order goes from a b c to c a b, back to a b c, and last to b a c.
    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0)->GetName(), "c");
    EXPECT_EQ(c->GetSiblingIndex(), 0);
    c->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(2)->GetName(), "c");
    root->GetChild(0)->SetSiblingIndex(1);
    EXPECT_EQ(root->GetChild(0)->GetName(), "b");
    EXPECT_EQ(root->GetChild(1)->GetName(), "a");
}

// Each object's place among its siblings stays right while earlier siblings leave, others join
// and the order changes, whichever end objects are removed from.
TEST_F(GameObjectTest, SiblingPlacesHoldAsSiblingsComeAndGo) {
    GameObject* root = GameObject::Create("root");
    std::vector<GameObject*> children;
    for (int i = 0; i < 6; ++i) {
        children.push_back(GameObject::Create("child" + std::to_string(i), root));
    }
    DestroyImmediate(children[1]);
    DestroyImmediate(children[5]);
    GameObject* late = GameObject::Create("late", root);
    children[4]->SetAsFirstSibling();
    auto order = [root] {
        std::string names;
        for (int i = 0; i < root->childCount(); ++i) {
            GameObject* child = root->GetChild(i);
            names += child->GetName() + "@" + std::to_string(child->GetSiblingIndex()) + " ";
        }
        return names;
    };
    // After the two removals 0 2 3 4 are left; late joins at the end and 4 moves to the front. The
    // index after the @ must match the position the child was found at.
    EXPECT_EQ(order(), "child4@0 child0@1 child2@2 child3@3 late@4 ");
    DestroyImmediate(children[0]);
    DestroyImmediate(late);
    EXPECT_EQ(order(), "child4@0 child2@1 child3@2 ");
}

TEST_F(GameObjectTest, ReparentingMovesTheSubtreeAndItsActivity) {
    auto* root = Tree();
    auto* b = root->GetChild(1);
    auto* c = root->GetChild(2);
    c->SetParent(b);
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_EQ(b->childCount(), 2);
    c->SetParent(nullptr);
    EXPECT_TRUE(c->activeInHierarchy());
    EXPECT_EQ(c->scene()->rootCount(), 2);
    Testing::LogCapture log;
    // Parenting root to its own child would close a loop, so the call is refused: an error is
    // logged and root stays without a parent.
    root->SetParent(root->GetChild(0));
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_FALSE(log.Texts(LogLevel::Error).empty());
}

TEST_F(GameObjectTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto* root = Tree();
    Ref<GameObject> child(root->GetChild(0));
    Ref<Tagged> component(root->GetComponent<Tagged>());
    // Held through an interface of its, the component's reference ends with it too.
    Ref<Named> named(root->GetComponent<Tagged>());
    EXPECT_EQ(named->Label(), root->GetComponent<Tagged>()->Label());
    // Destroy takes effect later: the references and the child count hold until test.Frame() has
    // run the frame to its end.
    Destroy(root->GetChild(0));
    Destroy(root->GetComponent<Tagged>());
    EXPECT_TRUE(child);
    EXPECT_EQ(root->childCount(), 3);
    test.Frame();
    EXPECT_FALSE(child);
    EXPECT_FALSE(component);
    EXPECT_FALSE(named);
    EXPECT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->GetComponent<Tagged>(), nullptr);
}

TEST_F(GameObjectTest, TypesHaveDottedFullNamesAndShortNames) {
    EXPECT_EQ(Type::Of<Engine::Transform>().FullName(), "Engine.Transform");
    EXPECT_EQ(Type::Of<Engine::Transform>().Name(), "Transform");
    auto* root = Tree();
    const Component* c = root->GetComponent<Tagged>();
    // The addresses are compared because a class has one Type object; c is a plain Component
    // pointer, so GetType answers with the dynamic class.
    EXPECT_EQ(&c->GetType(), &Type::Of<Tagged>());
    EXPECT_TRUE(Type::Of<Named>().IsInstance(c));
    EXPECT_TRUE(Type::Of<Component>().IsInstance(c));
    EXPECT_FALSE(Type::Of<Special>().IsInstance(c));
}

} // namespace
