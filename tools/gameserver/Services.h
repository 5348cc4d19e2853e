#pragma once

#include "tools/gameserver/Clock.h"

#include <string>

namespace Tools::GameServer {

class EventTracking;
class Inbox;
class Leaderboard;
class Nicknames;
class PlayerMessages;
class PublicIds;
class Rankings;
class Router;
class Statistics;
struct ServerSettings;

// What the request handlers work with; owned by the server.
struct Services {
    const ServerSettings& settings;
    const Clock& clock;
    const std::string& publicUrl; // the server's own address, ending in "/"
    const PublicIds& publicIds;
    Rankings& rankings;
    Inbox& inbox;
    Nicknames& nicknames;
    Leaderboard& leaderboard;
    Statistics& statistics;
    EventTracking& events;
    PlayerMessages& messages;
};

// The request groups, each in its own file.
void AddContentRoutes(Router& router, const Services& services);  // settings, translations, time, policy, images
void AddRankingRoutes(Router& router, const Services& services);  // the configured rankings
void AddPlayerRoutes(Router& router, const Services& services);   // inbox and nicknames
void AddRecordRoutes(Router& router, const Services& services);   // statistics, events, feedback, consent
void AddLeaderboardRoutes(Router& router, const Services& services);

} // namespace Tools::GameServer
