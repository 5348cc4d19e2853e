/*
 * Tests components that change or add to their own object: a fixed animator speed, a lens flare
 * brightness and an injected template copy. The first two are checked right after creation, with
 * no frame in between. The injection test walks one component through setting, replacing, clearing
 * and destroying, and checks after each step which copy remains under the host.
 */
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/render/LensFlare.h"
#include "engine/transform/Transform.h"
#include "tests/support/TestRuntime.h"
#include "tests/utilities/behaviours/BuildWithSettings.h"
#include "utilities/behaviours/InjectTemplate.h"
#include "utilities/behaviours/LensFlareBrightnessPerCameraAngle.h"
#include "utilities/behaviours/OverrideAnimatorSpeed.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Engine::GameObject;

TEST(ComponentOverridesTest, AnimatorSpeedAndFlareBrightnessAreSetWhenCreated) {
    Testing::TestRuntime test;
    Engine::Animator* animator = nullptr;
    // The speed is applied as the component wakes up, so it must be set during the template build;
    // setting it after a plain AddComponent would be too late.
    Testing::BuildWithSettings([&](GameObject* parent) {
        GameObject* object = GameObject::Create("Animated", parent);
        animator = object->AddComponent<Engine::Animator>();
        object->AddComponent<Common::Behaviours::OverrideAnimatorSpeed>()->speed = 2.5f;
        return object;
    });
    EXPECT_EQ(animator->speed, 2.5f);
    // Without an animator beside it, the component must simply be harmless; reaching the next line
    // is the whole check.
    GameObject::Create("NoAnimator")->AddComponent<Common::Behaviours::OverrideAnimatorSpeed>();

    GameObject* light = GameObject::Create("Light");
    auto* flare = light->AddComponent<Engine::LensFlare>();
    light->AddComponent<Common::Behaviours::LensFlareBrightnessPerCameraAngle>();
    EXPECT_EQ(flare->brightness, 1.5f);
}

// The builder keeps only the name's pointer, so the text must live as long as the prefab; the
// callers pass literals. The offset and the inner child give each copy a pose and a hierarchy of
// its own.
std::shared_ptr<Engine::Prefab> Template(const char* name) {
    return std::make_shared<Engine::Prefab>(name, [name](GameObject* parent) {
        GameObject* copy = GameObject::Create(name, parent);
        copy->transform().SetLocalPosition({1, 2, 3});
        GameObject::Create("Bulb", copy);
        return copy;
    });
}

TEST(InjectTemplateTest, KeepsOneChildCopyOfTheCurrentTemplate) {
    Testing::TestRuntime test;
    GameObject* host = GameObject::Create("Host");
    host->transform().SetPosition({10, 0, 0});
    auto* inject = host->AddComponent<InjectTemplate>();
    auto lamp = Template("Lamp");
    inject->injectTemplate = lamp;
    test.Frame();
    ASSERT_EQ(host->childCount(), 1);
    Engine::Ref<GameObject> first = host->GetChild(0);
    EXPECT_EQ(first.Get()->GetName(), "Lamp");
    EXPECT_EQ(first.Get()->transform().localPosition(), Engine::Vector3(1, 2, 3));
    // The copy keeps its template's local position under the host: (10, 0, 0) + (1, 2, 3) = (11,
    // 2, 3).
    EXPECT_EQ(first.Get()->transform().position(), Engine::Vector3(11, 2, 3));
    EXPECT_EQ(inject->injectedInstance(), first.Get());
    test.Frame();
    EXPECT_EQ(host->childCount(), 1);

    inject->injectTemplate = Template("Torch");
    // Asking for the instance brings it up to date at once, so the new copy exists before any
    // frame has run. The old one is checked only after the next frame.
    GameObject* second = inject->injectedInstance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetName(), "Torch");
    test.Frame();
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(host->childCount(), 1);

    inject->injectTemplate = nullptr;
    EXPECT_EQ(inject->injectedInstance(), nullptr);
    test.Frame();
    EXPECT_EQ(host->childCount(), 0);

    inject->injectTemplate = lamp;
    Engine::Ref<GameObject> third = inject->injectedInstance();
    // Destroying the component alone, while the host lives on, must take its copy along.
    Engine::Destroy(inject);
    test.Frame();
    EXPECT_EQ(third.Get(), nullptr);
    EXPECT_EQ(host->childCount(), 0);
}

} // namespace
