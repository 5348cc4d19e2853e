#pragma once

#include "tools/lanrendezvous/RendezvousServer.h"

#include <atomic>
#include <thread>

namespace Tools::Lan {

// A rendezvous server on a thread of its own, from construction until destruction, for tests that
// want one in their process: on loopback and any free ports unless told otherwise. Throws when it
// cannot listen.
class RendezvousServerThread {
public:
    explicit RendezvousServerThread(RendezvousOptions options = LoopbackOptions());
    ~RendezvousServerThread();
    RendezvousServerThread(const RendezvousServerThread&) = delete;
    RendezvousServerThread& operator=(const RendezvousServerThread&) = delete;

    static RendezvousOptions LoopbackOptions();

    std::uint16_t queryPort() const { return server_.queryPort(); }
    std::uint16_t registerPort() const { return server_.registerPort(); }

private:
    RendezvousServer server_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace Tools::Lan
