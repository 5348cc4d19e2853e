#pragma once

#include "utilities/json/Json.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Asset;
}

namespace Offers {

class Offerpack;

// The offers, read from "Content/Offers" in display order: each with its name, translationKey,
// activeTime, rewards (reward kinds' registry names and amounts), adReason (0 to 3), icon picture,
// renewable, renewableAfterBought and renewableTime (times in minutes). An offer that cannot be
// read is refused with an error naming it; so is one naming a reward kind the game does not know.
class OfferpackCatalogue {
public:
    static constexpr const char* Path = "Content/Offers";

    using FindAsset = std::function<std::shared_ptr<Engine::Asset>(const std::string& name)>;

    static std::vector<std::shared_ptr<Offerpack>> Load(const FindAsset& find);
    static std::vector<std::shared_ptr<Offerpack>> Read(const Common::Utils::Json& file,
                                                        const FindAsset& find);
};

} // namespace Offers
