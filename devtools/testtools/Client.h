#pragma once

#include "engine/object/Component.h"

#include <cstdint>
#include <string>

// A probe of the LAN rendezvous server, placed in a test scene: when it starts it connects to the
// server, logs what the server answers and, when the answer is "-" (no host waiting), writes this
// device's address back on the same connection. Everything it logs is at error level, so that it
// shows in any log.
class Client : public Engine::Component {
public:
    static constexpr const char* EMPTY = "-";
    static constexpr double TimeoutSeconds = 5;

    // The server's address (a name or a dotted address), set with the scene.
    std::string ip;
    // The server's port.
    std::uint16_t port = 13000;

    void Start() override;
    // One exchange with the server at `server`; `message` is named in the "Sent" line.
    void Connect(const std::string& server, const std::string& message);
};
