#pragma once

#include "core/events/EventContext.h"
#include "core/managers/Manager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class EventPropagator;
namespace Crystals {
class CrystalType;
class GemType;
} // namespace Crystals
namespace Events {
class GemCollectedEvent;
}

// The lasting gem collection: every gem the player picks up in a match is counted by its pair of
// crystal colour and gem kind. The gems of a match are added when it ends, recipes spend them, and
// the collection tab shows the counts. Stored as JSON under "Cr.Coll" at the end of each match and
// after each recipe claim; a stored text of an older form (references in place of registry ids)
// is converted as it is read, and one that cannot be read is kept aside and the collection starts
// empty. Counts never go below 0 nor past the largest int32.
class CollectionManager : public Common::Managers::Manager {
public:
    static constexpr const char* PREF_KEY = "Cr.Coll";

    // A gem pair (both kept by registry id) with a number of gems, or the number a recipe asks for.
    class CollectionItem {
    public:
        // Pair equality: the same gem type and the same crystal type (as resolved); Sum takes no
        // part.
        struct GemCrystalDefinitionComparer {
            bool Equals(const CollectionItem& a, const CollectionItem& b) const;
            int32_t GetHashCode(const CollectionItem& item) const;
        };
        static const GemCrystalDefinitionComparer Comparer;

        CollectionItem() = default;
        CollectionItem(std::shared_ptr<Crystals::CrystalType> crystalType, std::shared_ptr<Crystals::GemType> gemType,
                       int32_t sum);

        // The held asset, else the one the registry id resolves to (held from then on); none when
        // the id resolves to nothing.
        std::shared_ptr<Crystals::CrystalType> CrystalType() const;
        std::shared_ptr<Crystals::GemType> GemType() const;
        // Stores the asset and its registry id (the key of its registered name) together.
        void SetCrystalType(std::shared_ptr<Crystals::CrystalType> crystalType);
        void SetGemType(std::shared_ptr<Crystals::GemType> gemType);

        int32_t CrystalTypeHash = 0;
        int32_t GemTypeHash = 0;
        int32_t Sum = 0;

    private:
        // The registered asset of the id as a T; none for an id the registry does not hold.
        template <class T> static std::shared_ptr<T> Resolve(int32_t id);

        mutable std::shared_ptr<Crystals::CrystalType> _CrystalType;
        mutable std::shared_ptr<Crystals::GemType> _GemType;
    };

    // At most one item per pair, in order of first collection.
    struct Collection {
        std::vector<CollectionItem> CollectionList;

        // One gem more of the pair (a new item of 1 for a pair not collected yet).
        void Add(const std::shared_ptr<Crystals::CrystalType>& crystalType,
                 const std::shared_ptr<Crystals::GemType>& gemType);
        // The pair's count lowered by `count`, not below 0; nothing for a pair not collected.
        void Remove(const std::shared_ptr<Crystals::CrystalType>& crystalType,
                    const std::shared_ptr<Crystals::GemType>& gemType, int32_t count);
    };

    // Scene data: the end-of-match signal.
    std::shared_ptr<EventPropagator> GameEnd;

    Collection& GetCollection() { return _Collection; }
    const Collection& GetCollection() const { return _Collection; }
    // The gems of the pair (0 for a pair never collected).
    int32_t Count(const std::shared_ptr<Crystals::CrystalType>& crystalType,
                  const std::shared_ptr<Crystals::GemType>& gemType) const;
    // The same for the item's pair; its own Sum is not read.
    int32_t Count(const CollectionItem& collectionItem) const;
    // The item's Sum taken from its pair, not below 0.
    void Remove(const CollectionItem& collectionItem);
    // Writes the collection into the store (committed with the frame, or with the next save).
    void Save() const;

    // The stored text with the older form's references turned into registry ids.
    static std::string ConvertOlderForm(std::string text);

    // The end signal: the match's collected gems are added (once each) and the collection stored.
    void OnGameEnd(const std::shared_ptr<const Engine::Object>& argument);
    // A recipe was claimed: the collection is stored.
    void OnCollectorTaskDone(const UEM::EventContext& context);

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void Load();

    Collection _Collection;
    // The gem-collected events of the current scene already added: a second end signal in the
    // same match adds only what came after the first.
    std::vector<std::shared_ptr<const Events::GemCollectedEvent>> added;
};
