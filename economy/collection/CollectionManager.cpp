/*
 * Keeps the player's gem counts in memory and in the preference store. Init loads the stored text
 * and then listens for two signals: the end of a match, which adds the newly collected gems and
 * saves, and a claimed recipe, which only saves. In memory an item holds its types both as
 * registry ids and as assets looked up on demand; the store relies on the ids alone. Changing a
 * count does not write it, so a change lasts beyond the run only once Save has followed it.
 */
#include "economy/collection/CollectionManager.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/registry/DataAssetsManager.h"
#include "core/events/values/EventPropagator.h"
#include "economy/StoredText.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/Gem.h"
#include "gameplay/content/GemType.h"
#include "utilities/json/JSONHelper.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

using Bus = UEM::UniversalEventsMagistral;
using Common::Managers::Manager;
using Common::Utils::Field;
using Common::Utils::Json;
using Common::Utils::JSONHelper;

const DataAssetsManager* Registry() {
    return Manager::Get<DataAssetsManager>();
}

// The registry id of a crystal or gem type: the key of the name it is registered under (its own
// name). Worked out from the name alone, so that recipes made while the main scene is built ask no
// service.
int32_t IdOf(const Engine::Asset* asset) {
    return asset ? HashName(asset->GetName()) : 0;
}

// The stored form of an item and of the collection, members in field order. The two references
// play no part once the run that wrote them has ended: the ids stand for the assets.
struct StoredItem {
    Json _CrystalType;
    Json _GemType;
    int32_t CrystalTypeHash = 0;
    int32_t GemTypeHash = 0;
    int32_t Sum = 0;
    static auto FieldDescription() {
        return std::tuple{Field("_CrystalType", &StoredItem::_CrystalType), Field("_GemType", &StoredItem::_GemType),
                          Field("CrystalTypeHash", &StoredItem::CrystalTypeHash),
                          Field("GemTypeHash", &StoredItem::GemTypeHash), Field("Sum", &StoredItem::Sum)};
    }
};

struct StoredCollection {
    std::vector<StoredItem> CollectionList;
    static auto FieldDescription() { return std::tuple{Field("CollectionList", &StoredCollection::CollectionList)}; }
};

// Save writes this placeholder for both reference members, so the stored items keep their five
// fields although Load reads only the ids and the sum.
Json Reference() {
    Json reference = Json::object();
    reference["instanceID"] = 0;
    return reference;
}

// Registering and unregistering both build their callback here, so that the two name the same
// object and method and the bus can match them.
UEM::EventCallback TaskDoneCallback(CollectionManager* manager) {
    return UEM::EventCallback::Bind(manager, &CollectionManager::OnCollectorTaskDone);
}

// The older form's references of the game's three crystal types and four gem types, and the
// registry ids that stand for them.
struct OlderReference {
    const char* member;
    int fileId;
    const char* newMember;
    int32_t id;
};
constexpr OlderReference OlderReferences[] = {
    {"CrystalType", 18452, "CrystalTypeHash", -1678095587}, {"CrystalType", 18450, "CrystalTypeHash", -468202951},
    {"CrystalType", 18448, "CrystalTypeHash", -583891092},  {"GemType", 18456, "GemTypeHash", 1364880552},
    {"GemType", 18462, "GemTypeHash", 1710923915},          {"GemType", 18458, "GemTypeHash", 146502242},
    {"GemType", 18460, "GemTypeHash", -1838380438},
};

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty: it would be found at each new position
// and the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

} // namespace

const CollectionManager::CollectionItem::GemCrystalDefinitionComparer CollectionManager::CollectionItem::Comparer{};

bool CollectionManager::CollectionItem::GemCrystalDefinitionComparer::Equals(const CollectionItem& a,
                                                                             const CollectionItem& b) const {
    // This compares the resolved assets by pointer, so it may look both items up in the registry
    // and needs that registry to give one shared object per id.
    return a.GemType() == b.GemType() && a.CrystalType() == b.CrystalType();
}

int32_t CollectionManager::CollectionItem::GemCrystalDefinitionComparer::GetHashCode(const CollectionItem& item) const {
    // The sum is worked out unsigned, where overflow wraps around; in signed numbers it would be
    // undefined. For a gem id of 2 and a crystal id of 3 it is 2 * 31 + 3 + 16337 = 16402.
    const auto gem = static_cast<uint32_t>(item.GemTypeHash);
    const auto crystal = static_cast<uint32_t>(item.CrystalTypeHash);
    return static_cast<int32_t>(gem * 31u + crystal + 16337u);
}

