#pragma once

#include "engine/object/Component.h"
#include "engine/routines/Routine.h"
#include "engine/transform/Transform.h"

#include <functional>

namespace Common::Utils::BehaviourExtensions {

// Waits `time` seconds of game time, then calls the action once.
Engine::Routine ExecuteAfterTime(std::function<void()> theDelegate, float time);

// Runs ExecuteAfterTime on me: the wait follows the time scale (a paused game does not advance
// it) and belongs to me, so the action never runs when me or its object goes away first.
void Invoke(Engine::Component& me, std::function<void()> theDelegate, float time);

// Removes every direct child of parent, last child first.
void DeleteChildren(Engine::Transform& parent);
void DeleteChildren(Engine::Component& me);
void DeleteChildren(Engine::Component& me, Engine::Transform& parent);

} // namespace Common::Utils::BehaviourExtensions
