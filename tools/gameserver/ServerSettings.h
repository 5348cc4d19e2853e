#pragma once

#include "tools/gameserver/RankingDefinition.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Tools::GameServer {

// What the server hands out and how it keeps its rankings, read from its settings file at start
// (tools/gameserver/README.md describes the file). Editing the file and restarting the server
// changes what the game receives without rebuilding the game.
struct ServerSettings {
    // The settings document: a JSON object of setting key to value.
    nlohmann::ordered_json settingsDocument = nlohmann::ordered_json::object();
    // Translation documents by language name as the game sends it ("English", "Polish"): the
    // file's "translations", then those of its "translationsFolder" (Load only).
    std::map<std::string, nlohmann::ordered_json> translations;
    // The privacy-policy address answered to "policy/getUrl"; empty: the server's own page.
    std::string policyUrl;
    // The HTML of the server's own policy page.
    std::string policyPage;
    // Cross-promotion image addresses by the "filePath" the game asks for.
    std::map<std::string, std::string> crosspromoImages;
    // Field 0 of ranking-result messages: the prefix the game's ranking message parser expects.
    std::string rankingMessagePrefix = "ranking.result";
    // Inbox messages older than this are deleted when a ranking period ends.
    int64_t inboxKeepSeconds = 30 * 86400;
    std::vector<RankingDefinition> rankings;

    // Reads and checks the file and the translation documents of its "translationsFolder"; throws
    // std::runtime_error naming the file and the fault.
    static ServerSettings Load(const std::filesystem::path& file);
    // Checks a parsed settings object; throws std::runtime_error naming the fault.
    static ServerSettings FromJson(const nlohmann::ordered_json& json);
};

} // namespace Tools::GameServer
