#include "services/rankings/RankingsCatalogue.h"

#include "engine/log/Log.h"
#include "gameplay/content/ContentReading.h"
#include "gameplay/content/ContentResources.h"
#include "services/rankings/ArenaGamePlayedRequirement.h"
#include "services/rankings/GlobalArenaScoringRequirement.h"
#include "services/rankings/RankingsManager.h"
#include "utilities/json/JSONHelper.h"

#include <memory>
#include <tuple>

namespace Rankings {

namespace {

using Common::Utils::Field;
using Common::Utils::Json;
using Common::Utils::JSONHelper;
using Common::Utils::Required;

struct RankingData {
    std::string translationKey;
    std::string translationDefault;
    std::string controller;
    static auto FieldDescription() {
        return std::tuple{Field("translationKey", &RankingData::translationKey),
                          Field("translationDefault", &RankingData::translationDefault),
                          Field("controller", &RankingData::controller, Required)};
    }
};

struct RequirementData {
    std::string kind;
    std::string name;
    std::string scoringKey;
    int32_t defaultScoreValue = 0;
    std::string sprite;
    int32_t arenaIndex = 0;
    static auto FieldDescription() {
        return std::tuple{Field("kind", &RequirementData::kind, Required),
                          Field("name", &RequirementData::name, Required),
                          Field("scoringKey", &RequirementData::scoringKey, Required),
                          Field("defaultScoreValue", &RequirementData::defaultScoreValue),
                          Field("sprite", &RequirementData::sprite),
                          Field("arenaIndex", &RequirementData::arenaIndex)};
    }
};

struct PictureData {
    int32_t tierNumber = 0;
    std::string sprite;
    static auto FieldDescription() {
        return std::tuple{Field("tierNumber", &PictureData::tierNumber, Required),
                          Field("sprite", &PictureData::sprite, Required)};
    }
};

Ranking ReadRanking(const Json& file, const char* member, bool isGlobal) {
    auto found = file.find(member);
    if (found == file.end()) {
        Engine::Log::Error(std::string("The rankings content has no ") + member);
        return {};
    }
    try {
        auto data = JSONHelper::Deserialize<RankingData>(*found);
        return {data.translationKey, data.translationDefault, isGlobal, data.controller};
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("The rankings content's ") + member + " is refused: " + e.what());
        return {};
    }
}

std::shared_ptr<ScoringRequirement> MakeRequirement(const RequirementData& data) {
    std::shared_ptr<ScoringRequirement> requirement;
    if (data.kind == "ArenaGamePlayed") {
        auto played = std::make_shared<ArenaGamePlayedRequirement>(data.name);
        played->arenaIndex = data.arenaIndex;
        requirement = played;
    } else if (data.kind == "GlobalArena") {
        requirement = std::make_shared<GlobalArenaScoringRequirement>(data.name);
    } else {
        Content::Refuse("the kind " + Content::Quoted(data.kind) + " is none of ArenaGamePlayed, GlobalArena");
    }
    requirement->scoringKey = data.scoringKey;
    requirement->defaultScoreValue = data.defaultScoreValue;
    requirement->sprite = Content::LoadPicture(data.sprite, "The requirement " + Content::Quoted(data.name));
    return requirement;
}

// Each set is a list of requirements; a set keeps its place (its scoring type) when some of its
// requirements are refused.
std::vector<ScoringRequirements> ReadSets(const Json& file, const char* member) {
    std::vector<ScoringRequirements> sets;
    auto found = file.find(member);
    if (found == file.end() || !found->is_array()) {
        Engine::Log::Error(std::string("The rankings content's ") + member + " is no list of requirement sets");
        return sets;
    }
    for (size_t index = 0; index < found->size(); ++index) {
        ScoringRequirements& set = sets.emplace_back();
        const std::string kind = std::string(member) + " set " + std::to_string(index);
        Content::ForEachEntry(kind + " requirement", RankingsCatalogue::Path, (*found)[index], [&](const Json& entry, const std::string&) {
            set.requirements.push_back(MakeRequirement(JSONHelper::Deserialize<RequirementData>(entry)));
        });
    }
    return sets;
}

std::vector<League> ReadPictures(const Json& file, const char* member) {
    std::vector<League> pictures;
    auto found = file.find(member);
    if (found == file.end()) {
        return pictures;
    }
    Content::ForEachEntry(std::string(member) + " picture", RankingsCatalogue::Path, *found, [&](const Json& entry, const std::string& label) {
        auto data = JSONHelper::Deserialize<PictureData>(entry);
        for (const League& taken : pictures) {
            if (taken.tierNumber == data.tierNumber) {
                Content::Refuse("the number " + std::to_string(data.tierNumber) + " is listed already");
            }
        }
        pictures.push_back({data.tierNumber, Content::LoadPicture(data.sprite, std::string(member) + " " + label)});
    });
    return pictures;
}

} // namespace

RankingsCatalogue RankingsCatalogue::Load() {
    std::optional<Json> file = Content::LoadFile(Path);
    return file ? Read(*file) : RankingsCatalogue{};
}

RankingsCatalogue RankingsCatalogue::Read(const Json& file) {
    RankingsCatalogue catalogue;
    if (!file.is_object()) {
        Engine::Log::Error(std::string("The rankings content ") + Path + " is no JSON object");
        return catalogue;
    }
    catalogue.dailyRanking = ReadRanking(file, "dailyRanking", false);
    catalogue.globalRanking = ReadRanking(file, "globalRanking", true);
    catalogue.dailyScoringRequirements = ReadSets(file, "dailyScoringRequirements");
    catalogue.globalScoringRequirements = ReadSets(file, "globalScoringRequirements");
    catalogue.leagues = ReadPictures(file, "leagues");
    catalogue.rankSprites = ReadPictures(file, "rankSprites");
    return catalogue;
}

void RankingsCatalogue::ApplyTo(RankingsManager& rankings) const {
    rankings.dailyRanking = dailyRanking;
    rankings.globalRanking = globalRanking;
    rankings.dailyScoringRequirements = dailyScoringRequirements;
    rankings.globalScoringRequirements = globalScoringRequirements;
    rankings.leagues = leagues;
    rankings.rankSprites = rankSprites;
}

} // namespace Rankings
