#pragma once

#include <functional>
#include <string>

namespace Tools::GameServer {

// Where the server's log lines go.
using LogSink = std::function<void(const std::string&)>;

} // namespace Tools::GameServer
