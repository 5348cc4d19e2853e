#pragma once

#include "engine/object/Component.h"

namespace Common::Behaviours {

// Marks an object whose collider tree is copied between objects while a scene is made; nothing
// happens at run time.
class CopyPasteCollidersTree : public Engine::Component {};

} // namespace Common::Behaviours
