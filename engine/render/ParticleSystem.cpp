/*
 * Emits, moves and ages particles on the CPU. Each late update, and each Simulate call, goes
 * through Advance, which splits the time into short steps; a step removes the dead, moves the
 * living and then emits new ones. The state goes from Playing, through Finishing when stopped with
 * particles left, to Stopped, and SettleState makes the last move once no particle remains. All
 * random draws come from the system's own generator, so their order decides the outcome for a
 * given seed.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float LongestStep = 1.0f / 30.0f;

} // namespace

template <class F> void ParticleSystem::ForEachSystem(bool withChildren, F&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        action(*system);
    }
}

void ParticleSystem::Awake() {
    if (useAutoRandomSeed) {
        // A generator of its own: particle draws leave the shared sequence as it is.
        randomSeed = static_cast<uint32_t>(Random::NewSeed());
    }
    // Seeded in either case; randomSeed keeps the value used, so that a restart in Simulate can
    // repeat the same sequence.
    random_.seed(randomSeed);
    if (main.playOnAwake) {
        Play(false);
    }
}

void ParticleSystem::LateUpdate() {
    if (state_ != State::Stopped) {
        Advance(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // Playing a system that is still emitting changes nothing. One that is finishing starts a
        // new cycle and keeps its living particles.
        if (!system.isEmitting()) {
            system.state_ = State::Playing;
            system.time_ = 0;
            system.rateCarry_ = 0;
        }
    });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForEachSystem(withChildren, [behavior](ParticleSystem& system) {
        if (behavior == StopBehavior::StopEmittingAndClear) {
            system.particles_.clear();
        }
        // Finishing lets living particles run out. After a clear, or with none alive, SettleState
        // below moves on to Stopped at once.
        if (system.state_ == State::Playing) {
            system.state_ = State::Finishing;
        }
        system.SettleState();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        system.particles_.clear();
        system.SettleState();
    });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForEachSystem(withChildren, [seconds, restart](ParticleSystem& system) {
        if (restart) {
            system.particles_.clear();
            system.time_ = 0;
            system.rateCarry_ = 0;
            system.random_.seed(system.randomSeed);
            system.state_ = State::Playing;
        }
        system.Advance(seconds);
    });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        EmitOne();
    }
    // Particles emitted by hand into a stopped system still live out their lives.
    if (state_ == State::Stopped && !particles_.empty()) {
        state_ = State::Finishing;
    }
}

bool ParticleSystem::isEmitting() const {
    return state_ == State::Playing && (main.loop || time_ < main.duration);
}

void ParticleSystem::Advance(float seconds) {
    if (seconds > 0) {
        // Rounding up keeps each step within the limit: 0.05 seconds becomes 2 steps of 0.025,
        // which add up to the full time.
        int steps = static_cast<int>(std::ceil(seconds / LongestStep));
        float dt = seconds / static_cast<float>(steps);
        for (int i = 0; i < steps; ++i) {
            Step(dt);
        }
    }
    SettleState();
}

void ParticleSystem::Step(float dt) {
    Vector3 gravity = main.gravityModifier != 0 ? Physics::gravity() * main.gravityModifier : Vector3::zero();
    if (main.simulationSpace == SimulationSpace::Local && main.gravityModifier != 0) {
        // Local particles store positions and velocities in the object's space, so gravity has to
        // be turned into that space for them to fall along its world direction.
        gravity = transform().InverseTransformDirection(gravity);
    }
    // The dead go before emission, which frees their places under maxParticles. Particles born
    // later in this step are not aged or moved until the next one.
    std::erase_if(particles_, [dt](Particle& p) {
        p.remainingLifetime -= dt;
        return p.remainingLifetime <= 0;
    });
    for (Particle& p : particles_) {
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    if (!isEmitting()) {
        return;
    }
    // A looping system with a duration of zero would never get through the loop below, since each
    // pass subtracts the duration.
    float duration = std::max(main.duration, 1e-3f);
    float from = time_, to = time_ + dt;
    // Splits the step at the end of each cycle. With a duration of 1, a looping system at 0.99 and
    // a step of 0.025, it emits for 0.99 to 1, then for 0 to 0.015, and the time becomes 0.015. A
    // step longer than the duration passes through several cycles.
    while (true) {
        float end = std::min(to, duration);
        EmitDuring(from, end);
        if (to < duration) {
            time_ = to;
            return;
        }
        if (!main.loop) {
            time_ = duration;
            return;
        }
        to -= duration;
        from = 0;
    }
}

void ParticleSystem::EmitDuring(float from, float to) {
    if (!emission.enabled) {
        return;
    }
    rateCarry_ += std::max(0.0f, emission.rateOverTime) * (to - from);
    // Whole particles are emitted and the fraction waits for the next call: a rate of 50 over
    // 0.025 seconds gives 1.25, so one now and 0.25 carried over. Without the carry, low rates
    // would never emit.
    int count = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(count);
    for (const Burst& burst : emission.bursts) {
        // The start is included and the end is not, so a burst on the border between two steps
        // fires once, in the later one.
        if (burst.time >= from && burst.time < to) {
            count += std::max(0, burst.count);
        }
    }
    Emit(count);
}

float ParticleSystem::Uniform() {
    // Of a 32-bit draw the upper 24 bits are kept, as many as a float holds exactly; the divisor
    // makes both 0 and 1 reachable.
    return static_cast<float>(random_() >> 8) / static_cast<float>((1u << 24) - 1);
}

float ParticleSystem::Draw(const ParticleRange& range) {
    return range.min + (range.max - range.min) * Uniform();
}

void ParticleSystem::EmitOne() {
    // A full system drops the particle before any random number is drawn.
    if (static_cast<int>(particles_.size()) >= main.maxParticles) {
        return;
    }
    Vector3 start, direction;
    float around = 2 * Mathf::PI * Uniform();
    switch (shape.shape) {
    case ShapeModule::Shape::Cone: {
        // The square root spreads starts evenly over the disc; a plain uniform radius would crowd
        // them at the centre.
        float reach = shape.radius * std::sqrt(Uniform());
        start = {std::cos(around) * reach, std::sin(around) * reach, 0};
        float cosLimit = std::cos(std::clamp(shape.angle, 0.0f, 90.0f) * Mathf::Deg2Rad);
        // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone's cap:
        // for 60 degrees, z lies between 0.5 and 1.
        float z = cosLimit + (1 - cosLimit) * Uniform();
        float side = std::sqrt(std::max(0.0f, 1 - z * z));
        direction = {std::cos(around) * side, std::sin(around) * side, z};
        break;
    }
    case ShapeModule::Shape::Sphere:
    case ShapeModule::Shape::Hemisphere: {
        float z = 2 * Uniform() - 1;
        if (shape.shape == ShapeModule::Shape::Hemisphere) {
            z = std::abs(z);
        }
        float side = std::sqrt(std::max(0.0f, 1 - z * z));
        direction = {std::cos(around) * side, std::sin(around) * side, z};
        // The cube root fills the volume evenly, since the volume inside a radius grows with its
        // cube.
        start = direction * (shape.radius * std::cbrt(Uniform()));
        break;
    }
    }
    Particle p;
    float speed = Draw(main.startSpeed);
    if (main.simulationSpace == SimulationSpace::World) {
        p.position = transform().TransformPoint(start);
        p.velocity = transform().TransformDirection(direction) * speed;
    } else {
        p.position = start;
        p.velocity = direction * speed;
    }
    p.startLifetime = p.remainingLifetime = std::max(1e-3f, Draw(main.startLifetime));
    p.startSize = Draw(main.startSize);
    p.startColor = main.startColor;
    particles_.push_back(p);
}

void ParticleSystem::SettleState() {
    // A system that does not loop stays Playing past its duration while particles live, and stops
    // when the last one is gone.
    bool cycleOver = state_ == State::Playing && !isEmitting();
    if ((state_ == State::Finishing || cycleOver) && particles_.empty()) {
        state_ = State::Stopped;
    }
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    if (!sizeOverLifetime.enabled) {
        return particle.startSize;
    }
    float t = particle.lifeFraction();
    return particle.startSize * (sizeOverLifetime.start + (sizeOverLifetime.end - sizeOverLifetime.start) * t);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    if (!colorOverLifetime.enabled) {
        return particle.startColor;
    }
    Color over = Color::Lerp(colorOverLifetime.start, colorOverLifetime.end, particle.lifeFraction());
    const Color& c = particle.startColor;
    // The colours multiply channel by channel, so a start alpha of 0.5 faded to 0.5 gives 0.25.
    return {c.r * over.r, c.g * over.g, c.b * over.b, c.a * over.a};
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return main.simulationSpace == SimulationSpace::World ? particle.position
                                                          : transform().TransformPoint(particle.position);
}

} // namespace Engine
