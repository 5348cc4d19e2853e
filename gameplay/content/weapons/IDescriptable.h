#pragma once

#include <string>

namespace Weapons {

// Something that describes itself in the weapon description texts of the menus.
class IDescriptable {
public:
    virtual ~IDescriptable() = default;
    virtual std::string GetDescription() const = 0;
};

} // namespace Weapons
