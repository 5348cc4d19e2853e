#pragma once

#include "engine/object/Component.h"

namespace Crystals {

// The component on every crystal of an arena.
class Crystal : public Engine::Component {};

} // namespace Crystals
