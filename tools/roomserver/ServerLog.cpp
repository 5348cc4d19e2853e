/*
 * Filters log entries by one process-wide threshold and prints those that pass to stderr. Name
 * supplies both the words ParseLogLevel accepts and the tag Write prints, so changing a level's
 * spelling changes both.
 */
#include "tools/roomserver/ServerLog.h"

#include <atomic>
#include <cstdio>

namespace Tools::Rooms {

namespace {

std::atomic<ServerLogLevel> threshold{ServerLogLevel::Info};

const char* Name(ServerLogLevel level) {
    switch (level) {
    case ServerLogLevel::Error:
        return "error";
    case ServerLogLevel::Warning:
        return "warning";
    case ServerLogLevel::Info:
        return "info";
    case ServerLogLevel::Debug:
        return "debug";
    }
    return "?";
}

} // namespace

std::optional<ServerLogLevel> ParseLogLevel(std::string_view name) {
    for (auto level :
         {ServerLogLevel::Error, ServerLogLevel::Warning, ServerLogLevel::Info, ServerLogLevel::Debug}) {
        if (name == Name(level)) {
            return level;
        }
    }
    return std::nullopt;
}

void ServerLog::SetLevel(ServerLogLevel level) {
    threshold = level;
}

bool ServerLog::Enabled(ServerLogLevel level) {
    // Levels are declared from most to least severe, so a lower value passes: at Warning, Error is
    // written and Info is not.
    return level <= threshold.load();
}

void ServerLog::Write(ServerLogLevel level, std::string_view text) {
    if (Enabled(level)) {
        // A string_view need not end in a null character, so its length goes along as the
        // precision, which printf takes as an int.
        std::fprintf(stderr, "roomserver %s: %.*s\n", Name(level), static_cast<int>(text.size()),
                     text.data());
    }
}

} // namespace Tools::Rooms
