#pragma once

#include "engine/object/Component.h"

namespace Common::Managers::Validators {

// Marks a scene whose release build must carry the package id of its manifest; it does nothing
// in the game.
class ValidateAndroidManifestPackageID : public Engine::Component {};

} // namespace Common::Managers::Validators
