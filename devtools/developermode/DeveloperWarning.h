#pragma once

#include "core/managers/SceneSingleton.h"

#include <optional>
#include <string>

namespace Common::Behaviours {

// A red strip across the bottom tenth of the screen over builds that are not the production
// game: a second managers container, a development build (or developer mode on), or a game
// server whose address names "devs".
class DeveloperWarning : public SceneSingleton<DeveloperWarning> {
public:
    void DuplicatedManagersContainer() { duplicatedManagersContainer = true; }
    // Why the strip shows, the first reason that applies; none when it does not.
    std::optional<std::string> Reason() const;

protected:
    void OnGUI() override;

private:
    bool duplicatedManagersContainer = false;
};

} // namespace Common::Behaviours
