/*
 * Holds item stacks in one list per configured type plus a shared joker list, and serves placing,
 * taking, counting and upgrade costs from them. PopulateDictonaries has to run first, because it
 * creates the typed lists and loads the joker list from the store. A placement tries the typed
 * list, then the joker list, and sets isDirty, which Update turns into a SaveData. Taking and
 * counting cover both kinds of list, while GetItemsByType, GetLevel and SetLevel look at the joker
 * list alone. Types are compared by pointer, so a stack must carry the same ItemType object that
 * the slots and callers use.
 */
#include "economy/items/Backpack.h"

#include "core/managers/Manager.h"
#include "economy/items/ItemsManager.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "gameplay/items/ItemDefinition.h"
#include "gameplay/items/ItemType.h"
#include "utilities/json/JSONHelper.h"
#include "utilities/json/JsonReader.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <tuple>

namespace ItemVInventory {

namespace {

using Common::Utils::Field;
using Common::Utils::Json;
using Common::Utils::JSONHelper;

// One stack as "jocker.json" keeps it; the type is written by name and never read back (the
// items manager knows each id's type).
struct StoredStack {
    std::string type;
    int32_t level = 0;
    std::string itemId;
    int32_t count = 0;
    static auto FieldDescription() {
        // These texts are the keys in the stored JSON, so renaming one would no longer match the
        // stacks players already have.
        return std::tuple{Field("type", &StoredStack::type), Field("level", &StoredStack::level),
                          Field("itemId", &StoredStack::itemId), Field("count", &StoredStack::count)};
    }
};

// The outer object gives the text the form {"list": [...]}, which LoadJockerSlot checks for before
// it reads any stack.
struct BackpackItemWrapper {
    std::vector<StoredStack> list;
    static auto FieldDescription() { return std::tuple{Field("list", &BackpackItemWrapper::list)}; }
};

// Where a stored text that cannot be read is kept, so that the next write does not lose it.
constexpr const char* UnreadableKey = "jocker.json.unreadable";

// Counts come from the store and may be anything: their sums are made in 64 bits and kept
// within the range of int32_t.
int32_t Saturated(int64_t count) {
    // The clamp comes before the narrowing: a sum of 3000000000 becomes 2147483647, where a bare
    // cast would turn it negative.
    return static_cast<int32_t>(
        std::clamp<int64_t>(count, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Adds up units, not stacks: two passing stacks with counts 3 and 4 give 7. The result stays in 64
// bits so that GetItemsCount can add several lists before it narrows once.
int64_t CountOf(const std::vector<Backpack::BackpackItem>& stacks,
                const std::function<bool(const Backpack::BackpackItem&)>& predicate) {
    int64_t count = 0;
    for (const auto& stack : stacks) {
        if (predicate(stack)) {
            count += stack.count;
        }
    }
    return count;
}

} // namespace

ItemsManager* Backpack::itemsManager() const {
    return Common::Managers::Manager::Get<ItemsManager>();
}

// Goes from id to item, to template, to definition, and hands a null on at each step, so a gap
// anywhere in the chain gives no type instead of a null access.
std::shared_ptr<ItemType> Backpack::TypeOf(const std::string& itemId) const {
    const ItemsManager* items = itemsManager();
    const ItemsManager::Item* item = items ? items->GetItem(itemId) : nullptr;
    const Engine::GameObject* itemTemplate = item ? item->itemTemplate.Get() : nullptr;
    const ItemDefinition* definition = itemTemplate ? itemTemplate->GetComponentInChildren<ItemDefinition>(true) : nullptr;
    return definition ? definition->itemType() : nullptr;
}

void Backpack::PopulateDictonaries() {
    // LoadJockerSlot appends, so without this clearing a second call would hold every stored stack
    // twice. Stacks in the typed lists are dropped here and are not read back.
    itemType2Slot.clear();
    typedSlots.clear();
    jockerSlot.clear();
    for (const BackpackSlot& slot : backpackSlots) {
        // When two slots name the same type, emplace keeps the first, so the capacity of the later
        // one has no effect.
        itemType2Slot.emplace(slot.slotType.get(), slot);
    }
    LoadJockerSlot();
    for (const BackpackSlot& slot : backpackSlots) {
        // The bare index creates an empty list for the type. Without it TypedSlot would find
        // nothing and items of this type would go to the joker list.
        typedSlots[slot.slotType.get()];
    }
}

void Backpack::LoadJockerSlot() {
    // With nothing stored yet the joker list simply stays empty, and no error is logged.
    if (!Engine::PlayerPrefs::HasKey(StoreKey)) {
        return;
    }
    const std::string text = Engine::PlayerPrefs::GetString(StoreKey);
    const Json stored = Common::Utils::ParseJson(text);
    // find is called on an object only; otherwise end() stands in, and the next test checks
    // is_object first, so that the iterator is never dereferenced.
    const auto list = stored.is_object() ? stored.find("list") : stored.end();
    if (!stored.is_object() || list == stored.end() || !list->is_array()) {
        Engine::Log::Error(std::string("Backpack: the stored ") + StoreKey + " is unreadable; it is kept as " +
                           UnreadableKey + " and the backpack starts empty");
        Engine::PlayerPrefs::SetString(UnreadableKey, text);
        return;
    }
    // Each stack is read and judged on its own, so one bad entry is skipped and the others still
    // load. Messages count from 1: index 0 is reported as stack 1.
    for (size_t index = 0; index < list->size(); ++index) {
        const std::string place = "Backpack: the stored stack " + std::to_string(index + 1);
        StoredStack stack;
        try {
            stack = JSONHelper::Deserialize<StoredStack>((*list)[index]);
        } catch (const std::exception& e) {
            Engine::Log::Warning(place + " is unreadable and left out: " + e.what());
            continue;
        }
        // The lookup by id yields the ItemType object that pointer comparisons need; the stored
        // name could not supply it.
        std::shared_ptr<ItemType> type = TypeOf(stack.itemId);
        if (!type) {
            Engine::Log::Warning(place + " names the unknown item \"" + stack.itemId + "\" and is left out");
            continue;
        }
        // Every held stack has at least one unit, since Take erases a stack that reaches 0. A
        // stored count of 0 or -3 would break that rule and distort the sums.
        if (stack.count < 1) {
            Engine::Log::Warning(place + " (\"" + stack.itemId + "\") holds no unit and is left out");
            continue;
        }
        jockerSlot.push_back({std::move(type), stack.level, stack.itemId, stack.count});
    }
}

// Writes the complete joker list each time, replacing the previous text. A stack without a type
// gets an empty type name, which loading ignores because it goes by the id.
void Backpack::SaveData() {
    BackpackItemWrapper wrapper;
    for (const BackpackItem& stack : jockerSlot) {
        wrapper.list.push_back({stack.type ? stack.type->GetName() : std::string(), stack.level, stack.itemId, stack.count});
    }
    Engine::PlayerPrefs::SetString(StoreKey, JSONHelper::ToJSON(wrapper, 0, false));
    Engine::PlayerPrefs::Save();
}

void Backpack::Update() {
    if (isDirty) {
        // The flag is cleared after the write, so if SaveData throws, the change stays marked for
        // a later Update.
        SaveData();
        isDirty = false;
    }
}

// The pointer leads into the map and holds until PopulateDictonaries clears it; null means that
// the type has no slot of its own.
std::vector<Backpack::BackpackItem>* Backpack::TypedSlot(const ItemType* itemType) {
    auto found = typedSlots.find(itemType);
    return found == typedSlots.end() ? nullptr : &found->second;
}

int32_t Backpack::GetAvailablePlace(const ItemType* itemType, bool withJockerSlot) const {
    // Returning here also keeps the typed places from being added to the largest int32_t, which
    // would overflow.
    if (withJockerSlot && jockerBackpackSlot.isInfinity) {
        return std::numeric_limits<int32_t>::max();
    }
    // Capacity is counted in stacks: a joker slot of 5 with 3 stacks and a typed slot of 2 with 1
    // stack give 2 + 1 = 3. Without the joker slot the answer is 1.
    int32_t free = withJockerSlot ? jockerBackpackSlot.slotCapacity - static_cast<int32_t>(jockerSlot.size()) : 0;
    if (auto slot = itemType2Slot.find(itemType); slot != itemType2Slot.end()) {
        auto stacks = typedSlots.find(itemType);
        const int32_t used = stacks == typedSlots.end() ? 0 : static_cast<int32_t>(stacks->second.size());
        free += slot->second.slotCapacity - used;
    }
    return free;
}

// Checks no capacity itself, so TryPlace must have found room before calling. Levels must be equal
// here: a level 2 unit does not join a level 1 stack but starts a new one.
void Backpack::Place(std::vector<BackpackItem>& stacks, const std::shared_ptr<ItemType>& itemType, int32_t level,
                     const std::string& itemId) {
    const BackpackItem unit{itemType, level, itemId, 1};
    // A stack as full as a count can be (a stored one may be) leaves the unit to a new stack.
    auto same = std::find_if(stacks.begin(), stacks.end(), [&](const BackpackItem& stack) {
        return stack.Equals(unit) && stack.count < std::numeric_limits<int32_t>::max();
    });
    if (same != stacks.end()) {
        ++same->count;
    } else {
        stacks.push_back(unit);
    }
}

bool Backpack::TryPlace(const std::shared_ptr<ItemType>& itemType, int32_t level, const std::string& itemId,
                        bool useJocker) {
    if (itemId.empty() || GetAvailablePlace(itemType.get(), useJocker) <= 0) {
        return false;
    }
    std::vector<BackpackItem>* typed = TypedSlot(itemType.get());
    // The first check may have passed on joker places alone, so the typed slot is measured again
    // by itself. If it is full, the unit goes to the joker list when allowed, and is refused
    // otherwise.
    if (typed && GetAvailablePlace(itemType.get(), false) > 0) {
        Place(*typed, itemType, level, itemId);
    } else if (!useJocker) {
        return false;
    } else {
        Place(jockerSlot, itemType, level, itemId);
    }
    isDirty = true;
    return true;
}

bool Backpack::TryPlace(const std::string& itemId, int32_t level) {
    std::shared_ptr<ItemType> type = TypeOf(itemId);
    if (!type) {
        Engine::Log::Error("Can't find item: " + itemId + " in ItemManager");
        return false;
    }
    return TryPlace(type, level, itemId, true);
}

// Takes one unit from the first stack that matches. Since NO_LEVEL on either side matches any
// level, list order decides which of several levels gives the unit.
bool Backpack::Take(std::vector<BackpackItem>& stacks, const ItemType* itemType, int32_t level,
                    const std::string& itemId) {
    auto match = std::find_if(stacks.begin(), stacks.end(),
                              [&](const BackpackItem& stack) { return stack.Matches(itemType, level, itemId); });
    if (match == stacks.end()) {
        return false;
    }
    // A stack of 1 drops to 0 and is erased, which frees its place for another stack.
    if (--match->count <= 0) {
        stacks.erase(match);
    }
    return true;
}

bool Backpack::TryTakeItem(const ItemType* itemType, int32_t level, const std::string& itemId) {
    // The null test must precede Take, which needs a real list. A miss here falls through to the
    // joker list, where units go once their typed slot is full.
    if (std::vector<BackpackItem>* typed = TypedSlot(itemType); typed && Take(*typed, itemType, level, itemId)) {
        return true;
    }
    return Take(jockerSlot, itemType, level, itemId);
}

int32_t Backpack::GetItemsCount(const std::function<bool(const ItemType*)>& typePredicate,
                                const std::function<bool(const BackpackItem&)>& itemPredicate) const {
    int64_t count = 0;
    // A typed list shares one type, so the type test runs once per list; joker stacks are mixed
    // and need it for each stack.
    for (const auto& [type, stacks] : typedSlots) {
        if (typePredicate(type)) {
            count += CountOf(stacks, itemPredicate);
        }
    }
    return Saturated(count + CountOf(jockerSlot, [&](const BackpackItem& stack) {
                         return typePredicate(stack.type.get()) && itemPredicate(stack);
                     }));
}

int32_t Backpack::GetItemsCount() const {
    return GetItemsCount([](const ItemType*) { return true; }, [](const BackpackItem&) { return true; });
}

int32_t Backpack::GetItemsCount(const ItemType* itemType) const {
    return GetItemsCount([itemType](const ItemType* type) { return type == itemType; },
                         [](const BackpackItem&) { return true; });
}

int32_t Backpack::GetItemsCount(const ItemType* itemType, const std::string& id) const {
    return GetItemsCount([itemType](const ItemType* type) { return type == itemType; },
                         [&id](const BackpackItem& stack) { return stack.itemId == id; });
}

int32_t Backpack::GetItemCount(const std::string& id) const {
    return GetItemsCount([](const ItemType*) { return true; }, [&id](const BackpackItem& stack) { return stack.itemId == id; });
}

// Takes nothing, so it can be asked before ConsumeRequirements, which removes units as it goes.
bool Backpack::MeetRequirements(const UpgradeRequirements& requirements) const {
    // Ids and counts are paired by index, and stopping at the shorter list keeps both reads in
    // range.
    for (size_t i = 0; i < requirements.ItemsIds.size() && i < requirements.ItemsCount.size(); ++i) {
        const std::string& id = requirements.ItemsIds[i];
        // Soft currency is passed over, so a true result says nothing about whether the coins
        // suffice.
        if (id != UpgradeRequirements::SoftCurrencyId &&
            GetItemsCount(TypeOf(id).get(), id) < requirements.ItemsCount[i]) {
            return false;
        }
    }
    return true;
}

bool Backpack::ConsumeRequirements(const UpgradeRequirements& requirements) {
    for (size_t i = 0; i < requirements.ItemsIds.size() && i < requirements.ItemsCount.size(); ++i) {
        const std::string& id = requirements.ItemsIds[i];
        if (id == UpgradeRequirements::SoftCurrencyId) {
            continue;
        }
        const std::shared_ptr<ItemType> type = TypeOf(id);
        // TryTakeItem gives one unit per call, so a need of 3 can be met with 2 from one stack and
        // 1 from another. NO_LEVEL lets units of any level count.
        for (int32_t unit = 0; unit < requirements.ItemsCount[i]; ++unit) {
            if (!TryTakeItem(type.get(), NO_LEVEL, id)) {
                return false;
            }
        }
    }
    return true;
}

// Gives one pair per stack whatever its count, so a stack of 3 units appears once.
std::vector<std::pair<std::string, int32_t>> Backpack::GetItemsByType(const ItemType* itemType) const {
    std::vector<std::pair<std::string, int32_t>> owned;
    for (const BackpackItem& stack : jockerSlot) {
        if (stack.type.get() == itemType) {
            owned.emplace_back(stack.itemId, stack.level);
        }
    }
    return owned;
}

// The first matching stack decides. NO_LEVEL is returned when none matches, but also when the
// stack itself has that level.
int32_t Backpack::GetLevel(const ItemType* itemType, const std::string& itemId) const {
    for (const BackpackItem& stack : jockerSlot) {
        if (stack.type.get() == itemType && stack.itemId == itemId) {
            return stack.level;
        }
    }
    return NO_LEVEL;
}

// Changes the same first match that GetLevel reads, so the two agree; without a matching stack
// nothing happens.
void Backpack::SetLevel(const ItemType* itemType, const std::string& itemId, int32_t level) {
    for (BackpackItem& stack : jockerSlot) {
        if (stack.type.get() == itemType && stack.itemId == itemId) {
            stack.level = level;
            return;
        }
    }
}

} // namespace ItemVInventory
