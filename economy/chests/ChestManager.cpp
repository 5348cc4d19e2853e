/*
 * Keeps the player's normal and free chest slots and the queue of chests waiting to be shown, and
 * stores all three in the player preferences. Changes to a slot list go through RaiseChanged,
 * whose event leads back to OnChestsChanged and writes both lists; the queue is written by
 * SaveQueue instead. Opening a slot moves its chest into the queue and removes the slot, and a
 * single routine then shows the queued chests one by one on the claim-rewards screen. Init has to
 * load the lists before it refills the free slots, since a refill saves whatever the lists hold at
 * that moment.
 */
#include "economy/chests/ChestManager.h"

#include "core/connection/TimeUtils.h"
#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "core/events/registry/DataAssetsManager.h"
#include "core/model/AbstractModelManager.h"
#include "core/states/StateMachineManager.h"
#include "economy/EconomyToast.h"
#include "economy/chests/ChanceTable.h"
#include "economy/chests/Chest.h"
#include "economy/chests/ChestModule.h"
#include "economy/currencies/CurrencyBalances.h"
#include "economy/rewards/ClaimRewardsState.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/random/Random.h"
#include "utilities/json/JSONHelper.h"
#include "utilities/json/JsonReader.h"

#include <algorithm>
#include <optional>
#include <set>

