#pragma once

#include "engine/object/Component.h"

namespace Common::GameUI {

// A marker that view templates carry; it has no behaviour.
class IconSwaper : public Engine::Component {};

} // namespace Common::GameUI
