/*
 * Compares the local player's trophies with a list of per-arena rules. The trophy count is read
 * afresh on each query, while the pointer to the player info manager is kept once found.
 */
#include "economy/arenas/ArenaUnlockManager.h"

#include "economy/playerinfo/PlayerInfoManager.h"

#include <algorithm>

int32_t ArenaUnlockManager::trophies() {
    // Looked up on first use and again while still null; until it is found the player counts as
    // having 0 trophies.
    if (!playerInfo) {
        playerInfo = Manager::Get<PlayerInfoManager>();
    }
    return playerInfo ? playerInfo->LocalPlayerInfo.Trophies() : 0;
}

const ArenaUnlockManager::ArenaUnlockConfig* ArenaUnlockManager::FirstRule(int32_t arenaIndex) const {
    for (const ArenaUnlockConfig& rule : arenasToUnlock) {
        if (rule.arenaIndex == arenaIndex) {
            return &rule;
        }
    }
    return nullptr;
}

bool ArenaUnlockManager::IsArenaUnlocked(int32_t arenaIndex) {
    const ArenaUnlockConfig* rule = FirstRule(arenaIndex);
    return !rule || trophies() >= rule->trophiesToUnlock;
}

int32_t ArenaUnlockManager::GetTrophiesRequired(int32_t arenaIndex) const {
    const ArenaUnlockConfig* rule = FirstRule(arenaIndex);
    return rule ? rule->trophiesToUnlock : 0;
}

int32_t ArenaUnlockManager::GetLastIndex() {
    const int32_t owned = trophies();
    int32_t last = -1;
    // Rules need not be sorted: with 60 trophies and needs of 100 for arena 1 and 50 for arena 2,
    // the result is 2.
    for (const ArenaUnlockConfig& rule : arenasToUnlock) {
        if (owned >= rule.trophiesToUnlock) {
            last = std::max(last, rule.arenaIndex);
        }
    }
    return last < 0 ? 0 : last;
}

bool ArenaUnlockManager::IsLastUnlockedArena(int32_t arenaIndex) {
    return arenaIndex == GetLastIndex();
}
