#pragma once

#include "engine/object/Component.h"

// The component on every dropped gem.
class Gem : public Engine::Component {};
