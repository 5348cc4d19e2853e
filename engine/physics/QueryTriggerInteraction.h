#pragma once

namespace Engine {

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal, // as Physics::queriesHitTriggers says
    Ignore,
    Collide
};

} // namespace Engine
