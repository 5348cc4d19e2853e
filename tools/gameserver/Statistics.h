#pragma once

#include "tools/gameserver/RequestFields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tools::GameServer {

class DailyAllowance;
class Store;

// The device a statistics request came from: the common form's platform and package id and the
// device and graphics names.
struct Device {
    std::string platform;
    std::string packageId;
    std::string deviceModel;
    std::string graphicModel;
};

// One record of a statistics batch: its kind ("serversideId") and its JSON text.
struct StatRecord {
    std::string kind;
    std::string json;
};

// Registrations, logins and statistics batches. Nothing is ever answered from them.
class Statistics {
public:
    Statistics(Store& store, DailyAllowance& allowance) : store_(store), allowance_(allowance) {}

    // The first registration of a player keeps its device and time; later ones are only counted.
    void Register(const PlayerKey& player, const Device& device, int64_t now);
    // Counts a login and keeps the device it came from; registers a player not seen before.
    void Login(const PlayerKey& player, const Device& device, int64_t now);
    // Stores the records of one batch, all or none: none, answering false, when they would take the
    // player past its daily allowance of records (Limits::statRecordsPerPlayerDay).
    bool Track(const PlayerKey& player, const std::vector<StatRecord>& records, int64_t now);

private:
    Store& store_;
    DailyAllowance& allowance_;
};

} // namespace Tools::GameServer
