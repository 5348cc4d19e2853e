#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tools::GameServer {

class Store;

// What each owner (a player id, an address) has stored on a day, kept in the data file so that a
// restart gives nobody a fresh allowance: an amount counted in the owner's own unit (the bytes of
// event uploads, the records of statistics batches), owners of different units being named
// apart. Days are UTC days of the server's clock; the counts of earlier days are dropped as a new
// day begins.
class DailyAllowance {
public:
    struct Owner {
        std::string name; // "player:<game>/<id>", "address:<ip>", "stats:<game>/<id>"
        int64_t perDay = 0;
    };

    explicit DailyAllowance(Store& store) : store_(store) {}

    // Within the calling thread's write transaction: counts `amount` for every owner, or for none
    // of them (answering false) when that would take one past its allowance.
    bool Take(const std::vector<Owner>& owners, int64_t amount, int64_t now);

private:
    Store& store_;
};

} // namespace Tools::GameServer
