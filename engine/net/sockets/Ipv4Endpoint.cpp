/*
 * Checks dotted IPv4 addresses and turns host names into them through the system resolver. Both
 * the given-host and own-host look-ups end in FirstIpv4, which returns text, not a socket address.
 */
#include "engine/net/sockets/Ipv4Endpoint.h"

#include <arpa/inet.h>
#include <climits>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

namespace Engine {

namespace {

// The first IPv4 address the resolver gives for `host`.
std::optional<std::string> FirstIpv4(const char* host, std::string& error) {
    addrinfo hints{};
    // Restricts the results to IPv4, which is what makes the cast to sockaddr_in below valid.
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    int status = getaddrinfo(host, nullptr, &hints, &found);
    if (status != 0 || !found) {
        error = status != 0 ? gai_strerror(status) : "no IPv4 address";
        return std::nullopt;
    }
    char text[INET_ADDRSTRLEN] = {};
    const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    // Copies the address out as text before freeaddrinfo releases the list that `address` points
    // into.
    inet_ntop(AF_INET, &address->sin_addr, text, sizeof text);
    freeaddrinfo(found);
    return std::string(text);
}

} // namespace

std::string Ipv4Endpoint::ToString() const {
    return address + ":" + std::to_string(port);
}

bool IsIpv4Address(std::string_view text) {
    in_addr parsed{};
    return text.size() < INET_ADDRSTRLEN && inet_pton(AF_INET, std::string(text).c_str(), &parsed) == 1;
}

std::optional<std::string> ResolveIpv4(const std::string& host, std::string& error) {
    if (IsIpv4Address(host)) {
        return host;
    }
    return FirstIpv4(host.c_str(), error);
}

std::optional<std::string> LocalIpv4Address() {
    char name[HOST_NAME_MAX + 1] = {};
    // The last byte is held back and stays zero, so the name is terminated even if it was cut.
    if (gethostname(name, sizeof name - 1) != 0) {
        return std::nullopt;
    }
    std::string ignored;
    return FirstIpv4(name, ignored);
}

} // namespace Engine
