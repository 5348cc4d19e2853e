#pragma once

#include "engine/object/Component.h"

// The inventory side of a weapon, on the weapon item's template.
class WeaponItemDefinition : public Engine::Component {};
