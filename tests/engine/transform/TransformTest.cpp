/*
 * Checks the arithmetic and the hierarchy calls of Transform on small object trees. Make builds
 * the objects with local values, and the tests compare world positions, rotations and scales with
 * results worked out by hand or by a second route, such as the matrices. MakeChain supplies the
 * hard case, three levels with turns and a non-uniform scale in the middle, so that a wrong order
 * of scaling, turning and moving shows up.
 */
#include "engine/transform/Transform.h"

#include "engine/object/GameObject.h"
#include "tests/engine/math/MathPrinters.h"
#include "tests/support/TestRuntime.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Engine {
namespace {

// gtest builds a new fixture for each test, so every test starts with its own TestRuntime.
class TransformTest : public ::testing::Test {
protected:
    Testing::TestRuntime test;

    // The parent is given at creation and the local values are set afterwards, so they are read in
    // the parent's space. A null parent makes a root, whose local and world values agree.
    static Transform& Make(const char* name, Transform* parent, const Vector3& position = Vector3::zero(),
                           const Quaternion& rotation = Quaternion::identity(),
                           const Vector3& scale = Vector3::one()) {
        Transform& t = GameObject::Create(name, parent ? parent->gameObject() : nullptr)->transform();
        t.SetLocalPosition(position);
        t.SetLocalRotation(rotation);
        t.SetLocalScale(scale);
        return t;
    }

