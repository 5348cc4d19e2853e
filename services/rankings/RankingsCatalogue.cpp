/*
 * Turns the rankings JSON into catalogue data and copies that onto the RankingsManager. Load
 * fetches the file and hands it to Read, which builds the rankings, requirement sets, reward
 * bundles and picture lists one after another. The readers deserialize entries into the small
 * structs below, resolve asset names through the caller's find function, and log or refuse what
 * does not fit. A missing section leaves its part empty or default, and the later ones are still
 * read. ApplyTo has to run before RankingsManager::Init, which builds its picture maps from the
 * copied lists.
 */
#include "services/rankings/RankingsCatalogue.h"

#include "engine/log/Log.h"
#include "gameplay/content/ContentReading.h"
#include "gameplay/content/ContentResources.h"
#include "economy/chests/Chest.h"
#include "economy/rewards/RewardData.h"
#include "economy/rewards/RewardType.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/GemType.h"
#include "services/rankings/ArenaGamePlayedRequirement.h"
#include "services/rankings/ChestOpenedRequirement.h"
#include "services/rankings/GemCollectedRequirement.h"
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

// Only controller is Required; both translation members may be left out. Whether the ranking is
// the global one is not part of the JSON: ReadRanking gets that from its caller.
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

// One flat struct serves all four requirement kinds. The members that belong to a single kind are
// not Required, since entries of the other kinds leave them out; MakeRequirement checks the chest
// and type names once it knows the kind.
struct RequirementData {
    std::string kind;
    std::string name;
    std::string scoringKey;
    int32_t defaultScoreValue = 0;
    std::string sprite;
    int32_t arenaIndex = 0;
    std::vector<std::string> chests;
    std::string crystalType;
    std::string gemType;
    static auto FieldDescription() {
        return std::tuple{Field("kind", &RequirementData::kind, Required),
                          Field("name", &RequirementData::name, Required),
                          Field("scoringKey", &RequirementData::scoringKey, Required),
                          Field("defaultScoreValue", &RequirementData::defaultScoreValue),
                          Field("sprite", &RequirementData::sprite),
                          Field("arenaIndex", &RequirementData::arenaIndex),
                          Field("chests", &RequirementData::chests),
                          Field("crystalType", &RequirementData::crystalType),
                          Field("gemType", &RequirementData::gemType)};
    }
};

struct RewardEntryData {
    std::string kind;
    float amount = 0;
    static auto FieldDescription() {
        return std::tuple{Field("kind", &RewardEntryData::kind, Required),
                          Field("amount", &RewardEntryData::amount, Required)};
    }
};

// Used for both picture lists, so tierNumber is a league's tier in leagues and a 0-based rank in
// rankSprites.
struct PictureData {
    int32_t tierNumber = 0;
    std::string sprite;
    static auto FieldDescription() {
        return std::tuple{Field("tierNumber", &PictureData::tierNumber, Required),
                          Field("sprite", &PictureData::sprite, Required)};
    }
};

// Gives a default Ranking when the member is absent or does not deserialize, so one broken ranking
// does not keep Read from filling in the rest.
Ranking ReadRanking(const Json& file, const char* member, bool isGlobal) {
    auto found = file.find(member);
    if (found == file.end()) {
        Engine::Log::Error(std::string("The rankings content has no ") + member);
        return {};
    }
    // The rankings are single objects and do not pass through Content::ForEachEntry, so a failed
    // deserialization is caught and logged here; uncaught, it would abort the whole Read.
    try {
        auto data = JSONHelper::Deserialize<RankingData>(*found);
        // The values are matched by position. The strings are interchangeable to the compiler, so
        // a swapped pair would still build and put the wrong text in each field.
        return {data.translationKey, data.translationDefault, isGlobal, data.controller};
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("The rankings content's ") + member + " is refused: " + e.what());
        return {};
    }
}

