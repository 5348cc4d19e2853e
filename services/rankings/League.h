#pragma once

#include <cstdint>
#include <memory>

namespace Engine {
class Sprite;
}

namespace Rankings {

// A league tier and its picture; the rankings service also keeps ranks (0-based) and their medals
// in this form.
struct League {
    int32_t tierNumber = 0;
    std::shared_ptr<Engine::Sprite> leagueSprite;
};

} // namespace Rankings
