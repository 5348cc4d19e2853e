#pragma once

#include "engine/object/Component.h"

#include <string>

namespace Common::Managers::Validators {

// Marks a scene whose notification icons must have been scaled for every drawable folder
// before a release build; it does nothing in the game.
class ValidateNotificationIconsPrepared : public Engine::Component {
public:
    // The folder of the shared code, where the notification icons are looked for.
    std::string commonCodePath = "/Assets/Code/Common/";
};

} // namespace Common::Managers::Validators
