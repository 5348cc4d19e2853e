#pragma once

#include <cstdint>
#include <string>

namespace Gameplay::Audio {

// Interface and gameplay sounds by name; each names the clip whose resource name is the value's
// name in lower case (BUTTON_CLICK: "button_click"). Stored as integers in scene data.
enum class GameSound : int32_t {
    BUTTON_CLICK,
    WINDOW_SLIDE_IN,
    BLOCK_PLACE,
    BLOCK_DESTROY,
    JUMP,
    ARROW_COLLECT,
    CREEPER_EXPLODE,
    CREEPER_HIT,
    HP_COLLECT,
    PLAYER_DIE,
    SPIDER_HIT,
    ZOMBIE_HIT,
    HIT_ANIMAL,
    HIT_DIRT,
    BOW_ARM,
    BOW_DISARM,
    BOW_SHOOT,
    BOW_RELOAD,
    ZOMBIE_SOUND,
    CREEPER_SOUND,
    SPIDER_SOUND,
    RESOURCE_PICKUP,
    DANCE_GOOD,
    DANCE_WRONG,
    DANCE_CHEER,
    DUCK_SOUND,
    RIFLE_SHOOT,
    ENEMY_SHOOT,
    WALK,
    SWIM,
    FLY,
    DAILY_REWARD,
};

// The value's name ("BUTTON_CLICK"); the number as text for a value outside the list.
std::string ToString(GameSound sound);

} // namespace Gameplay::Audio
