#pragma once

#include "engine/object/Component.h"

#include <memory>

namespace Crystals {
class CrystalType;
class GemType;
} // namespace Crystals

// A dropped gem: the crystal type it came from, its rolled gem type and its score, set by the
// crystal-death system when the gem drops. It sits on every dropped gem's object; a gem made with
// `new` or make_shared and never attached is a bare one, holding the values alone (the bot's
// simulated gems, and the copy a gem-collected event keeps).
class Gem : public Engine::Component {
public:
    Gem() = default;

    // Collected already: a second contact in the same frame collects nothing.
    bool Scored = false;
    std::shared_ptr<Crystals::CrystalType> CrystalType;
    std::shared_ptr<Crystals::GemType> GemType;
    float ScoreValue = 0;

    // A bare gem with the same four values, which outlives this one's object.
    std::shared_ptr<Gem> Copy() const {
        auto copy = std::make_shared<Gem>();
        copy->Scored = Scored;
        copy->CrystalType = CrystalType;
        copy->GemType = GemType;
        copy->ScoreValue = ScoreValue;
        return copy;
    }
};
