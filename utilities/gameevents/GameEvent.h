#pragma once

namespace Common::Utils::GameEvents {

// Base of the events sent over the game-event channel; each event adds its own fields.
class GameEvent {
public:
    virtual ~GameEvent() = default;
};

} // namespace Common::Utils::GameEvents