// The registered asset of that name as a T; the entry is refused when there is none.
template <class T>
std::shared_ptr<T> Named(const RankingsCatalogue::FindAsset& find, const std::string& name, const std::string& kind) {
    // An empty find, an unknown name and an asset of another class all end as null, so a gem
    // type's name listed among the chests is refused just like a misspelt one.
    std::shared_ptr<T> asset = find ? std::dynamic_pointer_cast<T>(find(name)) : nullptr;
    if (!asset) {
        Content::Refuse("the " + kind + " " + Content::Quoted(name) + " is not one the game knows");
    }
    return asset;
}

// Chooses the class from data.kind, fills the fields special to it, then the ones all kinds share.
// Members meant for another kind are ignored: an arenaIndex in a ChestOpened entry has no effect
// and logs nothing.
std::shared_ptr<ScoringRequirement> MakeRequirement(const RequirementData& data,
                                                    const RankingsCatalogue::FindAsset& find) {
    std::shared_ptr<ScoringRequirement> requirement;
    if (data.kind == "ArenaGamePlayed") {
        auto played = std::make_shared<ArenaGamePlayedRequirement>(data.name);
        played->arenaIndex = data.arenaIndex;
        requirement = played;
    } else if (data.kind == "ChestOpened") {
        auto opened = std::make_shared<ChestOpenedRequirement>(data.name);
        // Checked explicitly because the loop below would simply run zero times and let through a
        // requirement with no chest in chestsToOpen.
        if (data.chests.empty()) {
            Content::Refuse("it names no chest");
        }
        // A single unknown chest refuses the whole requirement, not just that name: with two known
        // chests and one misspelt, none of the three counts.
        for (const std::string& chest : data.chests) {
            opened->chestsToOpen.push_back(Named<Chests::Chest>(find, chest, "chest"));
        }
        requirement = opened;
    } else if (data.kind == "GemCollected") {
        auto collected = std::make_shared<GemCollectedRequirement>(data.name);
        collected->crystalType = Named<Crystals::CrystalType>(find, data.crystalType, "crystal type");
        collected->gemType = Named<Crystals::GemType>(find, data.gemType, "gem type");
        requirement = collected;
    } else if (data.kind == "GlobalArena") {
        requirement = std::make_shared<GlobalArenaScoringRequirement>(data.name);
    } else {
        // Refuse must not return here: no branch has set requirement, and the shared fields below
        // are written through that pointer.
        Content::Refuse("the kind " + Content::Quoted(data.kind) +
                        " is none of ArenaGamePlayed, ChestOpened, GemCollected, GlobalArena");
    }
    requirement->scoringKey = data.scoringKey;
    requirement->defaultScoreValue = data.defaultScoreValue;
    requirement->sprite = Content::LoadPicture(data.sprite, "The requirement " + Content::Quoted(data.name));
    return requirement;
}

// Each set is a list of requirements; a set keeps its place (its scoring type) when some of its
// requirements are refused.
std::vector<ScoringRequirements> ReadSets(const Json& file, const char* member,
                                          const RankingsCatalogue::FindAsset& find) {
    std::vector<ScoringRequirements> sets;
    auto found = file.find(member);
    // A missing list is an error here, unlike missing rewards or pictures, which give an empty
    // result silently.
    if (found == file.end() || !found->is_array()) {
        Engine::Log::Error(std::string("The rankings content's ") + member + " is no list of requirement sets");
        return sets;
    }
    for (size_t index = 0; index < found->size(); ++index) {
        // The set is added before its entries are read, so its position equals the scoring type.
        // If every requirement of the middle one of three sets is refused, the last set is still
        // found at 2. The reference stays valid because nothing is appended to sets before the
        // next turn of the loop.
        ScoringRequirements& set = sets.emplace_back();
        const std::string kind = std::string(member) + " set " + std::to_string(index);
        Content::ForEachEntry(kind + " requirement", RankingsCatalogue::Path, (*found)[index], [&](const Json& entry, const std::string&) {
            // The requirement is appended only once it is complete, so a refused entry leaves no
            // null or half-filled element in the set.
            set.requirements.push_back(MakeRequirement(JSONHelper::Deserialize<RequirementData>(entry), find));
        });
    }
    return sets;
}

