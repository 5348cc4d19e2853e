/*
 * Looks a player up by actor number; the pointer returned lasts until players changes.
 */
#include "engine/net/rooms/Room.h"

#include <algorithm>

namespace Engine::Rooms {

const RoomPlayer* Room::FindPlayer(std::uint32_t actor) const {
    auto found = std::ranges::find(players, actor, &RoomPlayer::actor);
    return found == players.end() ? nullptr : &*found;
}

} // namespace Engine::Rooms
