#pragma once

namespace Common::Managers {

// The steps of a first start that the start-up funnel reports, each at most once.
enum class StartupFunnelActionType {
    MAIN_SCENE_LOADED = 0,
    TITLE_SHOWN = 1,
    TITLE_PLAY_CLICKED = 2,
    CLOTHES_PLAY_CLICKED = 3,
    PETS_PLAY_CLICKED = 4,
    DAILY_REWARDS_CLICKED = 5,
    BLOCK_PLACED = 6,
    MENU_OPENED = 7,
    PLAYER_MOVED = 8,
};

// The action's name as the record carries it ("MENU_OPENED").
const char* StartupFunnelActionName(StartupFunnelActionType action);

} // namespace Common::Managers
