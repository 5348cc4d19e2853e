#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Gameplay {

// Named counters that regain one unit per cooldown up to a maximum, such as how many ads for
// coins the player may still watch ("softForAd", "hardForAd", "free.chest"). A stock lives in
// memory from its first use to the end of the run and is written to the preference store
// ("stock." + key) on every read and change. Refilling is worked out on each read from the time
// of the last added unit, on the device's local clock; nothing runs in the background. A stored
// stock keeps its own maximum and cooldown: those passed by later callers apply only to a new one.
class AutoRefreshingStock {
public:
    static constexpr const char* PREFIX = "stock.";

    struct StockItem {
        // Local wall-clock seconds since 1970 at which the last unit was added, or at which the
        // full stock was last read.
        double lastAddDate = 0;
        // May go below 0 through consumption.
        int32_t count = 0;
        int32_t maxStock = 0;
        // Seconds per regained unit; NaN stops refilling.
        float cooldown = 0;
    };

    // The count after refilling; the stock is made first when absent (with initialCount units, or
    // max when initialCount is -1). Saved.
    static int32_t GetStockCount(const std::string& key, float cooldown, int32_t max, int32_t initialCount);
    // The count after refilling, saved; -1 with an error for a stock not in memory.
    static int32_t GetStockCount(const std::string& key);
    static void InitStockItem(const std::string& key, float cooldown, int32_t max, int32_t initialCount);
    // The stock in memory, made when absent: the stored one when the store has it (the arguments
    // are then not used), else a new one of `count` units from now, not yet saved.
    static StockItem& GetOrCreateStockItem(const std::string& key, float cooldown, int32_t max, int32_t count);
    static bool HasItem(const std::string& key);
    // The stock in memory; none with an error when absent.
    static StockItem* GetStockItem(const std::string& key);
    // Seconds until the next unit: 0 while a unit is there. Makes the stock first when absent.
    static float GetNextItemCooldown(const std::string& key, float cooldown, int32_t max, int32_t count);
    static float GetNextItemCooldown(const std::string& key);
    // One unit less, without a lower bound (below 0 logs an error); saved.
    static void DecrementStockCount(const std::string& key);

    // The stored text: maximum, count, cooldown and the date of the last unit, joined by ";", the
    // date as month/day/year hours:minutes:seconds AM or PM ("12/18/2026 2:50:36 AM").
    static std::string ToString(const StockItem& item);
    // None when the text is not one ToString writes.
    static std::optional<StockItem> FromString(const std::string& text);

private:
    // Adds the units due since the last one (see the class comment).
    static void CountStock(StockItem& item);
    static void SaveStock(const std::string& key, const StockItem& item);
};

} // namespace Gameplay
