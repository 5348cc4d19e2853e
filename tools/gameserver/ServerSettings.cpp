/*
 * Turns the JSON settings file into a checked ServerSettings, throwing at the first fault it
 * meets. Load parses the file and passes the object to FromJson, then AddTranslationsFolder fills
 * in further languages; it must run second, because it only adds languages that FromJson left out.
 * FromJson works through the sections one by one with the small typed readers and has Ranking
 * build each list entry. A missing key and a null one read the same, since Member answers null for
 * both.
 */
#include "tools/gameserver/ServerSettings.h"

#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <stdexcept>

namespace Tools::GameServer {
namespace {

using Json = nlohmann::ordered_json;

// Joins place and fault into one sentence, such as "rankings[0].tiers[1].from must be a number".
// It never returns, so the code after a failed check can rely on the checked condition.
[[noreturn]] void Fault(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + " " + what);
}

// The answer is a reference into `object`, which must outlive it. A missing key answers a static
// null, so that reference stays valid too. Callers make sure that `object` is a JSON object first.
const Json& Member(const Json& object, const char* key) {
    static const Json none;
    auto it = object.find(key);
    return it == object.end() ? none : *it;
}

std::string Text(const Json& object, const char* key, const std::string& where, std::string fallback) {
    const Json& value = Member(object, key);
    // Only a missing or null key takes the fallback; an empty text counts as given and is returned
    // as it is.
    if (value.is_null()) {
        return fallback;
    }
    if (!value.is_string()) {
        Fault(where + "." + key, "must be a text");
    }
    return value.get<std::string>();
}

int64_t Integer(const Json& object, const char* key, const std::string& where, int64_t fallback, int64_t least,
                int64_t most) {
    const Json& value = Member(object, key);
    if (value.is_null()) {
        return fallback;
    }
    // A number written as 60.0 is held as floating point and is refused. An unsigned value beyond
    // int64_t turns negative in get and so falls below `least`, which is 0 or more in every call
    // here.
    if (!value.is_number_integer() || value.get<int64_t>() < least || value.get<int64_t>() > most) {
        Fault(where + "." + key, "must be a whole number from " + std::to_string(least) + " to " + std::to_string(most));
    }
    return value.get<int64_t>();
}

float Number(const Json& object, const char* key, const std::string& where) {
    const Json& value = Member(object, key);
    // There is no fallback: a missing key reads as null, which is not a number, so the key is
    // required.
    if (!value.is_number()) {
        Fault(where + "." + key, "must be a number");
    }
    return value.get<float>();
}

bool Flag(const Json& object, const char* key, const std::string& where, bool fallback) {
    const Json& value = Member(object, key);
    if (value.is_null()) {
        return fallback;
    }
    if (!value.is_boolean()) {
        Fault(where + "." + key, "must be true or false");
    }
    return value.get<bool>();
}

// Request paths are built from controller names: letters, digits and "_" only, and none of the
// controllers the server answers itself.
void CheckController(const std::string& controller, const std::string& where) {
    static const std::set<std::string> taken = {"Ranking", "Inbox", "Nickname", "Time", "game", "stats", "event",
                                                "feedback", "policy", "policypopup", "CrosspromoContainer"};
    // The empty test is needed because find_first_not_of finds nothing wrong in an empty text. It
    // also makes the key required, as a missing controller arrives here as "".
    if (controller.empty() || controller.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                                            "0123456789_") != std::string::npos) {
        Fault(where, "must be letters, digits and _");
    }
    // The comparison is case-sensitive: "Ranking" is refused, "ranking" passes.
    if (taken.count(controller)) {
        Fault(where, "\"" + controller + "\" is a controller of the server's own");
    }
}

