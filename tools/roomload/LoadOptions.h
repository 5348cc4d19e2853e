#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tools::RoomLoad {

struct LoadOptions {
    std::string serverExe;        // start this room server on loopback, or
    std::uint16_t serverPort = 0; // use the one already listening on this loopback port
    std::size_t serverHosts = 1;  // with that many hosts on consecutive ports
    std::size_t clients = 200;    // even: they play in pairs
    double seconds = 3;           // measured
    double rate = 10;             // score messages per client per second
    std::size_t threads = 0;      // 0: one per 2,000 clients
    double setupSeconds = 60;     // to connect and pair everyone
    bool check = false;           // fail unless every message arrived where it should
    // An attack run beside the real clients (RoomAttack): none, "rooms" or "half-open".
    std::string attack;
    double attackSeconds = 2;          // how long it runs before the real clients start
    std::size_t attackAddresses = 0;   // 0: 20 for rooms, 300 for half-open
    std::size_t attackPerAddress = 16; // clients or requests from each address
    bool help = false;
};

std::optional<LoadOptions> ParseLoadOptions(const std::vector<std::string>& arguments, std::string& error);
std::string LoadUsage();

} // namespace Tools::RoomLoad
