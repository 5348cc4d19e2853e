#pragma once

#include "engine/object/Object.h"

namespace Common::Managers::States {

// Base of the argument objects handed to a state when it is pushed; a state that needs input
// defines a subclass and tests the parameter it receives for it.
class StartParameter : public Engine::Object {};

} // namespace Common::Managers::States
