/*
 * Makes one blocking-style call to the exchange helper, whose callback sees the received bytes and
 * decides the reply: a text to write, or nullopt to write nothing. The callback and the helper
 * share one error string, which is examined once the call returns.
 */
#include "devtools/testtools/Client.h"

#include "engine/log/Log.h"
#include "engine/net/sockets/Ipv4Endpoint.h"
#include "engine/net/sockets/TcpExchange.h"

#include <optional>

namespace {

// The bytes as ASCII text: each byte beyond 127 reads as "?".
std::string AsAscii(std::string bytes) {
    for (char& c : bytes) {
        if (static_cast<unsigned char>(c) > 127) {
            c = '?';
        }
    }
    return bytes;
}

} // namespace

void Client::Start() {
    Connect(ip, "Hello");
}

void Client::Connect(const std::string& server, const std::string& message) {
    if (server.empty()) {
        Engine::Log::Error("ArgumentNullException: the server address is empty");
    } else {
        std::string error;
        bool sent = false;
        auto received = Engine::TcpExchange::ReadOnceThenWrite(
            server, port, 256, TimeoutSeconds,
            [&](const std::string& bytes) -> std::optional<std::string> {
                const std::string text = AsAscii(bytes);
                Engine::Log::Error("Received: " + text);
                if (text != EMPTY) {
                    return std::nullopt;
                }
                std::optional<std::string> address = Engine::LocalIpv4Address();
                if (!address) {
                    // Set here because returning nullopt alone would look like an answer that
                    // needs no reply.
                    error = "this device has no IPv4 address";
                    return std::nullopt;
                }
                sent = true;
                return address;
            },
            error);
        if (!received || !error.empty()) {
            Engine::Log::Error("SocketException: " + error);
        } else if (sent) {
            // Reached only when an address was handed over and no error was reported; a different
            // answer from the server logs neither line.
            Engine::Log::Error("Sent: " + message);
        }
    }
    Engine::Log::Error("\n Press Enter to continue...");
}
