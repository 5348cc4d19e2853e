/*
 * Builds a small physical world in which a test can drive the player's movement frame by frame.
 * Constructing Arena loads the managers, installs a sound backend that keeps a text log, listens
 * for state changes and fills the shared values; Spawn then assembles the player and hands those
 * same value objects to the movement and its states. A test writes an input such as the stick or
 * the jump flags, steps frames and reads the state, the position, the switches or the sound lines.
 * Spawn has to come before stepping towards a state or reading the state or the feet, since those
 * use pointers it sets.
 */
#pragma once

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/values/EventPropagator.h"
#include "core/events/values/ReferenceValue.h"
#include "core/events/values/Vector2Value.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/transform/Transform.h"
#include "gameplay/audio/AudioManager.h"
#include "gameplay/content/JumpValues.h"
#include "gameplay/movement/InAirState.h"
#include "gameplay/movement/Movement.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/gameplay/audio/AudioTesting.h"
#include "tests/support/TestRuntime.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MovementTesting {

using Engine::Vector3;

// Writes "once <name>", "loop <name>" and "stop <name>" for every voice the sound service starts
// or silences.
class SoundLog : public Engine::AudioBackend {
public:
    std::vector<std::string> lines;

    // The voice number is the count of names after adding this one, so numbers begin at 1 and 0 is
    // not given out. A clip started twice gets two numbers.
    uint64_t Start(const std::shared_ptr<Engine::AudioClip>& clip, const Engine::VoiceStart& start) override {
        names_.push_back(clip->GetName());
        lines.push_back((start.loop ? "loop " : "once ") + clip->GetName());
        return names_.size();
    }
    // Gain, pan, pause and finish leave no line, so the log holds just starts and stops and can be
    // compared as a whole.
    void SetGainAndPan(uint64_t, float, float) override {}
    void SetPaused(uint64_t, bool) override {}
    // Voice 1 is entry 0. A number that was not handed out makes at() throw, and this includes 0,
    // which wraps to a huge index.
    void Stop(uint64_t voice) override { lines.push_back("stop " + names_.at(voice - 1)); }
    void Finish(uint64_t) override {}

private:
    // Entries stay after a stop, since removing one would shift the names of later voices.
    std::vector<std::string> names_;
};

// A flat arena on the "Environment" layer (floor top at y = 0, a wall whose face is at z = 5.5)
// with the player standing at the origin (capsule of height 2, feet at y = 0, a ground sphere of
// radius 0.2 centred 0.1 above the feet), every shared value wired as the scene data would, the
// sound service with the movement's clips and a log of the state switches. One frame of
// 0.02 s is one fixed step.
struct Arena {
    static constexpr double Step = 0.02;
    static constexpr int EnvironmentLayer = 8;

    // Declared ahead of the other data members, so the runtime is up before they are built and is
    // torn down after them.
    Testing::TestRuntime test;
    // Not owned: the audio system holds the backend, and this pointer is valid only as long as it
    // does.
    SoundLog* sounds = nullptr;

    // One object shared by the movement, its states and the jump values, so a write by one of them
    // is seen by the others.
    std::shared_ptr<FloatValue> gravity = Float(0);
    std::shared_ptr<FloatValue> defaultGravity = Float(20);
    std::shared_ptr<FloatValue> jumpingGravity = Float(20);
    std::shared_ptr<FloatValue> fallingGravity = Float(30);
    std::shared_ptr<FloatValue> glidingGravity = Float(2);
    std::shared_ptr<FloatValue> speed = Float(5);
    std::shared_ptr<FloatValue> maxAngleChange = Float(30);
    std::shared_ptr<FloatValue> inAirSpeedMultiplier = Float(0.2f);
    std::shared_ptr<FloatValue> inAirDrag = Float(0.1f);
    std::shared_ptr<Vector2Value> stick = std::make_shared<Vector2Value>();
    std::shared_ptr<Vector3Value> velocity = std::make_shared<Vector3Value>();
    std::shared_ptr<EventPropagator> attack = std::make_shared<EventPropagator>("AttackPressed");
    std::shared_ptr<JumpValues> jump = std::make_shared<JumpValues>("JumpValues");
    std::shared_ptr<ReferenceValue> animatorReference = std::make_shared<ReferenceValue>("PlayerAnimator");