CollectionManager::CollectionItem::CollectionItem(std::shared_ptr<Crystals::CrystalType> crystalType,
                                                  std::shared_ptr<Crystals::GemType> gemType, int32_t sum)
    : Sum(sum) {
    // The setters are used so that each id is derived from its asset and the two agree from the
    // start.
    SetCrystalType(std::move(crystalType));
    SetGemType(std::move(gemType));
}

// Gives null while there is no registry, for id 0 and for an id the registry does not hold; the
// key is tested before the asset is asked for.
template <class T> std::shared_ptr<T> CollectionManager::CollectionItem::Resolve(int32_t id) {
    const DataAssetsManager* registry = Registry();
    return registry && id != 0 && registry->ContainsKey(id) ? registry->GetAsset<T>(id) : nullptr;
}

std::shared_ptr<Crystals::CrystalType> CollectionManager::CollectionItem::CrystalType() const {
    // Only a found asset is held. A failed lookup is tried again on the next call, so an item can
    // still resolve once the registry is there. A held asset wins over the id, so the id field
    // must not be changed directly after it has been resolved.
    if (!_CrystalType) {
        _CrystalType = Resolve<Crystals::CrystalType>(CrystalTypeHash);
    }
    return _CrystalType;
}

std::shared_ptr<Crystals::GemType> CollectionManager::CollectionItem::GemType() const {
    if (!_GemType) {
        _GemType = Resolve<Crystals::GemType>(GemTypeHash);
    }
    return _GemType;
}

void CollectionManager::CollectionItem::SetCrystalType(std::shared_ptr<Crystals::CrystalType> crystalType) {
    // The id is taken before the move, which leaves the parameter empty. Setting null also sets
    // the id to 0.
    CrystalTypeHash = IdOf(crystalType.get());
    _CrystalType = std::move(crystalType);
}

void CollectionManager::CollectionItem::SetGemType(std::shared_ptr<Crystals::GemType> gemType) {
    GemTypeHash = IdOf(gemType.get());
    _GemType = std::move(gemType);
}

void CollectionManager::Collection::Add(const std::shared_ptr<Crystals::CrystalType>& crystalType,
                                        const std::shared_ptr<Crystals::GemType>& gemType) {
    const CollectionItem pair(crystalType, gemType, 1);
    for (CollectionItem& item : CollectionList) {
        if (CollectionItem::Comparer.Equals(item, pair)) {
            // At the largest int32 the count stays where it is, since one more would overflow.
            if (item.Sum < std::numeric_limits<int32_t>::max()) {
                ++item.Sum;
            }
            return;
        }
    }
    CollectionList.push_back(pair);
}

void CollectionManager::Collection::Remove(const std::shared_ptr<Crystals::CrystalType>& crystalType,
                                           const std::shared_ptr<Crystals::GemType>& gemType, int32_t count) {
    const CollectionItem pair(crystalType, gemType, count);
    for (CollectionItem& item : CollectionList) {
        if (CollectionItem::Comparer.Equals(item, pair)) {
            // The subtraction runs in 64 bits and stops at 0: 3 gems less 5 gives -2, stored as 0.
            // A negative count is taken as 0 and so cannot add gems. The item stays in the list at
            // 0, which keeps its place in the order.
            item.Sum = static_cast<int32_t>(std::max<int64_t>(0, int64_t{item.Sum} - std::max(count, 0)));
            return;
        }
    }
}

int32_t CollectionManager::Count(const std::shared_ptr<Crystals::CrystalType>& crystalType,
                                 const std::shared_ptr<Crystals::GemType>& gemType) const {
    return Count(CollectionItem(crystalType, gemType, 0));
}

int32_t CollectionManager::Count(const CollectionItem& collectionItem) const {
    // Load does not merge repeated pairs of a stored text, so all matching items are summed rather
    // than the first one taken. The sum is kept in 64 bits and cut to the largest int32 at the
    // end.
    int64_t count = 0;
    for (const CollectionItem& item : _Collection.CollectionList) {
        if (CollectionItem::Comparer.Equals(item, collectionItem)) {
            count += item.Sum;
        }
    }
    return static_cast<int32_t>(std::min<int64_t>(count, std::numeric_limits<int32_t>::max()));
}

// Changes the count in memory only. The caller has to do this before the event that a recipe is
// done is raised, because that event is what stores the new count.
void CollectionManager::Remove(const CollectionItem& collectionItem) {
    _Collection.Remove(collectionItem.CrystalType(), collectionItem.GemType(), collectionItem.Sum);
}

std::string CollectionManager::ConvertOlderForm(std::string text) {
    for (const OlderReference& reference : OlderReferences) {
        // For example, GemType":{"m_FileID":18456,"m_PathID":0} becomes GemTypeHash":1364880552.
        // The match is exact, spaces included. Text written by Save passes through unchanged,
        // because its references hold an instanceID and no m_FileID.
        ReplaceAll(text,
                   std::string(reference.member) + "\":{\"m_FileID\":" + std::to_string(reference.fileId) +
                       ",\"m_PathID\":0}",
                   std::string(reference.newMember) + "\":" + std::to_string(reference.id));
    }
    return text;
}

