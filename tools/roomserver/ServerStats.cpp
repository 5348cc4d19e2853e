/*
 * Turns the server's running counters into one line of text. Message counts become rates, from the
 * difference between a fresh snapshot and the caller's previous one; the other figures are printed
 * as they stand. Each atomic is loaded separately, so the figures of one line need not belong to
 * exactly the same moment.
 */
#include "tools/roomserver/ServerStats.h"

#include <cmath>

namespace Tools::Rooms {

std::uint64_t ServerStats::DroppedTotal() const {
    std::uint64_t total = 0;
    for (const auto& count : dropped) {
        total += count.load();
    }
    return total;
}

StatsSnapshot StatsSnapshot::Of(const ServerStats& stats) {
    return {stats.messagesIn.load(), stats.messagesOut.load(), stats.relayed.load()};
}

std::string StatsLine(const ServerStats& stats, const StatsSnapshot& previous, double seconds) {
    auto now = StatsSnapshot::Of(stats);
    auto rate = [&](std::uint64_t current, std::uint64_t before) {
        // The counters are unsigned, so `previous` must be the older snapshot or the difference
        // wraps round. 250 more messages in 2 seconds give 125; an interval of zero gives 0
        // instead of dividing by it.
        return std::to_string(seconds > 0 ? std::llround(static_cast<double>(current - before) / seconds)
                                          : 0);
    };
    std::string line = "clients " + std::to_string(stats.clients.load()) + " rooms " +
                       std::to_string(stats.rooms.load()) + " in/s " +
                       rate(now.messagesIn, previous.messagesIn) + " out/s " +
                       rate(now.messagesOut, previous.messagesOut) + " relayed/s " +
                       rate(now.relayed, previous.relayed) + " dropped";
    // Index i of the array is the drop reason with value i, the same mapping Dropped uses.
    for (std::size_t i = 0; i < Engine::Rooms::dropReasonCount; ++i) {
        line.append(" ").append(Engine::Rooms::DropReasonName(static_cast<Engine::Rooms::DropReason>(i)));
        line.append(" ").append(std::to_string(stats.dropped[i].load()));
    }
    line += " half-open " + std::to_string(stats.halfOpen.load()) + " refused connections " +
            std::to_string(stats.connectionsRefused.load()) + " rooms ttl " +
            std::to_string(stats.roomsRefusedTtl.load()) + " held " + std::to_string(stats.roomsRefusedHeld.load()) +
            " rate " + std::to_string(stats.roomsRefusedRate.load());
    return line;
}

} // namespace Tools::Rooms
