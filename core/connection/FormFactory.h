#pragma once

#include "engine/net/WWWForm.h"

#include <string>

// The common form that every form-posting request to the game server carries: "playerId",
// "platform", "gamename" and "package_id", in this order. Callers add their own fields after them.
class FormFactory {
public:
    static Engine::WWWForm CreateBasicWWWForm();
    // Appends the four common fields to `form`, values as they are (an empty one is sent empty).
    static void SignForm(Engine::WWWForm& form);
    static std::string GetPlatform();
};