// Builds one ranking from its JSON object. The order of reads matters, since several defaults and
// limits come from members read before: name from controller, id from name, the offset's limit
// from the period, and resetsScores from global.
RankingDefinition Ranking(const Json& json, const std::string& where) {
    if (!json.is_object()) {
        Fault(where, "must be an object");
    }
    // Upper bound for the values narrowed to int32_t below, so that the casts cannot change them.
    constexpr int64_t intMax = std::numeric_limits<int32_t>::max();
    RankingDefinition ranking;
    ranking.controller = Text(json, "controller", where, "");
    CheckController(ranking.controller, where + ".controller");
    // With only "controller": "Weekly" given, name and then id become "Weekly" as well.
    ranking.name = Text(json, "name", where, ranking.controller);
    ranking.id = Text(json, "id", where, ranking.name);
    if (ranking.name.find(';') != std::string::npos) {
        Fault(where + ".name", "must not hold \";\", the field separator of result messages");
    }
    ranking.global = Flag(json, "global", where, false);
    // The period defaults to one day and may run from a minute to 366 days (31622400 seconds).
    ranking.periodSeconds = Integer(json, "periodSeconds", where, 86400, 60, 366LL * 86400);
    // The offset stays below one full period: with a period of 3600 the largest offset accepted is
    // 3599.
    ranking.periodOffsetSeconds = Integer(json, "periodOffsetSeconds", where, 0, 0, ranking.periodSeconds - 1);
    // Unless the file says otherwise, a global ranking keeps its scores and any other ranking
    // resets them.
    ranking.resetsScores = Flag(json, "resetsScores", where, !ranking.global);
    ranking.playerLimit = static_cast<int32_t>(Integer(json, "playerLimit", where, 50, 1, 100));
    ranking.scoringType = static_cast<int32_t>(Integer(json, "scoringType", where, 0, 0, intMax));
    const Json& tiers = Member(json, "tiers");
    if (!tiers.is_null() && !tiers.is_array()) {
        Fault(where + ".tiers", "must be a list");
    }
    // A null `tiers` has size 0, so a ranking without the key gets no tiers and the loop is
    // skipped.
    for (size_t i = 0; i < tiers.size(); ++i) {
        const std::string at = where + ".tiers[" + std::to_string(i) + "]";
        if (!tiers[i].is_object()) {
            Fault(at, "must be an object");
        }
        Tier tier;
        tier.tierNumber = static_cast<int32_t>(Integer(tiers[i], "tierNumber", at, 0, 0, intMax));
        tier.tierReward = static_cast<int32_t>(Integer(tiers[i], "tierReward", at, 0, 0, intMax));
        tier.from = Number(tiers[i], "from", at);
        tier.to = Number(tiers[i], "to", at);
        tier.usePercentage = static_cast<int32_t>(Integer(tiers[i], "usePercentage", at, 0, 0, 1));
        // Equal bounds are accepted, so from 1 to 1 is a valid tier. Tiers are not compared with
        // one another: gaps and overlaps pass, and the file's order is kept.
        if (tier.from < 0 || tier.to < tier.from) {
            Fault(at, "needs 0 <= from <= to");
        }
        ranking.tiers.push_back(tier);
    }
    return ranking;
}

} // namespace

