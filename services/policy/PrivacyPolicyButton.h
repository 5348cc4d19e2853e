#pragma once

#include "engine/object/Component.h"
#include "engine/routines/Routine.h"

#include <string>

namespace Common::Managers {

// A button that opens the privacy-policy page. When it starts it asks the game server for the
// page's address and keeps the answer ("privacy.policy.url"); a press opens the kept address, or
// defaultUrl until the server has given one, with the game's name, title and platform after it.
class PrivacyPolicyButton : public Engine::Component {
public:
    static constexpr const char* UrlKey = "privacy.policy.url";

    std::string defaultUrl;

    // The address a press opens.
    std::string Address() const;
    void Open() const;

protected:
    void Start() override;

private:
    Engine::Routine Download();
};

} // namespace Common::Managers