namespace Chests {

namespace {

using Bus = UEM::UniversalEventsMagistral;
using Common::Managers::Manager;
using Common::Utils::Field;
using Common::Utils::JSONHelper;

// The stored form of a ChestSlot. The quoted names are the keys in the saved text, so renaming one
// would no longer match what players have stored. The member order matters too, because
// SlotsToJson fills this struct by position.
struct StoredSlot {
    int32_t chestHash = 0;
    bool isFree = false;
    bool wasSpeeded = false;
    bool isOpening = false;
    double openingDate = 0;
    int32_t index = 0;
    static auto FieldDescription() {
        return std::tuple{
            Field("chestHash", &StoredSlot::chestHash),     Field("isFree", &StoredSlot::isFree),
            Field("wasSpeeded", &StoredSlot::wasSpeeded),   Field("isOpening", &StoredSlot::isOpening),
            Field("openingDate", &StoredSlot::openingDate), Field("index", &StoredSlot::index)};
    }
};

struct StoredSlots {
    std::vector<StoredSlot> chestSlots;
    static auto FieldDescription() { return std::tuple{Field("chestSlots", &StoredSlots::chestSlots)}; }
};

// Holds registry ids rather than chests; LoadQueue turns them back into chests.
struct StoredQueue {
    std::vector<int32_t> chests;
    static auto FieldDescription() { return std::tuple{Field("chests", &StoredQueue::chests)}; }
};

// None when there is no model manager or no chest module. The callers then fall back to fixed
// values: 4 normal slots, 2 free slots, 8 hours to open, 1 hour of speed-up, and no random chest.
const Common::Managers::ChestModule* Settings() {
    auto* model = Manager::Get<Common::Managers::AbstractModelManager>();
    return model ? model->FindModule<Common::Managers::ChestModule>() : nullptr;
}

const DataAssetsManager* Registry() {
    return Manager::Get<DataAssetsManager>();
}

// Init and OnDestroy both build their callback here, so that the one unregistered names the same
// object and method as the one registered.
UEM::EventCallback ChangedCallback(ChestManager* manager) {
    return UEM::EventCallback::Bind(manager, &ChestManager::OnChestsChanged);
}

// Where a stored text that cannot be read is kept, so that the next write does not lose it.
std::string UnreadableKey(const std::string& key) {
    return key + ".unreadable";
}

// The stored record of a key: an object holding the list `member`. A text that is not one is kept
// under UnreadableKey, so the next write does not lose it, with one error; none then.
template <class T>
std::optional<T> ReadStored(const std::string& key, const std::string& text, const std::string& member,
                            const std::string& outcome) {
    // Two failures end in the same report below: a text of the wrong shape, and an object whose
    // contents Deserialize rejects with an exception.
    std::string problem;
    const Common::Utils::Json json = Common::Utils::ParseJson(text);
    if (!json.is_object() || !json.contains(member)) {
        problem = "not an object holding " + member;
    } else {
        try {
            return JSONHelper::Deserialize<T>(json);
        } catch (const std::exception& error) {
            problem = error.what();
        }
    }
    // The outcome only completes the message; it is the caller that acts on the empty result.
    Engine::Log::Error("The stored " + key + " cannot be read (" + problem + "); it is kept as " + UnreadableKey(key) +
                       " and " + outcome);
    Engine::PlayerPrefs::SetString(UnreadableKey(key), text);
    return std::nullopt;
}

} // namespace

// Looked up anew on each call, as a slot keeps only the id. Callers have to handle none, since a
// stored id may outlive its chest.
std::shared_ptr<Chest> ChestManager::ChestSlot::chest() const {
    const DataAssetsManager* registry = Registry();
    return registry ? registry->GetAsset<Chest>(chestHash) : nullptr;
}

int32_t ChestManager::SlotsCount() const {
    const auto* settings = Settings();
    return settings ? settings->GetChestMaxSlots() : 4;
}

int32_t ChestManager::FreeSlotsCount() const {
    const auto* settings = Settings();
    return settings ? settings->GetFreeChestMaxSlots() : 2;
}

// A copy, so the caller cannot disturb the queue the routine works on.
std::vector<std::shared_ptr<Chest>> ChestManager::ChestsToOpen() const {
    return {chestsToOpen.begin(), chestsToOpen.end()};
}

void ChestManager::Init() {
    // Registered before the refill at the end, whose changes would otherwise not reach
    // OnChestsChanged and not be saved.
    Bus::Instance().RegisterForEvent<Events::ChestsChangedEvent>(
        ChangedCallback(this), Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
    chestSlots = Load(slotsKey);
    freeChestSlots = Load(freeSlotsKey);
    LoadQueue();
    RefillFreeSlots();
}

void ChestManager::OnDestroy() {
    // The bus may be gone before this manager is, so it is asked for only while it exists.
    if (Bus::Exist()) {
        Bus::Instance().UnregisterForEvent<Events::ChestsChangedEvent>(ChangedCallback(this));
    }
}

// The event carries no details of what changed, so both lists are written whole.
void ChestManager::OnChestsChanged(const UEM::EventContext&) {
    Save();
}

bool ChestManager::CanAddChest() const {
    return static_cast<int32_t>(chestSlots.size()) < SlotsCount();
}

bool ChestManager::TryAddChest(const std::shared_ptr<Chest>& chest, bool force) {
    // Read before adding, because adding may change the answer: with 3 of 4 slots taken this is
    // true, and after the chest is in it would be false.
    const bool could = CanAddChest();
    if (could || force) {
        AddChestToSlot(chest, chestSlots);
    }
    return could;
}

std::shared_ptr<ChestManager::ChestSlot> ChestManager::AddChestToSlot(const std::shared_ptr<Chest>& chest,
                                                                      ChestSlots& slots) {
    // Removing slots leaves gaps in the indexes, and the new slot takes the lowest one: with 0 and
    // 2 in use it gets 1. The slot still goes to the end of the list, so list order and index
    // order may differ. The slot limit is not checked here; that is up to TryAddChest and
    // RefillFreeSlots.
    std::set<int32_t> used;
    for (const auto& slot : slots) {
        used.insert(slot->index);
    }
    int32_t index = 0;
    while (used.count(index)) {
        ++index;
    }
    auto slot = std::make_shared<ChestSlot>();
    const DataAssetsManager* registry = Registry();
    slot->chestHash = registry ? registry->GetAssetId(chest.get()) : 0;
    slot->index = index;
    slots.push_back(slot);
    RaiseChanged();
    return slot;
}

// True for an empty list. A chest whose time is up still counts as opening until its slot is
// removed, because reaching the date does not clear isOpening.
bool ChestManager::CanStartOpeningChest() const {
    return std::none_of(chestSlots.begin(), chestSlots.end(),
                        [](const auto& slot) { return slot->isOpening; });
}

bool ChestManager::TryStartOpeningChest(ChestSlot& slot, bool force) {
    const bool can = CanStartOpeningChest();
    if (can || force) {
        StartOpeningChest(slot, 0);
    } else {
        Gameplay::ShowEconomyToast("chest.cant.start.open", "You can open only one chest at a time!");
    }
    return can;
}

// The date is absolute: 3 hours and no offset give now + 10800 seconds, so the wait also runs
// while the game is closed. The offset is 0 for a normal chest; RefillFreeSlots passes the seconds
// for which the new slot must queue behind the others.
void ChestManager::StartOpeningChest(ChestSlot& slot, double timeOffset) {
    const auto* settings = Settings();
    const std::shared_ptr<Chest> chest = slot.chest();
    const int32_t hours =
        settings ? settings->GetOpeningTimeForChest(chest ? chest->AssetName() : std::string()) : 8;
    slot.isOpening = true;
    slot.openingDate = TimeUtils::Now() + static_cast<double>(hours) * 3600 + timeOffset;
    RaiseChanged();
}

bool ChestManager::CanOpenChestSlot(const ChestSlot& slot) const {
    return slot.openingDate <= TimeUtils::Now();
}

bool ChestManager::TryOpenChestSlot(ChestSlot& slot, bool force) {
    const bool ready = CanOpenChestSlot(slot);
    if (ready || force) {
        OpenChestSlot(slot);
    }
    return ready;
}

void ChestManager::OpenChestSlot(ChestSlot& slot) {
    // Resolved once at the start and held by this pointer, so the statistics event and the queue
    // below work with the same chest even after its slot is gone.
    const std::shared_ptr<Chest> chest = slot.chest();
    const Gameplay::CurrencyBalances balances = Gameplay::CurrencyBalances::Current();
    Bus::Instance().RaiseEvent<Events::ChestOpenedStatEvent>(
        std::make_shared<const Events::ChestOpenedStatEvent>(
            Events::ChestOpenedStatFields{.ChestID = chest ? chest->AssetName() : std::string()},
            balances.Figures()),
        this, Bus::EventLifeTime::OneTime);
    // The slot may be the last owner of itself: keep it alive until the lists are done with it.
    const ChestSlot* opened = &slot;
    // Compared by address and not by chest id, as several slots may hold the same chest.
    auto same = [opened](const std::shared_ptr<ChestSlot>& candidate) { return candidate.get() == opened; };
    const bool free = slot.isFree;
    // The chest enters the queue before its slot is removed, so it is not missing from both in
    // between. A slot with an unknown chest gives nothing but is still removed below, so it does
    // not block its place for good.
    if (chest) {
        OpenChest(chest);
    } else {
        Engine::Log::Warning("An opened chest slot holds a chest the game no longer knows; it gives nothing");
    }
    // The slot has to leave the list before the refill, which counts the remaining ones: with 2
    // free slots, 1 is left and 1 is added. Without the removal nothing would be missing.
    if (free) {
        std::erase_if(freeChestSlots, same);
        RefillFreeSlots();
    } else {
        std::erase_if(chestSlots, same);
    }
    RaiseChanged();
}

void ChestManager::OpenChest(const std::shared_ptr<Chest>& chest) {
    if (!chest) {
        return;
    }
    // The queue is saved before the routine starts, so a chest that has to wait for its screen is
    // already stored.
    chestsToOpen.push_back(chest);
    SaveQueue();
    StartQueue();
}

bool ChestManager::TrySpeedUpChestSlot(ChestSlot& slot, bool force) {
    const bool could = !slot.wasSpeeded;
    if (slot.wasSpeeded && !force) {
        Gameplay::ShowEconomyToast("chest.cant.speed", "You already sped up this chest!");
    } else {
        SpeedUpChestSlot(slot);
    }
    return could;
}

void ChestManager::SpeedUpChestSlot(ChestSlot& slot) {
    const auto* settings = Settings();
    slot.wasSpeeded = true;
    // The date may fall into the past, which simply makes the chest ready: with 30 minutes left
    // and 1 hour of speed-up it was due half an hour ago.
    slot.openingDate -= static_cast<double>(settings ? settings->GetChestSpeedUpTime() : 1) * 3600;
    RaiseChanged();
}

std::shared_ptr<Chest> ChestManager::GetRandomChest(const std::string& context) const {
    const auto* settings = Settings();
    if (!settings) {
        return nullptr;
    }
    const std::vector<Common::Managers::ChestModule::ChestWithChance> table =
        settings->GetChestsWithChances(context);
    // Kept in the order of the table, so the picked position also finds the chest in it; a
    // negative pick means none was drawn.
    std::vector<float> chances;
    for (const auto& entry : table) {
        chances.push_back(entry.chance);
    }
    const int picked = PickByChance(chances, Engine::Random::value());
    return picked < 0 ? nullptr : table[static_cast<size_t>(picked)].chest;
}

void ChestManager::RefillFreeSlots() {
    if (!freeChest) {
        return;
    }
    // The number missing is worked out once, before slots are added. It is zero or less when the
    // list is full or the limit has shrunk; surplus slots then stay.
    for (int32_t missing = FreeSlotsCount() - static_cast<int32_t>(freeChestSlots.size()); missing > 0;
         --missing) {
        const bool wasEmpty = freeChestSlots.empty();
        // The longest remaining wait among the free slots, never below 0 even when they are all
        // ready. The new slot waits that long plus its own hours. With 3 empty slots and 8 hours,
        // the first is ready at once, the second after 8 hours and the third after 16.
        double longest = 0;
        const double now = TimeUtils::Now();
        for (const auto& slot : freeChestSlots) {
            longest = std::max(longest, slot->openingDate - now);
        }
        std::shared_ptr<ChestSlot> slot = AddChestToSlot(freeChest, freeChestSlots);
        slot->isFree = true;
        if (wasEmpty) {
            // The date stays 0, which lies in the past, so the first chest of an empty list needs
            // no wait. AddChestToSlot raised its event before isFree and isOpening were set, so
            // another is raised to have them saved.
            slot->isOpening = true;
            RaiseChanged();
        } else {
            StartOpeningChest(*slot, longest);
        }
    }
}

void ChestManager::RaiseChanged() {
    Bus::Instance().RaiseEvent<Events::ChestsChangedEvent>(nullptr, this, Bus::EventLifeTime::OneTime);
}

std::string ChestManager::SlotsToJson(const ChestSlots& slots) {
    StoredSlots stored;
    for (const auto& slot : slots) {
        // Filled by position: swapping two of the flags here or in Load would still compile but
        // mix up their meaning.
        stored.chestSlots.push_back({slot->chestHash, slot->isFree, slot->wasSpeeded, slot->isOpening,
                                     slot->openingDate, slot->index});
    }
    return JSONHelper::ToJSON(stored, 0, false);
}

void ChestManager::Save() {
    Engine::PlayerPrefs::SetString(slotsKey, SlotsToJson(chestSlots));
    Engine::PlayerPrefs::SetString(freeSlotsKey, SlotsToJson(freeChestSlots));
    Engine::PlayerPrefs::Save();
}

// An absent key and an unreadable text both give an empty list. No change event is raised, so
// loading by itself writes nothing back.
ChestManager::ChestSlots ChestManager::Load(const std::string& key) {
    ChestSlots slots;
    if (!Engine::PlayerPrefs::HasKey(key)) {
        return slots;
    }
    const std::string text = Engine::PlayerPrefs::GetString(key);
    const std::optional<StoredSlots> stored = ReadStored<StoredSlots>(key, text, "chestSlots", "the slots start empty");
    if (!stored) {
        return slots;
    }
    for (const StoredSlot& entry : stored->chestSlots) {
        auto slot = std::make_shared<ChestSlot>();
        *slot = {entry.chestHash, entry.isFree,      entry.wasSpeeded,
                 entry.isOpening, entry.openingDate, entry.index};
        slots.push_back(std::move(slot));
    }
    return slots;
}

void ChestManager::SaveQueue() {
    StoredQueue stored;
    const DataAssetsManager* registry = Registry();
    for (const auto& chest : chestsToOpen) {
        stored.chests.push_back(registry ? registry->GetAssetId(chest.get()) : 0);
    }
    Engine::PlayerPrefs::SetString(queueKey, JSONHelper::ToJSON(stored, 0, false));
}

void ChestManager::LoadQueue() {
    if (!Engine::PlayerPrefs::HasKey(queueKey)) {
        return;
    }
    const std::string text = Engine::PlayerPrefs::GetString(queueKey);
    const std::optional<StoredQueue> stored = ReadStored<StoredQueue>(queueKey, text, "chests", "no chest waits");
    if (!stored) {
        return;
    }
    const DataAssetsManager* registry = Registry();
    for (int32_t hash : stored->chests) {
        std::shared_ptr<Chest> chest = registry ? registry->GetAsset<Chest>(hash) : nullptr;
        if (chest) {
            chestsToOpen.push_back(std::move(chest));
        } else {
            Engine::Log::Warning(
                "A chest left to open by the last run is no longer known to the game; it is dropped");
        }
    }
    // Written back so that ids dropped above are not reported again on the next start.
    SaveQueue();
    if (!chestsToOpen.empty()) {
        StartQueue();
    }
}

void ChestManager::StartQueue() {
    // One routine serves the whole queue; a chest added while it runs is picked up by its loop.
    // Both callers make sure the queue is not empty, so the routine waits at least one frame
    // before it can end and clear the handle.
    if (!openingRoutine) {
        openingRoutine = StartRoutine(OpenChestsRoutine());
    }
}

Engine::Routine ChestManager::OpenChestsRoutine() {
    MultipleChestOpening = true;
    while (true) {
        auto* machine = Manager::Get<Common::Managers::StateMachineManager>();
        if (chestsToOpen.empty()) {
            break;
        }
        // With a resume screen set, the queue holds until that screen is current; without one it
        // only avoids stacking on another claim-rewards screen. The manager is fetched again on
        // each pass, and a missing one just means another frame of waiting.
        const bool waitForScreen =
            queueResumeState && !(machine && machine->IsCurrentStateA(*queueResumeState));
        if (machine && !waitForScreen && !machine->IsCurrentStateA<States::ClaimRewardsState>()) {
            std::shared_ptr<Chest> chest = chestsToOpen.front();
            // The chest leaves the stored queue before its rewards are drawn, so a later start
            // does not open it a second time.
            chestsToOpen.pop_front();
            SaveQueue();
            auto parameter = std::make_shared<States::ClaimRewardsStateStartParameter>();
            parameter->rewardDatas = chest->Open();
            parameter->templateToSpawn = chest->ChestTemplate();
            machine->PushState<States::ClaimRewardsState>(parameter);
            Bus::Instance().RaiseEvent<Events::ChestOpenedEvent>(
                std::make_shared<const Events::ChestOpenedEvent>(chest), this, Bus::EventLifeTime::OneTime);
            // The push takes effect in the state machine's next pass: the next chest waits for it.
            for (int frames = 0; frames < 2 && !machine->IsCurrentStateA<States::ClaimRewardsState>(); ++frames) {
                co_await Engine::NextFrame();
            }
        }
        co_await Engine::NextFrame();
    }
    MultipleChestOpening = false;
    // Cleared last, so that the next StartQueue sees no running routine and starts a new one.
    openingRoutine = {};
}

} // namespace Chests
