#pragma once

#include <stdexcept>

namespace Tools::GameServer {

// A request the server refuses before it changes anything: answered 400 with the short reason.
class BadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Tools::GameServer