void CollectionManager::Init() {
    // Loading comes before the two registrations: a signal that arrived first would save an empty
    // collection over the stored one.
    Load();
    if (GameEnd) {
        GameEnd->OnEvent.Add(Engine::Callback<void(const UEM::EventObjectPtr&)>::Bind(this, &CollectionManager::OnGameEnd));
    }
    Bus::Instance().RegisterForEvent<Events::CollectorTaskDoneEvent>(TaskDoneCallback(this), Bus::EventLifeTime::All,
                                                                     Bus::ListenerLifeTime::Game);
}

void CollectionManager::OnDestroy() {
    // Both signals hold a bare pointer to this manager and have to be released before it goes. The
    // bus is asked for only while it still exists.
    if (GameEnd) {
        GameEnd->OnEvent.Remove(
            Engine::Callback<void(const UEM::EventObjectPtr&)>::Bind(this, &CollectionManager::OnGameEnd));
    }
    if (Bus::Exist()) {
        Bus::Instance().UnregisterForEvent<Events::CollectorTaskDoneEvent>(TaskDoneCallback(this));
    }
    Manager::OnDestroy();
}

void CollectionManager::Load() {
    _Collection = {};
    if (!Engine::PlayerPrefs::HasKey(PREF_KEY)) {
        return;
    }
    const std::string text = Engine::PlayerPrefs::GetString(PREF_KEY);
    StoredCollection stored;
    std::string problem;
    // The conversion works on a copy, so that KeepUnreadable below receives the text exactly as it
    // was stored.
    const Json json = Common::Utils::ParseJson(ConvertOlderForm(text));
    if (!json.is_object() || !json.contains("CollectionList")) {
        problem = "not an object holding CollectionList";
    } else {
        try {
            stored = JSONHelper::Deserialize<StoredCollection>(json);
        } catch (const std::exception& error) {
            problem = error.what();
        }
    }
    // A failed read may have filled part of the local copy; returning here keeps that part out of
    // the collection, which was emptied above.
    if (!problem.empty()) {
        Gameplay::KeepUnreadable(PREF_KEY, text, problem, "the collection starts empty");
        return;
    }
    for (const StoredItem& item : stored.CollectionList) {
        CollectionItem loaded;
        // The ids are copied directly. Passing an unresolved type through the setters would turn
        // its id into 0, and the next Save would then lose the stored pair.
        loaded.CrystalTypeHash = item.CrystalTypeHash;
        loaded.GemTypeHash = item.GemTypeHash;
        if (item.Sum < 0) {
            Engine::Log::Warning("A stored count of the gem collection is negative (" + std::to_string(item.Sum) +
                                 "); it counts as 0");
        }
        loaded.Sum = std::max(item.Sum, 0);
        if (!loaded.CrystalType() || !loaded.GemType()) {
            Engine::Log::Warning("A stored pair of the gem collection (ids " + std::to_string(item.CrystalTypeHash) +
                                 ", " + std::to_string(item.GemTypeHash) +
                                 ") names a type the game does not have; it is kept as it is and counts nowhere");
        }
        _Collection.CollectionList.push_back(loaded);
    }
}

void CollectionManager::Save() const {
    StoredCollection stored;
    for (const CollectionItem& item : _Collection.CollectionList) {
        stored.CollectionList.push_back({Reference(), Reference(), item.CrystalTypeHash, item.GemTypeHash, item.Sum});
    }
    Engine::PlayerPrefs::SetString(PREF_KEY, JSONHelper::ToJSON(stored, 0, true));
}

void CollectionManager::OnGameEnd(const std::shared_ptr<const Engine::Object>&) {
    const auto collected = Bus::Instance().GetStoredEventsAlloc<Events::GemCollectedEvent>();
    for (const auto& event : collected) {
        // Events are told apart by object, not by content, so two equal gems both count. If the
        // first signal finds 3 events and a second one finds those and 2 more, only the 2 are
        // added. An event without a gem is passed over.
        if (std::find(added.begin(), added.end(), event) != added.end() || !event->Gem) {
            continue;
        }
        _Collection.Add(event->Gem->CrystalType, event->Gem->GemType);
    }
    // The list is replaced, not extended: events the bus no longer stores are let go, and those
    // just counted are remembered for the next signal.
    added = collected;
    Save();
}

void CollectionManager::OnCollectorTaskDone(const UEM::EventContext&) {
    Save();
}
