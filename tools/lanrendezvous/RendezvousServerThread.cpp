/*
 * Opens the ports before starting the thread, so a failure throws with no thread to join, then
 * calls Service in passes that wait up to 5 ms until the destructor sets stop_ and joins.
 */
#include "tools/lanrendezvous/RendezvousServerThread.h"

#include <stdexcept>

namespace Tools::Lan {

RendezvousOptions RendezvousServerThread::LoopbackOptions() {
    RendezvousOptions options;
    options.queryPort = 0;
    options.registerPort = 0;
    return options;
}

RendezvousServerThread::RendezvousServerThread(RendezvousOptions options) : server_(std::move(options)) {
    std::string error;
    if (!server_.Start(error)) {
        throw std::runtime_error("rendezvous server: " + error);
    }
    thread_ = std::thread([this] {
        while (!stop_) {
            server_.Service(5);
        }
    });
}

RendezvousServerThread::~RendezvousServerThread() {
    stop_ = true;
    thread_.join();
}

} // namespace Tools::Lan
