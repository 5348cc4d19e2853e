#pragma once

#include <string>

namespace Common::Managers {

// What a campaign download asks of its controller: the addresses of the two container pictures
// (empty until the game server has answered them) and whether it holds a container picture yet.
class ICrosspromoContainers {
public:
    virtual ~ICrosspromoContainers() = default;
    virtual const std::string& ContainerUrl() const = 0;
    virtual const std::string& BackgroundUrl() const = 0;
    virtual bool HasContainerSprite() const = 0;
};

} // namespace Common::Managers
