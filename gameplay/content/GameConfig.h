#pragma once

#include "engine/resources/Asset.h"

#include <memory>
#include <vector>

class ArenaConfig;
class CrystalTypeChance;
class GemTypeChance;

namespace UEM {
class EventContext;
}

namespace Gameplay::Game {

// The shared data asset that says which arena the next match is played in (registry item
// "GameConfig"): the arena menu writes it, the gameplay screen, the crystal spawners, the gem drops,
// the bot and the summary read it. It registers nothing itself; the arena tab hands OnArenaSelected
// to the bus.
class GameConfig : public Engine::Asset {
public:
    using Engine::Asset::Asset;

    // The arena of the next or current match; none until one is selected.
    std::shared_ptr<ArenaConfig> _SelectedArena;

    const std::shared_ptr<ArenaConfig>& SelectedArena() const { return _SelectedArena; }
    // The selected arena's tables, read through (never copied); empty without an arena.
    const std::vector<CrystalTypeChance>& CrystalTypeChances() const;
    const std::vector<GemTypeChance>& GemTypeChances() const;

    // Bus listener of ArenaSelectedEvent: the event's arena becomes the selected one.
    void OnArenaSelected(const UEM::EventContext& context);
};

} // namespace Gameplay::Game
