/*
 * Turns a sound into text by using its number as the index into a table of names kept in enum
 * order.
 */
#include "gameplay/audio/GameSound.h"

#include <array>

namespace Gameplay::Audio {

namespace {

constexpr std::array kNames = {
    "BUTTON_CLICK",  "WINDOW_SLIDE_IN", "BLOCK_PLACE", "BLOCK_DESTROY", "JUMP",
    "ARROW_COLLECT", "CREEPER_EXPLODE", "CREEPER_HIT", "HP_COLLECT",    "PLAYER_DIE",
    "SPIDER_HIT",    "ZOMBIE_HIT",      "HIT_ANIMAL",  "HIT_DIRT",      "BOW_ARM",
    "BOW_DISARM",    "BOW_SHOOT",       "BOW_RELOAD",  "ZOMBIE_SOUND",  "CREEPER_SOUND",
    "SPIDER_SOUND",  "RESOURCE_PICKUP", "DANCE_GOOD",  "DANCE_WRONG",   "DANCE_CHEER",
    "DUCK_SOUND",    "RIFLE_SHOOT",     "ENEMY_SHOOT", "WALK",          "SWIM",
    "FLY",           "DAILY_REWARD",
};
// Ties the table's length to the last enumerator, so a value inserted before it without a name
// stops the build. Two names in the wrong order would still pass.
static_assert(kNames.size() == static_cast<size_t>(GameSound::DAILY_REWARD) + 1);

} // namespace

std::string ToString(GameSound sound) {
    auto index = static_cast<int32_t>(sound);
    // Values such as -1 or 40 come back as "-1" or "40".
    if (index < 0 || static_cast<size_t>(index) >= kNames.size()) {
        return std::to_string(index);
    }
    return kNames[static_cast<size_t>(index)];
}

} // namespace Gameplay::Audio
