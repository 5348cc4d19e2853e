/*
 * Opens the ports on the constructing thread, so that a failure throws to the caller, then serves
 * from a worker thread until destruction.
 */
#include "tools/roomserver/RoomServerThread.h"

#include <stdexcept>

namespace Tools::Rooms {

RoomServerOptions RoomServerThread::LoopbackOptions() {
    RoomServerOptions options;
    options.port = 0;
    return options;
}

RoomServerThread::RoomServerThread(RoomServerOptions options) : server_(std::move(options)) {
    std::string error;
    if (!server_.Start(error)) {
        throw std::runtime_error("room server: " + error);
    }
    thread_ = std::thread([this] {
        while (!stop_) {
            server_.Service(5);
        }
        server_.Shutdown(200);
    });
}

RoomServerThread::~RoomServerThread() {
    // Set before the join, which would otherwise never return.
    stop_ = true;
    thread_.join();
}

} // namespace Tools::Rooms
