#pragma once

#include "engine/object/Component.h"

// Marks the object of the character that carries the weapon.
class SwordHolder : public Engine::Component {};
