/*
 * Turns the load tool's arguments into a LoadOptions, or into an error text and no value.
 * WalkOptions is given two lambdas, one for names that stand alone and one for names with a value,
 * and both write straight into the options being built. Each value is checked against its own
 * range as it is read. Rules that involve two options wait until the walk is over, so they do not
 * depend on the order of the arguments.
 */
#include "tools/roomload/LoadOptions.h"

#include "tools/common/OptionWalk.h"
#include "tools/roomserver/NumberOption.h"

namespace Tools::RoomLoad {

// The defaults in this text are written by hand and repeat those of LoadOptions and
// ParseLoadOptions, so a change there has to be made here too.
std::string LoadUsage() {
    return "usage: roomload (--server-exe PATH | --server-port P [--server-hosts N]) [options]\n"
           "  --server-exe PATH   start this room server on loopback for the run, and stop it after\n"
           "  --server-port P     use a room server already listening on loopback port P\n"
           "  --server-hosts N    that server's host count (consecutive ports, 4,095 clients each)\n"
           "  --clients N         simulated clients, in pairs (default 200)\n"
           "  --seconds S         measured seconds (default 3)\n"
           "  --rate R            score messages per client per second (default 10)\n"
           "  --threads T         client threads (default one per 2,000 clients)\n"
           "  --setup-seconds S   longest time to connect and pair everyone (default 60)\n"
           "  --check             exit 1 unless every message reached the right player\n"
           "  --attack KIND       attack the server meanwhile from other loopback addresses: rooms (create\n"
           "                      rooms nobody searches for and leave them) or half-open (connection\n"
           "                      requests never acknowledged); the server keeps its own limits\n"
           "  --attack-seconds S  how long the attack runs before the clients start (default 2)\n"
           "  --attack-addresses N  addresses it comes from (default 20 for rooms, 300 for half-open)\n"
           "  --attack-per-address N  clients or requests from each (default 16)\n";
}

std::optional<LoadOptions> ParseLoadOptions(const std::vector<std::string>& arguments, std::string& error) {
    LoadOptions options;
    // The return value says whether the name is a known flag. The conditional picks the field
    // itself, so the assignment sets either check or help.
    auto flag = [&](const std::string& name) {
        if (name == "--check" || name == "--help") {
            (name == "--check" ? options.check : options.help) = true;
            return true;
        }
        return false;
    };
    // Tells an unknown name (Unknown) from a known one whose value is refused (BadValue).
    auto option = [&](const std::string& name, const std::string& value) {
        bool ok = true;
        if (name == "--server-exe") {
            options.serverExe = value;
        } else if (name == "--server-port") {
            // The lower bound of 1 keeps 0 free to mean that no port was given, which the check
            // after the walk relies on.
            ok = Rooms::ReadNumberOption<std::uint16_t>(value, 1, 65535, options.serverPort);
        } else if (name == "--server-hosts") {
            ok = Rooms::ReadNumberOption<std::size_t>(value, 1, 64, options.serverHosts);
        } else if (name == "--clients") {
            // The number is stored first and then tested for being even: 200 makes 100 pairs,
            // while 201 is within the range but refused.
            ok = Rooms::ReadNumberOption<std::size_t>(value, 2, 200000, options.clients) &&
                 options.clients % 2 == 0;
        } else if (name == "--seconds") {
            ok = Rooms::ReadNumberOption<double>(value, 0.1, 3600, options.seconds);
        } else if (name == "--rate") {
            ok = Rooms::ReadNumberOption<double>(value, 0.1, 1000, options.rate);
        } else if (name == "--threads") {
            // 0 cannot be typed here; it remains the mark for choosing the thread count from the
            // number of clients.
            ok = Rooms::ReadNumberOption<std::size_t>(value, 1, 64, options.threads);
        } else if (name == "--setup-seconds") {
            ok = Rooms::ReadNumberOption<double>(value, 1, 3600, options.setupSeconds);
        } else if (name == "--attack") {
            // Just these two names are accepted; an empty kind, the default, stands for no attack.
            ok = value == "rooms" || value == "half-open";
            options.attack = value;
        } else if (name == "--attack-seconds") {
            // Unlike the other durations this may be 0, which gives the attack no head start on
            // the clients.
            ok = Rooms::ReadNumberOption<double>(value, 0, 600, options.attackSeconds);
        } else if (name == "--attack-addresses") {
            ok = Rooms::ReadNumberOption<std::size_t>(value, 1, 60000, options.attackAddresses);
        } else if (name == "--attack-per-address") {
            ok = Rooms::ReadNumberOption<std::size_t>(value, 1, 4095, options.attackPerAddress);
        } else {
            return OptionOutcome::Unknown;
        }
        return ok ? OptionOutcome::Taken : OptionOutcome::BadValue;
    };
    if (!WalkOptions(arguments, flag, option, error)) {
        return std::nullopt;
    }
    // The two sides are equal when both or neither of the server options are given. With a path
    // and no port they are false and true, which passes; with both they are false and false, which
    // is an error. Asking for help skips the check, so --help works alone.
    if (!options.help && options.serverExe.empty() == (options.serverPort == 0)) {
        error = "give either --server-exe or --server-port";
        return std::nullopt;
    }
    // The default depends on the attack kind, which may come later in the arguments than other
    // options, so it is filled in last. An explicit count is at least 1 and is left as it is;
    // without an attack the field becomes 20.
    if (options.attackAddresses == 0) {
        options.attackAddresses = options.attack == "half-open" ? 300 : 20;
    }
    return options;
}

} // namespace Tools::RoomLoad
