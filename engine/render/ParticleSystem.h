#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

#include <cstdint>
#include <random>
#include <vector>

namespace Engine {

// A value drawn anew for every particle, uniformly between min and max (both possible).
struct ParticleRange {
    float min = 0, max = 0;
    ParticleRange(float value = 0) : min(value), max(value) {}
    ParticleRange(float min_, float max_) : min(min_), max(max_) {}
};

// Emits and moves small camera-facing particles (drawn by a ParticleSystemRenderer on the same
// object). While it plays it emits `rateOverTime` particles a second and each burst's count when
// its cycle time passes the burst's time; a cycle lasts `main.duration` seconds and repeats when
// looping. Each particle starts at a point of the emission shape moving outwards at its start
// speed, falls under the physics gravity times `gravityModifier` and lives its start lifetime,
// its size and colour following the over-lifetime settings.
//
// It advances after Update each frame by the game frame time (or the unscaled one with
// `useUnscaledTime`), in equal steps of at most 1/30 s, the same headless or in a window. Random draws
// come from its own generator seeded by `randomSeed`, which with `useAutoRandomSeed` comes from
// the runtime's seed stream when the system is created (the shared random sequence is left as
// it is): a run with one seed repeats its particles exactly.
class ParticleSystem : public Component {
public:
    enum class SimulationSpace {
        Local, // particles move with the system's object
        World, // particles stay where they were emitted
    };
    struct MainModule {
        float duration = 5;
        bool loop = true;
        bool playOnAwake = true;
        ParticleRange startLifetime = 5;
        ParticleRange startSpeed = 5;
        ParticleRange startSize = 1;
        Color startColor = Color::white();
        float gravityModifier = 0;
        int maxParticles = 1000;
        SimulationSpace simulationSpace = SimulationSpace::Local;
        bool useUnscaledTime = false;
    };
    struct Burst {
        float time = 0;
        int count = 30;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;
        std::vector<Burst> bursts;
    };
    // Where particles start and which way they go, in the system's local space.
    struct ShapeModule {
        enum class Shape {
            Cone,       // from a disc of `radius` facing +Z, within `angle` degrees of +Z
            Sphere,     // from inside a ball of `radius`, in every direction
            Hemisphere, // the +Z half of the ball
        };
        Shape shape = Shape::Cone;
        float angle = 25;
        float radius = 1;
    };
    // Multipliers from birth to death, linear in between.
    struct SizeOverLifetimeModule {
        bool enabled = false;
        float start = 1, end = 0;
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Color start = Color::white(), end = Color::clear();
    };
    struct Particle {
        Vector3 position; // in the simulation space
        Vector3 velocity;
        float startLifetime = 0;
        float remainingLifetime = 0;
        float startSize = 0;
        Color startColor;
        // 0 when emitted, 1 at the end of its life.
        float lifeFraction() const { return startLifetime > 0 ? 1 - remainingLifetime / startLifetime : 1; }
    };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    SizeOverLifetimeModule sizeOverLifetime;
    ColorOverLifetimeModule colorOverLifetime;
    uint32_t randomSeed = 0;
    bool useAutoRandomSeed = true;

    // Starts emitting from the beginning of a cycle (a system that is emitting goes on as it is).
    void Play(bool withChildren = true);
    // Stops emitting; the live particles finish their lives, or go at once with ...AndClear.
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    // Removes the live particles.
    void Clear(bool withChildren = true);
    // Advances by `seconds` at once. With `restart` it first goes back to the start: no particles,
    // cycle time 0, its random generator reseeded, and playing.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);
    // Emits `count` particles now (also when not playing: they live out their lives).
    void Emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isEmitting() const;
    // Not playing and no particle alive.
    bool isStopped() const { return state_ == State::Stopped; }
    // Seconds into the current cycle.
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // A particle's size and colour now.
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    // The particle's position in world space.
    Vector3 WorldPosition(const Particle& particle) const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    enum class State { Stopped, Playing, Finishing };
    template <class F> void ForEachSystem(bool withChildren, F&& action);
    void Advance(float seconds);
    void Step(float dt);
    void EmitDuring(float from, float to);
    void EmitOne();
    float Draw(const ParticleRange& range);
    float Uniform();
    void SettleState();

    State state_ = State::Stopped;
    float time_ = 0;
    float rateCarry_ = 0;
    std::vector<Particle> particles_;
    std::mt19937 random_;
};

} // namespace Engine
