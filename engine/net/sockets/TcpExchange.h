#pragma once

#include "engine/net/sockets/Ipv4Endpoint.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// One short, blocking TCP conversation with a server: connect, read once or write everything, and
// close. Connecting, reading and writing each wait at most `timeoutSeconds`; the host may be a
// name (resolved, blocking) or a dotted address.
class TcpExchange {
public:
    // The bytes of one read of at most `maxBytes` (empty when the server closed without sending);
    // none with `error` set when the server cannot be reached or does not answer in time.
    static std::optional<std::string> ReadOnce(const std::string& host, std::uint16_t port, std::size_t maxBytes,
                                               double timeoutSeconds, std::string& error);
    // Reads once as ReadOnce does, then writes on the same connection what `answer` makes of the
    // bytes read (nothing when it gives none). The bytes read; none with `error` set when the
    // server cannot be reached, does not answer in time or the answer cannot all be written.
    static std::optional<std::string>
    ReadOnceThenWrite(const std::string& host, std::uint16_t port, std::size_t maxBytes, double timeoutSeconds,
                      const std::function<std::optional<std::string>(const std::string& received)>& answer,
                      std::string& error);
    // Writes the bytes; false with `error` set when they could not all be written in time.
    static bool Write(const std::string& host, std::uint16_t port, std::string_view bytes, double timeoutSeconds,
                      std::string& error);
};

} // namespace Engine