    Engine::GameObject* floor = nullptr;
    Engine::GameObject* wall = nullptr;
    Engine::Rigidbody* body = nullptr;
    Engine::Animator* animator = nullptr;
    Movement* movement = nullptr;
    // "<old state> -> <new state>" for every switch, short type names.
    std::vector<std::string> switches;

    // `moreManagers` adds the services a test needs besides the sound service.
    explicit Arena(const std::function<void(Engine::GameObject* container)>& moreManagers = {}) {
        // The layer needs its name before Spawn asks for the mask of "Environment".
        Engine::LayerMask::SetLayerName(EnvironmentLayer, "Environment");
        CoreTesting::LoadManagers([&](Engine::GameObject* container) {
            auto* audio = CoreTesting::AddManager<AudioManager>(container);
            AddGroup(audio, false, {"land", "jump"});
            AddGroup(audio, true, {"walk", "glide"});
            // Calling an empty std::function would throw, and the default argument is empty.
            if (moreManagers) {
                moreManagers(container);
            }
        });
        sounds = new SoundLog();
        Engine::AudioSystem::Current().SetBackend(std::unique_ptr<Engine::AudioBackend>(sounds));
        // Registered before a player exists, so the starting switch is recorded too. The callback
        // keeps `this`, so the arena must stay at its address while events can still arrive.
        UEM::UniversalEventsMagistral::Instance().RegisterForEvent<Events::MovementStateChangedEvent>(
            UEM::EventCallback::FromLambda([this](const UEM::EventContext& context) {
                auto change = context.Translate<Events::MovementStateChangedEvent>();
                switches.push_back(change->OldState->GetType().Name() + " -> " +
                                   change->NewState->GetType().Name());
            }),
            UEM::UniversalEventsMagistral::EventLifeTime::All,
            UEM::UniversalEventsMagistral::ListenerLifeTime::Game);

        jump->JumpPower = Float(10);
        jump->JumpHeight = Float(2);
        jump->Gravity = gravity;
        jump->DefaultGravity = defaultGravity;
        jump->JumpingGravity = jumpingGravity;
        jump->FallingGravity = fallingGravity;
        jump->GlidingGravity = glidingGravity;
        jump->JumpStartedHeight = Float(0);
        jump->JumpPressed = std::make_shared<BoolValue>();
        jump->JumpPressedHandled = std::make_shared<BoolValue>();
        // The player spawns standing.
        jump->IsGrounded = std::make_shared<BoolValue>(true);
        jump->IsFalling = std::make_shared<BoolValue>();

        // Positions are box centres. The floor's top is -0.5 + 1/2 = 0 and the wall's near face is
        // 6 - 1/2 = 5.5.
        floor = Box("Floor", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
        wall = Box("Wall", Vector3(0, 2, 6), Vector3(20, 4, 1));
    }

    // Builds the player inactive, lets `configure` adjust the scene data, then activates it.
    template <class Configure> void Spawn(Vector3 feet, Configure configure) {
        Engine::GameObject* player = Engine::GameObject::Create("Player");
        // While the object is inactive its components do not start, so the movement first runs
        // with its values and states wired rather than with null pointers.
        player->SetActive(false);
        // The body's position is the capsule's centre, one unit above the feet; Feet() takes the
        // same unit off again.
        player->transform().SetPosition(feet + Vector3(0, 1, 0));
        body = player->AddComponent<Engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
        player->AddComponent<Engine::CapsuleCollider>();
        Engine::GameObject* feetObject = Engine::GameObject::Create("GroundCheck", player);
        // Measured from the capsule's centre: 1 - 0.9 puts the probe 0.1 above the feet. With its
        // radius of 0.2 it reaches 0.1 below them and so overlaps the floor while the player
        // stands.
        feetObject->transform().SetLocalPosition(Vector3(0, -0.9f, 0));
        auto* probe = feetObject->AddComponent<Engine::SphereCollider>();
        probe->radius = 0.2f;
        // A trigger overlaps the floor without being pushed out of it, which a solid sphere would
        // be.
        probe->SetIsTrigger(true);
        animator = player->AddComponent<Engine::Animator>();
        auto controller = std::make_shared<Engine::AnimatorController>("Player");
        controller->AddParameter("Walking", Engine::AnimatorControllerParameterType::Bool);
        animator->SetController(controller);
        animatorReference->SetValue(animator);

        movement = player->AddComponent<Movement>();
        movement->Gravity = gravity;
        movement->Velocity = velocity;
        // The same flag objects as in the jump values, so the movement and its states cannot
        // disagree about them.
        movement->IsFalling = jump->IsFalling;
        movement->IsGrounded = jump->IsGrounded;
        movement->GroundedCollider = probe;
        movement->EnvironmentLayers.value = Engine::LayerMask::GetMask("Environment");
        auto& ground = movement->GroundState;
        ground.UseDirectionCheck = true;
        ground.Gravity = gravity;
        ground.DefaultValue = defaultGravity;
        ground.HorizontalInput = stick;
        ground.MaxAngleChange = maxAngleChange;
        ground.Velocity = velocity;
        ground.SpeedHorizontal = speed;
        ground.JumpValues = jump;
        ground.Animators = {animatorReference};
        WireAir(movement->JumpingState);
        movement->JumpingState.JumpingGravity = jumpingGravity;
        movement->JumpingState.AttackPressedEvent = attack;
        WireAir(movement->FallingState);
        movement->FallingState.FallingGravity = fallingGravity;
        movement->FallingState.AttackPressedEvent = attack;
        WireAir(movement->GlidingState);
        movement->GlidingState.GlidingGravity = glidingGravity;
        // Runs after the wiring, so a test can replace any value set above, and before activation,
        // so the replacement already counts at the start.
        configure(*movement);
        player->SetActive(true);
    }
    void Spawn(Vector3 feet = {}) {
        Spawn(feet, [](Movement&) {});
    }

    void Steps(int count) { test.Frames(count, Step); }
    void Step1() { Steps(1); }

    // The jump control as the jump input writes it.
    void PressJump() {
        // A new press needs both flags: pressed set and handled cleared. Without the second line a
        // press that follows a handled one would still be marked as handled.
        jump->JumpPressed->SetValue(true);
        jump->JumpPressedHandled->SetValue(false);
    }
    // The handled flag keeps its value here; the next PressJump clears it.
    void ReleaseJump() { jump->JumpPressed->SetValue(false); }

    std::string Current() const { return movement->CurrentState()->GetType().Name(); }
    Vector3 Feet() const { return body->transform().position() - Vector3(0, 1, 0); }
    // Frames until the current state is `name` (at most `limit`); false when it never is.
    bool StepUntil(const std::string& name, int limit = 500) {
        // Looks before stepping, so a state that is already current costs no frame. The check
        // after the loop covers a state reached by the last step, and with a limit of 0 it is the
        // sole check.
        for (int i = 0; i < limit; ++i) {
            if (Current() == name) {
                return true;
            }
            Step1();
        }
        return Current() == name;
    }

    static std::shared_ptr<FloatValue> Float(float value) { return std::make_shared<FloatValue>(value); }

private:
    // Fills in what the jumping, falling and gliding states have in common. Their own gravity
    // values, and the attack event of the jumping and falling states, are set by Spawn after this
    // call.
    void WireAir(MovementStates::InAirState& state) {
        state.Gravity = gravity;
        state.HorizontalInput = stick;
        state.MaxAngleChange = maxAngleChange;
        state.Velocity = velocity;
        state.SpeedHorizontal = speed;
        state.InAirSpeedMultiplier = inAirSpeedMultiplier;
        state.InAirDrag = inAirDrag;
        state.JumpValues = jump;
    }
    static Engine::GameObject* Box(const std::string& name, Vector3 position, Vector3 size) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        // The movement's ground mask holds just this layer, so a box left on another layer would
        // not count as ground.
        object->layer = EnvironmentLayer;
        object->transform().SetPosition(position);
        object->AddComponent<Engine::BoxCollider>()->size = size;
        return object;
    }
    static void AddGroup(AudioManager* audio, bool loops, const std::vector<std::string>& names) {
        auto* source = Engine::GameObject::CreateWith<Engine::AudioSource>("group", audio->gameObject())
                           ->GetComponent<Engine::AudioSource>();
        // Keeps the source silent until a sound is asked for; otherwise it could add lines to the
        // log on its own.
        source->playOnAwake = false;
        source->loop = loops;
        AudioManager::AudioGroup group;
        group.audioSource = source;
        for (const auto& name : names) {
            // Looping clips last 5 s and single ones 0.3 s.
            group.audioClips.push_back({name, AudioTesting::Clip(loops ? 5 : 0.3f, name)});
        }
        audio->audioGroups.push_back(std::move(group));
    }
};

} // namespace MovementTesting
