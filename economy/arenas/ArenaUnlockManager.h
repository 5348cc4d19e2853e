#pragma once

#include "core/managers/Manager.h"

#include <cstdint>
#include <vector>

class PlayerInfoManager;

// Which arenas the player may enter, from the local player's trophies. Rules are matched by arena
// index in list order (the first rule of an index counts); an arena without a rule is always
// open.
class ArenaUnlockManager : public Common::Managers::Manager {
public:
    struct ArenaUnlockConfig {
        int32_t arenaIndex = 0;
        int32_t trophiesToUnlock = 0;
    };

    // Scene data.
    std::vector<ArenaUnlockConfig> arenasToUnlock;

    bool IsArenaUnlocked(int32_t arenaIndex);
    // The first rule's trophies for the index; 0 without one.
    int32_t GetTrophiesRequired(int32_t arenaIndex) const;
    // The largest arena index among the rules the trophies meet; 0 (the first arena) when they
    // meet none.
    int32_t GetLastIndex();
    bool IsLastUnlockedArena(int32_t arenaIndex);

protected:
    void Init() override {}

private:
    int32_t trophies();
    const ArenaUnlockConfig* FirstRule(int32_t arenaIndex) const;

    PlayerInfoManager* playerInfo = nullptr;
};
