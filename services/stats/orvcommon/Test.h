#pragma once

#include "engine/object/Component.h"

#include <string>

namespace OrvCommon {

// A test scene's probe of the event tracking: each physics collision with its object queues one
// batch of sample rows (an operating-system family, an operating system of that family, a login
// event of player 1337 on it) in a datapile for the development server, and sends the queue.
class Test : public Engine::Component {
public:
    // The development game server's base address without its trailing "/".
    static std::string DevelopmentHomeUrl();

    void OnCollisionEnter(const Engine::Collision& collision) override;
};

} // namespace OrvCommon