// Sections that are missing keep the defaults of ServerSettings. It reads no files, so a
// "translationsFolder" key has no effect here.
ServerSettings ServerSettings::FromJson(const Json& json) {
    if (!json.is_object()) {
        Fault("the settings", "must be a JSON object");
    }
    ServerSettings settings;
    if (const Json& document = Member(json, "settings"); !document.is_null()) {
        if (!document.is_object()) {
            Fault("settings", "must be an object of setting key to value");
        }
        settings.settingsDocument = document;
    }
    if (const Json& translations = Member(json, "translations"); !translations.is_null()) {
        if (!translations.is_object()) {
            Fault("translations", "must be an object of language to translations");
        }
        for (auto it = translations.begin(); it != translations.end(); ++it) {
            if (!it.value().is_object()) {
                Fault("translations." + it.key(), "must be an object of key to text");
            }
            settings.translations[it.key()] = it.value();
        }
    }
    const Json& policy = Member(json, "policy");
    if (!policy.is_null() && !policy.is_object()) {
        Fault("policy", "must be an object");
    }
    if (policy.is_object()) {
        settings.policyUrl = Text(policy, "url", "policy", "");
        settings.policyPage = Text(policy, "page", "policy", "");
    }
    if (const Json& images = Member(json, "crosspromoImages"); !images.is_null()) {
        if (!images.is_object()) {
            Fault("crosspromoImages", "must be an object of file path to address");
        }
        for (auto it = images.begin(); it != images.end(); ++it) {
            if (!it.value().is_string()) {
                Fault("crosspromoImages." + it.key(), "must be a text");
            }
            settings.crosspromoImages[it.key()] = it.value().get<std::string>();
        }
    }
    const Json& inbox = Member(json, "inbox");
    if (!inbox.is_null() && !inbox.is_object()) {
        Fault("inbox", "must be an object");
    }
    if (inbox.is_object()) {
        settings.rankingMessagePrefix = Text(inbox, "rankingMessagePrefix", "inbox", settings.rankingMessagePrefix);
        // Days become seconds: the default 30 gives 2592000, the same as the member's own default
        // when there is no "inbox" section.
        settings.inboxKeepSeconds = Integer(inbox, "keepDays", "inbox", 30, 1, 3650) * 86400;
    }
    // Checked outside the "inbox" block, so it holds for whichever prefix is in force. An explicit
    // empty text is refused instead of falling back to the default.
    if (settings.rankingMessagePrefix.empty() || settings.rankingMessagePrefix.find(';') != std::string::npos) {
        Fault("inbox.rankingMessagePrefix", "must be a text without \";\"");
    }
    const Json& rankings = Member(json, "rankings");
    if (!rankings.is_null() && !rankings.is_array()) {
        Fault("rankings", "must be a list");
    }
    std::set<std::string> controllers;
    int globals = 0;
    for (size_t i = 0; i < rankings.size(); ++i) {
        RankingDefinition ranking = Ranking(rankings[i], "rankings[" + std::to_string(i) + "]");
        // insert answers false in `second` for a controller already in the set. The set keeps its
        // own copy of the name, so the ranking can be moved away afterwards.
        if (!controllers.insert(ranking.controller).second) {
            Fault("rankings[" + std::to_string(i) + "].controller", "\"" + ranking.controller + "\" is used twice");
        }
        globals += ranking.global ? 1 : 0;
        settings.rankings.push_back(std::move(ranking));
    }
    // No global ranking at all is accepted too.
    if (globals > 1) {
        Fault("rankings", "may hold one global ranking only");
    }
    return settings;
}

namespace {

// The documents of the settings' "translationsFolder" (relative to the settings file): one
// "<Language>.json" object of key to text per language, for the languages the file itself has
// no translations of.
void AddTranslationsFolder(ServerSettings& settings, const Json& json, const std::filesystem::path& file) {
    const Json& folderName = Member(json, "translationsFolder");
    if (folderName.is_null()) {
        return;
    }
    if (!folderName.is_string()) {
        Fault("translationsFolder", "must be a text");
    }
    // For "conf/server.json" and the folder name "lang" this gives "conf/lang". An absolute folder
    // name replaces the parent path entirely.
    const std::filesystem::path folder = file.parent_path() / folderName.get<std::string>();
    std::error_code error;
    // The error_code form reports a folder that cannot be opened without throwing, so the fault
    // can name the key and the folder.
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        Fault("translationsFolder", "names a folder that cannot be read: " + folder.string());
    }
    for (const auto& entry : entries) {
        // Subfolders are not searched, and the extension must be ".json" in lower case.
        if (!entry.is_regular_file() || entry.path().extension() != ".json") {
            continue;
        }
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions off, text that does not parse gives a discarded value, which is not an
        // object. Broken, empty and unreadable documents therefore all end in the fault below,
        // which names the document.
        Json document = Json::parse(text.str(), nullptr, false);
        if (!document.is_object()) {
            Fault("translationsFolder", "holds " + entry.path().filename().string() + ", which is not a JSON object");
        }
        // emplace leaves an existing language untouched: if the settings file has "Polish", the
        // whole of "Polish.json" is dropped, not merged key by key. Such a document must still be
        // a valid object, as the check comes first.
        settings.translations.emplace(entry.path().stem().string(), std::move(document));
    }
}

} // namespace

// Both catch blocks put the file's name in front of the fault. The open check stands before the
// try because its message names the file already.
ServerSettings ServerSettings::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot read the settings file " + file.string());
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        const Json json = Json::parse(text.str());
        ServerSettings settings = FromJson(json);
        AddTranslationsFolder(settings, json, file);
        return settings;
    } catch (const Json::exception& error) {
        // The JSON library's exceptions do not derive from std::runtime_error, so they need this
        // handler of their own.
        throw std::runtime_error("the settings file " + file.string() + " is not JSON: " + error.what());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("the settings file " + file.string() + ": " + error.what());
    }
}

} // namespace Tools::GameServer
