#pragma once

#include <string>

// The movement's sounds, played through the game's sound service; nothing happens while the
// service is missing.
namespace MovementSounds {

void PlayOnce(const std::string& name);
void PlayLoop(const std::string& name);
// Stops the name's sound group at once.
void StopGroup(const std::string& name);

} // namespace MovementSounds
