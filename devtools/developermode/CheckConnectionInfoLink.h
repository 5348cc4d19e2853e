#pragma once

#include "engine/object/Component.h"

namespace Common::Behaviours {

// Keeps its scene object only while the game talks to the development game server (an address
// that names "dev"); otherwise the object is destroyed when the component wakes.
class CheckConnectionInfoLink : public Engine::Component {
protected:
    void Awake() override;
};

} // namespace Common::Behaviours