std::vector<RewardInfo> ReadRewards(const Json& file, const RankingsCatalogue::FindAsset& find) {
    std::vector<RewardInfo> bundles;
    auto found = file.find("availableRewards");
    // Rewards may be left out altogether without an error; a member that is present but no array
    // is logged.
    if (found == file.end()) {
        return bundles;
    }
    if (!found->is_array()) {
        Engine::Log::Error("The rankings content's availableRewards is no list of reward bundles");
        return bundles;
    }
    for (size_t index = 0; index < found->size(); ++index) {
        // The bundle takes its slot first because it is referred to by index. Dropping an emptied
        // bundle 1 would move bundle 2 into its place and hand out the wrong rewards.
        RewardInfo& bundle = bundles.emplace_back();
        Content::ForEachEntry("reward bundle " + std::to_string(index) + " reward", RankingsCatalogue::Path,
                              (*found)[index], [&](const Json& entry, const std::string&) {
            auto data = JSONHelper::Deserialize<RewardEntryData>(entry);
            // Written as a negated comparison so that a NaN is refused along with 0 and negative
            // amounts; 0.5 passes.
            if (!(data.amount > 0)) {
                Content::Refuse("its amount is not above 0");
            }
            auto reward = std::make_shared<Rewards::RewardData>();
            reward->Init(Named<Rewards::RewardType>(find, data.kind, "reward kind"), data.amount);
            bundle.rewards.push_back(std::move(reward));
        });
    }
    return bundles;
}

std::vector<League> ReadPictures(const Json& file, const char* member) {
    std::vector<League> pictures;
    auto found = file.find(member);
    if (found == file.end()) {
        return pictures;
    }
    Content::ForEachEntry(std::string(member) + " picture", RankingsCatalogue::Path, *found, [&](const Json& entry, const std::string& label) {
        auto data = JSONHelper::Deserialize<PictureData>(entry);
        // RankingsManager::Init throws on a number listed twice, so the repeat is refused here,
        // before its picture is loaded. For the numbers 1, 2, 2 the result has two entries, and
        // the first picture given for 2 is the one kept.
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

// A missing file yields default rankings and empty lists. Passing such a catalogue to ApplyTo
// still overwrites what the manager held.
RankingsCatalogue RankingsCatalogue::Load(const FindAsset& find) {
    std::optional<Json> file = Content::LoadFile(Path);
    return file ? Read(*file, find) : RankingsCatalogue{};
}

// Works on JSON already in memory and touches no file, though its messages name Path wherever the
// JSON came from.
RankingsCatalogue RankingsCatalogue::Read(const Json& file, const FindAsset& find) {
    RankingsCatalogue catalogue;
    if (!file.is_object()) {
        Engine::Log::Error(std::string("The rankings content ") + Path + " is no JSON object");
        return catalogue;
    }
    catalogue.dailyRanking = ReadRanking(file, "dailyRanking", false);
    catalogue.globalRanking = ReadRanking(file, "globalRanking", true);
    catalogue.dailyScoringRequirements = ReadSets(file, "dailyScoringRequirements", find);
    catalogue.globalScoringRequirements = ReadSets(file, "globalScoringRequirements", find);
    catalogue.availableRewards = ReadRewards(file, find);
    catalogue.leagues = ReadPictures(file, "leagues");
    catalogue.rankSprites = ReadPictures(file, "rankSprites");
    return catalogue;
}

// Replaces each list whole, without merging. Requirements and rewards are held by shared_ptr, so
// afterwards the catalogue and the manager refer to the same objects, and a requirement
// initialised through one is active in the other.
void RankingsCatalogue::ApplyTo(RankingsManager& rankings) const {
    rankings.dailyRanking = dailyRanking;
    rankings.globalRanking = globalRanking;
    rankings.dailyScoringRequirements = dailyScoringRequirements;
    rankings.globalScoringRequirements = globalScoringRequirements;
    rankings.availableRewards = availableRewards;
    rankings.leagues = leagues;
    rankings.rankSprites = rankSprites;
}

} // namespace Rankings