    // grandparent -> parent -> child, each translated, rotated and scaled (parent non-uniformly).
    struct Chain {
        Transform* grandparent;
        Transform* parent;
        Transform* child;
    };
    // The turns are about three different axes, so multiplying the rotations in the wrong order
    // gives a different result.
    static Chain MakeChain() {
        Transform& g = Make("grandparent", nullptr, {10, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
        Transform& p = Make("parent", &g, {0, 1, 0}, Quaternion::Euler(30, 0, 0), {1, 3, 0.5f});
        Transform& c = Make("child", &p, {1, 2, 3}, Quaternion::Euler(0, 0, 45), {1, 1, 1});
        return {&g, &p, &c};
    }
};

TEST_F(TransformTest, WorldValuesComeFromTheParentChain) {
    Transform& parent = Make("parent", nullptr, {10, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    Transform& child = Make("child", &parent, {1, 0, 0}, Quaternion::Euler(0, 90, 0), {1, 3, 1});
    // The parent turns +X onto -Z and doubles it.
    EXPECT_EQ(child.position(), Vector3(10, 0, -2));
    // Two quarter turns about Y add up to a half turn, which points forward at -Z. The scales
    // multiply by axis: 2 * 1, 2 * 3, 2 * 1.
    EXPECT_EQ(child.rotation(), Quaternion::Euler(0, 180, 0));
    EXPECT_EQ(child.forward(), Vector3::back());
    EXPECT_EQ(child.lossyScale(), Vector3(2, 6, 2));
    EXPECT_EQ(child.localPosition(), Vector3(1, 0, 0));

    Chain chain = MakeChain();
    // One level at a time from the inside out: scale, turn, then move. The parent's scale makes
    // (1, 2, 3) into (1, 6, 1.5) before its turn and offset apply. The grandparent's scale is
    // uniform, so a plain factor of 2 is enough for it.
    Vector3 inParent =
        Vector3(0, 1, 0) + Quaternion::Euler(30, 0, 0) * Vector3::Scale({1, 3, 0.5f}, {1, 2, 3});
    Vector3 expected = Vector3(10, 0, 0) + Quaternion::Euler(0, 90, 0) * (inParent * 2.0f);
    EXPECT_EQ(chain.child->position(), expected);
    EXPECT_EQ(chain.child->rotation(),
              Quaternion::Euler(0, 90, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 45));
    // The child's own origin must land on its world position, which ties the matrix to the
    // separately computed value.
    EXPECT_EQ(chain.child->localToWorldMatrix().MultiplyPoint3x4(Vector3::zero()), chain.child->position());
}

TEST_F(TransformTest, LossyScaleFollowsTheChildsOwnAxes) {
    Transform& parent = Make("parent", nullptr, {}, Quaternion::identity(), {2, 1, 1});
    // Turned a quarter about Z, the child's X lies along the parent's Y.
    Transform& child = Make("child", &parent, {}, Quaternion::Euler(0, 0, 90), {1, 5, 1});
    // The child's Y lies along the parent's X, so the parent's 2 multiplies the 5 and not the 1.
    // Multiplying the two scales by axis would give (2, 5, 1) instead.
    EXPECT_EQ(child.lossyScale(), Vector3(1, 10, 1));
    // A mirroring parent keeps its sign.
    Transform& mirror = Make("mirror", nullptr, {}, Quaternion::Euler(0, 30, 0), {-2, 1, 1});
    EXPECT_EQ(Make("mirrored", &mirror, {}, Quaternion::identity(), {1, 1, 3}).lossyScale(),
              Vector3(-2, 1, 3));
}

TEST_F(TransformTest, WorldSettersConvertIntoTheParentsSpace) {
    Chain chain = MakeChain();
    // Going from the top down, each ancestor has already been moved to the origin with no turn
    // when its descendant is tested, but its scale remains. The child is therefore still placed
    // through factors such as 3 and 0.5, which the setter must divide out.
    for (Transform* t : {chain.grandparent, chain.parent, chain.child}) {
        Vector3 target(-4, 7, 2.5f);
        Quaternion turn = Quaternion::Euler(15, -70, 200);
        t->SetPosition(target);
        t->SetRotation(turn);
        EXPECT_EQ(t->position(), target) << t->gameObject()->GetName();
        EXPECT_EQ(t->rotation(), turn) << t->gameObject()->GetName();
        t->SetPositionAndRotation(Vector3::zero(), Quaternion::identity());
        EXPECT_EQ(t->position(), Vector3::zero());
        EXPECT_EQ(t->rotation(), Quaternion::identity());
    }
    // Under a parent at (10, 0, 0), turned a quarter about Y and scaled 2.
    Transform& parent = Make("parent", nullptr, {10, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    Transform& child = Make("child", &parent);
    // Worked backwards: less the parent's position this is (0, 0, -2), with the quarter turn
    // undone (2, 0, 0), and halved (1, 0, 0).
    child.SetPosition({10, 0, -2});
    EXPECT_EQ(child.localPosition(), Vector3(1, 0, 0));
    // The world turn equals the parent's own, so nothing is left for the local rotation.
    child.SetEulerAngles({0, 90, 0});
    EXPECT_EQ(child.localRotation(), Quaternion::identity());
}

TEST_F(TransformTest, PointsVectorsAndDirectionsRoundTrip) {
    Chain chain = MakeChain();
    Transform& t = *chain.child;
    Matrix4x4 toWorld = t.localToWorldMatrix();
    Matrix4x4 toLocal = t.worldToLocalMatrix();
    // Both round trips are checked as well as agreement with the matrices, since a pair of
    // conversions could undo each other and still be wrong.
    for (Vector3 v : {Vector3(0, 0, 0), Vector3(1, -2, 3), Vector3(-4, 0.5f, 6)}) {
        EXPECT_EQ(t.InverseTransformPoint(t.TransformPoint(v)), v);
        EXPECT_EQ(t.TransformPoint(t.InverseTransformPoint(v)), v);
        EXPECT_EQ(t.TransformPoint(v), toWorld.MultiplyPoint3x4(v));
        EXPECT_EQ(t.InverseTransformPoint(v), toLocal.MultiplyPoint3x4(v));
        EXPECT_EQ(t.TransformVector(v), toWorld.MultiplyVector(v));
        EXPECT_EQ(t.InverseTransformVector(t.TransformVector(v)), v);
        EXPECT_EQ(t.TransformDirection(v), t.rotation() * v);
        EXPECT_EQ(t.InverseTransformDirection(t.TransformDirection(v)), v);
    }
    // Vectors scale but do not move; directions neither scale nor move.
    EXPECT_EQ(t.TransformVector({1, 0, 0}) + t.position(), t.TransformPoint({1, 0, 0}));
    // The length stays 3 although the chain scales by 2 and by (1, 3, 0.5).
    EXPECT_NEAR(t.TransformDirection({0, 0, 3}).magnitude(), 3.0f, 1e-5f);
}

TEST_F(TransformTest, ZeroScaleMapsBackToZeroInsteadOfInfinity) {
    // X gives (3 - 1) / 2 = 1. On Y the offset of 4 meets a scale of 0, and the answer is defined
    // as 0 instead of a division by zero.
    Transform& parent = Make("parent", nullptr, {1, 1, 1}, Quaternion::identity(), {2, 0, 1});
    Vector3 local = parent.InverseTransformPoint({3, 5, 1});
    EXPECT_EQ(local, Vector3(1, 0, 0));
    Transform& child = Make("child", &parent);
    // Setting a world position under such a parent needs the same inverse, so the stored local Y
    // must stay finite too.
    child.SetPosition({3, 5, 1});
    EXPECT_FALSE(std::isnan(child.localPosition().y) || std::isinf(child.localPosition().y));
}

TEST_F(TransformTest, LookAtTurnsForwardToTheTarget) {
    struct Case {
        Vector3 target, worldUp, expectedUp;
    };
    // The parent is turned and unevenly scaled, so the world direction has to be converted before
    // it is stored as a local rotation.
    Transform& parent = Make("parent", nullptr, {0, 3, 0}, Quaternion::Euler(10, 40, 70), {2, 1, 3});
    Transform& t = Make("looker", &parent, {1, 0, 1});
    // The last target is almost straight above, where up would nearly coincide with the view
    // direction and say little about the roll. That case passes right as the up hint instead.
    for (Case c :
         {Case{{0, 0, 50}, Vector3::up(), Vector3::up()}, Case{{100, 5, 0}, Vector3::up(), Vector3::up()},
          Case{{0, 500, 0}, Vector3::right(), Vector3::right()}}) {
        t.LookAt(c.target, c.worldUp);
        Vector3 toTarget = (c.target - t.position()).normalized();
        EXPECT_EQ(t.forward(), toTarget) << c.target.ToString();
        // The up axis must be square to the view direction and lean to the same side as the hint;
        // it need not equal the hint.
        EXPECT_NEAR(Vector3::Dot(t.up(), toTarget), 0.0f, 1e-5f);
        EXPECT_GT(Vector3::Dot(t.up(), c.expectedUp), 0.0f) << c.target.ToString();
    }
    // A target on the transform itself keeps the rotation.
    Quaternion before = t.rotation();
    // The direction has zero length here and cannot be normalized into a facing.
    t.LookAt(t.position());
    EXPECT_EQ(t.rotation(), before);
    Transform& level = Make("level", nullptr);
    level.LookAt({5, 0, 0});
    EXPECT_EQ(level.rotation(), Quaternion::Euler(0, 90, 0));
}

TEST_F(TransformTest, TranslateAndRotateInSelfOrWorldSpace) {
    Transform& t = Make("mover", nullptr, {}, Quaternion::Euler(0, 90, 0));
    // Self space is the default: turned 90 degrees about Y, the object's forward is world +X. With
    // false, the next move adds world +Z unchanged.
    t.Translate(Vector3::forward());
    EXPECT_EQ(t.position(), Vector3(1, 0, 0));
    t.Translate(Vector3::forward(), false);
    EXPECT_EQ(t.position(), Vector3(1, 0, 1));

    Transform& pitched = Make("self", nullptr, {}, Quaternion::Euler(90, 0, 0));
    // Pitched by 90 degrees, forward points down and the object's own Y points along world +Z. A
    // turn about that own Y brings forward to the right, while a turn about world Y leaves it
    // pointing down and moves only the right axis.
    pitched.Rotate({0, 90, 0});
    EXPECT_EQ(pitched.forward(), Vector3::right());
    Transform& world = Make("world", nullptr, {}, Quaternion::Euler(90, 0, 0));
    world.Rotate({0, 90, 0}, false);
    EXPECT_EQ(world.forward(), Vector3::down());
    EXPECT_EQ(world.right(), Vector3::back());

    Transform& orbiter = Make("orbiter", nullptr, {0, 0, 5});
    // The offset from the centre is (0, 0, 2), which a quarter turn makes (2, 0, 0), so the result
    // is (2, 0, 3). The object turns along with its position.
    orbiter.RotateAround({0, 0, 3}, Vector3::up(), 90);
    EXPECT_EQ(orbiter.position(), Vector3(2, 0, 3));
    EXPECT_EQ(orbiter.forward(), Vector3::right());
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    Chain chain = MakeChain();
    Transform& other = Make("other", nullptr, {-3, 4, 1}, Quaternion::Euler(20, -60, 10), {3, 3, 3});
    Transform& t = *chain.child;
    Vector3 position = t.position();
    Quaternion rotation = t.rotation();
    Vector3 scale = t.lossyScale();

    // By default the world pose is kept, so the local values must be worked out anew. The new
    // parent scales uniformly by 3, so a local scale can reproduce the old world scale.
    t.SetParent(&other);
    EXPECT_EQ(t.parent(), &other);
    EXPECT_EQ(t.position(), position);
    EXPECT_EQ(t.rotation(), rotation);
    EXPECT_EQ(t.lossyScale(), scale);

    t.SetParent(nullptr);
    EXPECT_EQ(t.parent(), nullptr);
    EXPECT_EQ(t.position(), position);
    EXPECT_EQ(t.rotation(), rotation);
    // Without a parent the local scale is the world scale, so it can be compared directly.
    EXPECT_EQ(t.localScale(), scale);

    Vector3 local = t.localPosition();
    // With false the local numbers stay as they are, and the object jumps to wherever the new
    // parent puts them.
    t.SetParent(&other, false);
    EXPECT_EQ(t.localPosition(), local);
    EXPECT_EQ(t.position(), other.TransformPoint(local));
}

TEST_F(TransformTest, HierarchyIsForwardedToTheObjects) {
    Transform& root = Make("root", nullptr);
    Transform& a = Make("a", &root);
    Transform& b = Make("b", &a);
    Transform& c = Make("c", &b);
    Transform& sibling = Make("sibling", &root);
    EXPECT_EQ(root.Find("a"), &a);
    // A slash descends one level for each name, and a single missing step makes the whole lookup
    // null.
    EXPECT_EQ(root.Find("a/b/c"), &c);
    EXPECT_EQ(a.Find("b/c"), &c);
    EXPECT_EQ(root.Find("c"), nullptr); // only direct children by name
    EXPECT_EQ(root.Find("a/x"), nullptr);
    EXPECT_EQ(root.Find("a/b/c/d"), nullptr);
    EXPECT_EQ(root.childCount(), 2);
    EXPECT_EQ(root.GetChild(1), &sibling);
    EXPECT_EQ(c.root(), &root);
    EXPECT_EQ(c.parent(), &b);
    // Ancestry counts at any depth: a is two levels above c. A null argument answers false.
    EXPECT_TRUE(c.IsChildOf(&a));
    EXPECT_FALSE(a.IsChildOf(&c));
    EXPECT_FALSE(a.IsChildOf(nullptr));
    // The order goes from a, sibling to sibling, a, and the next move restores it, which puts a
    // back at index 0.
    sibling.SetAsFirstSibling();
    EXPECT_EQ(sibling.GetSiblingIndex(), 0);
    EXPECT_EQ(root.GetChild(0), &sibling);
    sibling.SetSiblingIndex(1);
    EXPECT_EQ(a.GetSiblingIndex(), 0);
}

} // namespace
} // namespace Engine
