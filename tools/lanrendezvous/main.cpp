// The rendezvous server of the LAN test matchmaker: pairs devices of one local network.
#include "tools/common/OptionWalk.h"
#include "tools/common/StopSignals.h"
#include "tools/lanrendezvous/RendezvousServer.h"
#include "tools/roomserver/NumberOption.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

const char* Usage() {
    return "usage: lanrendezvous [options]\n"
           "  --address A        listen address (default 127.0.0.1; 0.0.0.0: every interface, as a\n"
           "                     local network needs)\n"
           "  --query-port P     port that answers the waiting host's address or \"-\" (default 1300)\n"
           "  --register-port P  port that takes a new host's address (default 1301)\n"
           "  --help             this text\n"
           "SIGINT and SIGTERM stop the server.\n";
}

// Fills in the options over their defaults; an empty result means WalkOptions refused the
// arguments. The address is taken as it comes: one that is not dotted IPv4 fails later, in Start,
// and so ends with exit code 1 rather than 2.
std::optional<Tools::Lan::RendezvousOptions> Parse(const std::vector<std::string>& arguments, bool& help,
                                                   std::string& error) {
    Tools::Lan::RendezvousOptions options;
    // The assignment runs only when the name matches, so help is set, and the result true, for
    // --help alone.
    auto flag = [&](const std::string& name) { return name == "--help" && (help = true); };
    auto option = [&](const std::string& name, const std::string& value) {
        bool ok = true;
        if (name == "--address") {
            options.address = value;
        } else if (name == "--query-port") {
            // Port 0 is refused here, although RendezvousOptions takes it to mean any free port.
            ok = Tools::Rooms::ReadNumberOption<std::uint16_t>(value, 1, 65535, options.queryPort);
        } else if (name == "--register-port") {
            ok = Tools::Rooms::ReadNumberOption<std::uint16_t>(value, 1, 65535, options.registerPort);
        } else {
            return Tools::OptionOutcome::Unknown;
        }
        return ok ? Tools::OptionOutcome::Taken : Tools::OptionOutcome::BadValue;
    };
    if (!Tools::WalkOptions(arguments, flag, option, error)) {
        return std::nullopt;
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    bool help = false;
    std::string error;
    auto options = Parse({argv + 1, argv + argc}, help, error);
    if (!options) {
        std::fprintf(stderr, "lanrendezvous: %s\n%s", error.c_str(), Usage());
        return 2;
    }
    if (help) {
        std::printf("%s", Usage());
        return 0;
    }
    Tools::OnStopSignals();
    Tools::Lan::RendezvousServer server(*options);
    if (!server.Start(error)) {
        std::fprintf(stderr, "lanrendezvous: %s\n", error.c_str());
        return 1;
    }
    std::printf("listening on %s ports %u and %u\n", options->address.c_str(), server.queryPort(),
                server.registerPort());
    // Output to a pipe or file is buffered, so without the flush the line could stay unseen while
    // the server runs.
    std::fflush(stdout);
    // An idle pass waits at most 100 ms, so a stop request is noticed about that soon; leaving the
    // loop lets the server's destructor close the sockets.
    while (!Tools::stopRequested) {
        server.Service(100);
    }
    return 0;
}
