#pragma once

namespace Engine {

// How Rigidbody::AddForce reads its vector.
enum class ForceMode {
    Force,         // newtons, spread over the coming fixed step (scaled by 1 / mass)
    Acceleration,  // metres per second squared over the coming fixed step, whatever the mass
    Impulse,       // newton-seconds, at once (scaled by 1 / mass)
    VelocityChange // metres per second, at once, whatever the mass
};

} // namespace Engine
