#pragma once

#include "engine/object/Component.h"

namespace Common::Managers::Validators {

// Marks a scene that must hold the offerwall network's component in a release build; it does
// nothing in the game.
class ValidateTapjoyComponentIsPresent : public Engine::Component {};

} // namespace Common::Managers::Validators
