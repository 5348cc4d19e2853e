#pragma once

#include "economy/chests/ChestModels.h"
#include "utilities/json/Json.h"

#include <memory>
#include <string>
#include <vector>

namespace Chests {

class Chest;

// The chests of the game, read from the content file "Content/Chests": each with its name (which
// names it in the settings), its picture, the colours of its model (body and bands) and how long
// its opening lasts on the claim screen, from which its slot view and its 3-D model are made. The
// entry marked "free" is the chest that fills the free-chest slots. An entry that does not fit is refused with an error naming it.
class ChestCatalogue {
public:
    static constexpr const char* Path = "Content/Chests";

    struct Entry {
        std::shared_ptr<Chests::Chest> chest;
        ChestLook look;
    };

    std::vector<Entry> chests;
    // The first entry marked free; none when none is.
    std::shared_ptr<Chests::Chest> freeChest;

    static ChestCatalogue Load();
    static ChestCatalogue Read(const Common::Utils::Json& file);
};

} // namespace Chests
