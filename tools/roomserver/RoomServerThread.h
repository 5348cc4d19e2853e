#pragma once

#include "tools/roomserver/RoomServer.h"

#include <atomic>
#include <cstdint>
#include <thread>

namespace Tools::Rooms {

// A room server running on a thread of its own, from construction until destruction: for tests
// and tools that want one in their process. Listens on loopback on any free port unless told
// otherwise; throws when it cannot listen. Read its figures with stats().
class RoomServerThread {
public:
    explicit RoomServerThread(RoomServerOptions options = LoopbackOptions());
    ~RoomServerThread();
    RoomServerThread(const RoomServerThread&) = delete;
    RoomServerThread& operator=(const RoomServerThread&) = delete;

    static RoomServerOptions LoopbackOptions();

    std::uint16_t port() const { return server_.ports().front(); }
    const ServerStats& stats() const { return server_.stats(); }

private:
    RoomServer server_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace Tools::Rooms
