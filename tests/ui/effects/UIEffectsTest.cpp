#include "core/states/CanvasManager.h"
#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/TestRuntime.h"
#include "ui/effects/DynamicColor.h"
#include "ui/effects/DynamicShadowColor.h"
#include "ui/effects/Rotator.h"
#include "ui/effects/ScaleToParentRectTransform.h"
#include "ui/effects/UIPulsingEffect.h"
#include "ui/effects/UISlideInEffect.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <vector>

// The interface's motion and colour effects, on a canvas scaled from a 1280 x 720 reference that
// the canvas service holds as the main canvas. Every effect but the colours is stepped with the
// game paused: they run in real time.
namespace {

using Engine::Vector2;
using Engine::Vector3;

class UIEffectsTest : public ::testing::Test {
protected:
    UIEffectsTest() {
        canvas = Engine::CreateUIObject("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::CanvasScaler>()->SetReferenceResolution({1280, 720});
        CoreTesting::LoadManagers([&](Engine::GameObject* root) {
            CoreTesting::AddManager<Common::Managers::CanvasManager>(root)->mainCanvas =
                canvas->GetComponent<Engine::Canvas>();
        });
    }
    ~UIEffectsTest() override { Engine::Time::SetTimeScale(1); }

    // An element of that size under the canvas holding the effect (added by setUp, or else here);
    // its components wake once it is built.
    template <class T> T* Element(const Vector2& size, const std::function<void(Engine::GameObject*)>& setUp = {}) {
        test.runtime().BeginDeferredAwake();
        Engine::GameObject* object = Engine::CreateUIObject("Element", canvas);
        Engine::GetRectTransform(object)->SetSizeDelta(size);
        if (setUp) {
            setUp(object);
        }
        T* effect = object->GetComponent<T>();
        if (!effect) {
            effect = object->AddComponent<T>();
        }
        test.runtime().EndDeferredAwake();
        return effect;
    }

    Testing::TestRuntime test;
    Engine::GameObject* canvas = nullptr;
};

TEST_F(UIEffectsTest, TheSpinTurnsAboutItsOwnAxisInRealTime) {
    auto* spin = Element<Rotator>({10, 10});
    spin->rotataionSpeed = 90;
    spin->rotationAxis = Vector3::forward();
    // Tilted first: the axis is the object's own forward, not the world's.
    spin->transform().SetLocalRotation(Engine::Quaternion::Euler(0, 90, 0));
    Engine::Time::SetTimeScale(0);
    test.Frames(10, 0.1);
    const Engine::Quaternion expected =
        Engine::Quaternion::Euler(0, 90, 0) * Engine::Quaternion::AngleAxis(90, Vector3::forward());
    EXPECT_NEAR(Engine::Quaternion::Angle(spin->transform().localRotation(), expected), 0, 0.05f);
}

TEST_F(UIEffectsTest, AColourTargetTintsItsImageOrItsTextShadow) {
    auto* image = Element<UI::DynamicColor>({10, 10}, [](Engine::GameObject* object) {
        object->AddComponent<Engine::Image>()->color = Engine::Color(0.3f, 0.3f, 0.3f, 1);
    });
    image->Tint = Engine::Color(1, 0.5f, 1, 0.5f);
    image->SetColor(Engine::Color(0.4f, 0.8f, 1, 1));
    const Engine::Color tinted = image->GetComponent<Engine::Image>()->color;
    EXPECT_FLOAT_EQ(tinted.r, 0.4f);
    EXPECT_FLOAT_EQ(tinted.g, 0.4f);
    EXPECT_FLOAT_EQ(tinted.b, 1);
    EXPECT_FLOAT_EQ(tinted.a, 0.5f);

    auto* shadow = Element<UI::DynamicShadowColor>({10, 10}, [](Engine::GameObject* object) {
        object->AddComponent<Engine::Image>()->color = Engine::Color(0.3f, 0.3f, 0.3f, 1);
        object->AddComponent<Engine::Shadow>();
    });
    shadow->Tint = Engine::Color(0.5f, 0.5f, 0.5f, 1);
    shadow->SetColor(Engine::Color(1, 0.2f, 0, 1));
    const Engine::Color shade = shadow->GetComponent<Engine::Shadow>()->effectColor;
    EXPECT_FLOAT_EQ(shade.r, 0.5f);
    EXPECT_FLOAT_EQ(shade.g, 0.1f);
    EXPECT_FLOAT_EQ(shade.b, 0);
    EXPECT_FLOAT_EQ(shadow->GetComponent<Engine::Image>()->color.r, 0.3f) << "the image keeps its colour";
}

// The scale of the pulse after each of `frames` frames of 0.1 s.
std::vector<float> Scales(Testing::TestRuntime& test, const UIPulsingEffect& pulse, int frames) {
    std::vector<float> scales;
    for (int i = 0; i < frames; ++i) {
        test.Frame(0.1);
        scales.push_back(pulse.transform().localScale().x);
    }
    return scales;
}

float Max(const std::vector<float>& values, size_t from, size_t to) {
    return *std::max_element(values.begin() + static_cast<long>(from), values.begin() + static_cast<long>(to));
}
float Min(const std::vector<float>& values, size_t from, size_t to) {
    return *std::min_element(values.begin() + static_cast<long>(from), values.begin() + static_cast<long>(to));
}

// 1 s of wait, 1 s of swelling to 1.2 times the start scale, 1 s of pause, 1 s of shrinking to 0.8
// times, 0.3 s back to the start scale, 1 s of pause, then the same again.
TEST_F(UIEffectsTest, ThePulseSwellsShrinksAndReturnsForEverWhilePaused) {
    auto* pulse = Element<UIPulsingEffect>({10, 10}, [](Engine::GameObject* object) {
        object->transform().SetLocalScale({2, 2, 2});
    });
    Engine::Time::SetTimeScale(0);
    const std::vector<float> scales = Scales(test, *pulse, 110);
    // A phase ends with the last frame at which its time is at most 1, a step short of the scale
    // it heads for; the next phase starts from that scale.
    EXPECT_EQ(Max(scales, 0, 9), 2) << "waits its start time";
    EXPECT_NEAR(scales[13], 2.2f, 0.01f) << "swelling";
    EXPECT_NEAR(Min(scales, 19, 27), 2.4f, 0.02f) << "rests swelled";
    EXPECT_NEAR(Max(scales, 19, 27), 2.4f, 0.02f);
    EXPECT_NEAR(Min(scales, 28, 40), 1.6f, 0.02f) << "then shrinks";
    EXPECT_EQ(Min(scales, 41, 50), 2) << "and rests at its start scale";
    EXPECT_EQ(Max(scales, 41, 50), 2);
    EXPECT_NEAR(Max(scales, 51, 70), 2.4f, 0.02f) << "then swells again";
    EXPECT_NEAR(Min(scales, 70, 82), 1.6f, 0.02f);

    pulse->SetEnabled(false);
    EXPECT_FLOAT_EQ(pulse->transform().localScale().x, 2) << "disabling restores the start scale at once";
    EXPECT_EQ(Max(Scales(test, *pulse, 30), 0, 30), 2);
}

TEST_F(UIEffectsTest, WithoutTheReturnToRestThePulseSwellsFromItsCompressedScale) {
    auto* pulse = Element<UIPulsingEffect>({10, 10}, [](Engine::GameObject* object) {
        auto* effect = object->AddComponent<UIPulsingEffect>();
        effect->_DefaultPauseSize = false;
        effect->_StartTime = 0;
        effect->_BetweenPause = 0;
        effect->_PauseTime = 0;
        effect->_BulkCurve = Common::Behaviours::AnimationCurve::Linear(0, 0, 1, 1);
    });
    const std::vector<float> scales = Scales(test, *pulse, 40);
    const auto lowest = std::min_element(scales.begin() + 10, scales.end());
    ASSERT_NEAR(*lowest, 0.8f, 0.02f);
    // Halfway through the next swell the linear curve stands halfway from 0.8 to 1.2: it did not
    // start from the rest scale of 1.
    const size_t after = static_cast<size_t>(lowest - scales.begin());
    EXPECT_NEAR(scales.at(after + 6), 1.0f, 0.05f);
    EXPECT_NEAR(Max(scales, after, scales.size()), 1.2f, 0.02f);
}

TEST_F(UIEffectsTest, TheSlideStartsBeyondTheReferenceEdgeAndLandsExactlyOnItsPlace) {
    struct Case {
        UISlideInEffect::FromDirection from;
        Vector2 start;
    };
    // A 200 x 100 element resting at (30, 40) with its pivot in the middle, on 1280 x 720.
    const Case cases[] = {
        {UISlideInEffect::FromDirection::Left, {-(0.5f * 1280 + 200), 40}},
        {UISlideInEffect::FromDirection::Right, {0.5f * 1280 + 200, 40}},
        {UISlideInEffect::FromDirection::Top, {30, 0.5f * 720 + 100}},
        {UISlideInEffect::FromDirection::Bottom, {30, -(0.5f * 720 + 100)}},
    };
    Engine::Time::SetTimeScale(0);
    for (const Case& c : cases) {
        auto* slide = Element<UISlideInEffect>({200, 100}, [&](Engine::GameObject* object) {
            Engine::GetRectTransform(object)->SetAnchoredPosition({30, 40});
            auto* effect = object->AddComponent<UISlideInEffect>();
            effect->_From = c.from;
            effect->_MoveCurve = Common::Behaviours::AnimationCurve::Linear(0, 0, 1, 1);
        });
        auto* rect = Engine::GetRectTransform(slide->gameObject());
        EXPECT_EQ(rect->anchoredPosition(), c.start) << static_cast<int>(c.from);
        test.Frames(6, 0.1);
        const Vector2 halfway = Vector2::Lerp(c.start, {30, 40}, 0.5f);
        EXPECT_LT(Vector2::Distance(rect->anchoredPosition(), halfway), 0.11f * Vector2::Distance(c.start, {30, 40}))
            << static_cast<int>(c.from);
        test.Frames(6, 0.1);
        EXPECT_EQ(rect->anchoredPosition(), Vector2(30, 40)) << "exactly, once the curve has ended";
        Engine::Destroy(slide->gameObject());
    }
}

TEST_F(UIEffectsTest, ARandomSlidePicksItsSideAnewAtEveryStart) {
    auto* slide = Element<UISlideInEffect>({200, 100}, [](Engine::GameObject* object) {
        object->AddComponent<UISlideInEffect>()->_RandomDirection = true;
    });
    std::set<int> sides;
    for (int i = 0; i < 20; ++i) {
        slide->DoEffect();
        sides.insert(static_cast<int>(slide->_From));
    }
    EXPECT_EQ(sides.size(), 4u);
}

TEST_F(UIEffectsTest, AModelIsScaledToFillItsFrameAndOneWithoutSizeIsLeftAsItIs) {
    auto* cameraObject = Engine::GameObject::Create("Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<Engine::Camera>()->orthographic = true;
    cameraObject->transform().SetPosition({0, 0, -10});
    // A world canvas of 1-unit pixels holding a 4 x 2 frame, in front of the camera.
    Engine::GameObject* world = Engine::CreateUIObject("World");
    world->AddComponent<Engine::Canvas>()->renderMode = Engine::Canvas::RenderMode::WorldSpace;
    Engine::GameObject* frame = Engine::CreateUIObject("Frame", world);
    Engine::GetRectTransform(frame)->SetSizeDelta({4, 2});

    test.runtime().BeginDeferredAwake();
    Engine::GameObject* model = Engine::GameObject::Create("Model", frame);
    auto* cube = Engine::GameObject::Create("Cube", model);
    cube->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Primitives::Box());
    cube->AddComponent<Engine::MeshRenderer>();
    auto* animator = model->AddComponent<Engine::Animator>();
    auto* fit = model->AddComponent<ScaleToParentRectTransform>();
    fit->animator = animator;
    Engine::GameObject* empty = Engine::GameObject::Create("Empty", frame);
    auto* emptyAnimator = empty->AddComponent<Engine::Animator>();
    auto* noSize = empty->AddComponent<ScaleToParentRectTransform>();
    noSize->animator = emptyAnimator;
    test.runtime().EndDeferredAwake();

    test.Frame();
    EXPECT_FALSE(animator->IsEnabled()) << "paused while resizing";
    test.Frames(3);
    ASSERT_TRUE(fit->Settled());
    EXPECT_TRUE(animator->IsEnabled());
    // The unit cube fills 0.75 of the frame's tighter axis: its height of 2.
    EXPECT_NEAR(model->transform().localScale().y, 1.5f, 1e-3f);
    EXPECT_NEAR(model->transform().localScale().x, 1.5f, 1e-3f);

    test.Frames(10);
    EXPECT_FALSE(noSize->Settled()) << "tried again every frame";
    EXPECT_EQ(empty->transform().localScale(), Vector3::one());
    EXPECT_FALSE(emptyAnimator->IsEnabled());
}

} // namespace
