/*
 * Publishes the player's object on Awake; without a reference asset it does nothing.
 */
#include "gameplay/crystals/gems/Player.h"

#include "core/events/values/ReferenceValue.h"

namespace GemPlayer {

void Player::Awake() {
    if (PlayerReference) {
        PlayerReference->SetValue(gameObject());
    }
}

} // namespace GemPlayer
