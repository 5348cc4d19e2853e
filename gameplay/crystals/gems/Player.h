#pragma once

#include "engine/object/Component.h"

#include <memory>

class ReferenceValue;

namespace GemPlayer {

// On the player: writes the player's object into the reference asset every gem flies towards,
// when the component is created.
class Player : public Engine::Component {
public:
    std::shared_ptr<ReferenceValue> PlayerReference;

protected:
    void Awake() override;
};

} // namespace GemPlayer
