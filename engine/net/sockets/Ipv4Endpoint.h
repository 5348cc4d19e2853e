#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// An IPv4 address in dotted form ("192.168.1.20") and a port.
struct Ipv4Endpoint {
    std::string address;
    std::uint16_t port = 0;

    bool operator==(const Ipv4Endpoint&) const = default;
    // "192.168.1.20:1302".
    std::string ToString() const;
};

// Whether the text is an IPv4 address in dotted form, and nothing else.
bool IsIpv4Address(std::string_view text);

// A dotted address as it is, or the first IPv4 address of a host name (blocking); none with
// `error` set when the name has none.
std::optional<std::string> ResolveIpv4(const std::string& host, std::string& error);

// The first IPv4 address among the addresses of this machine's own host name; none when it has
// none.
std::optional<std::string> LocalIpv4Address();

} // namespace Engine
