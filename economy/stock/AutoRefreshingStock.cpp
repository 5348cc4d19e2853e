/*
 * Keeps named counters that refill with elapsed local time and stores them as text. A StockItem is
 * found or created in a map, CountStock credits the units that are due, and SaveStock writes the
 * result through ToString; FromString reads it back when a key is first used in a run. Reading,
 * consuming or timing by key alone needs the stock in memory, so a call that takes a cooldown and
 * maximum has to come first. Dates become seconds and text again through a day count that knows no
 * time zone.
 */
#include "economy/stock/AutoRefreshingStock.h"

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "utilities/extensions/InvariantNumberParser.h"
#include "utilities/extensions/NumberFormat.h"
#include "utilities/extensions/TextFields.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <map>
#include <vector>

namespace Gameplay {

namespace {

struct Stocks {
    std::map<std::string, AutoRefreshingStock::StockItem> items;
};

std::map<std::string, AutoRefreshingStock::StockItem>& Items() {
    return Engine::Runtime::Current().Local<Stocks>().items;
}

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last:
    // 2024-02-29 belongs to year 2023 here.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted to round down: year -1 gives
    // era -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of a year that starts on March 1; the 153/5 term yields the month starts, 0 for March,
    // 31 for April, 61 for May.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days, and 719468 is the day number of 1970-01-01 counted from
    // 0000-03-01, so that date comes out as 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int64_t year;
    unsigned month, day;
};

// Inverse of DaysFromCivil, with the same years starting in March.
Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Taking out the leap days before dividing by 365 keeps the last day of a leap year from
    // spilling into the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February were counted to the previous year, so they get their calendar year back
    // here.
    return {static_cast<int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

// The device's local wall-clock time as seconds since 1970 (no zone: the calendar value itself).
double LocalNow() {
    // std::tm counts years from 1900 and months from 0, hence the additions below. The result
    // compares only with other local calendar values, not with UTC timestamps.
    const std::tm now = Engine::Time::LocalNow();
    return static_cast<double>(DaysFromCivil(int64_t{now.tm_year} + 1900, static_cast<unsigned>(now.tm_mon + 1),
                                             static_cast<unsigned>(now.tm_mday)) *
                                   86400 +
                               now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec);
}

std::string DateText(double localSeconds) {
    // The text holds whole seconds, so a fraction in lastAddDate is lost when it is stored.
    const int64_t whole = static_cast<int64_t>(std::floor(localSeconds));
    // Rounds down for times before 1970 as well: -1 gives day -1 and second 86399, that is
    // 12/31/1969 11:59:59 PM.
    const int64_t days = whole >= 0 ? whole / 86400 : -((-whole + 86399) / 86400);
    const int64_t second = whole - days * 86400;
    const Civil date = CivilFromDays(days);
    const int hour = static_cast<int>(second / 3600);
    // Hours 0 and 12 both print as 12; 13 prints as 1.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    char text[64];
    std::snprintf(text, sizeof text, "%u/%u/%lld %d:%02d:%02d %s", date.month, date.day,
                  static_cast<long long>(date.year), hour12, static_cast<int>(second / 60 % 60),
                  static_cast<int>(second % 60), hour < 12 ? "AM" : "PM");
    return text;
}

std::optional<double> ParseDate(const std::string& text) {
    unsigned month = 0, day = 0, hour = 0, minute = 0, second = 0;
    long long year = 0;
    char half[3] = {};
    int consumed = 0;
    // %n is not counted in the result, so a full match gives 7. If the final M is missing,
    // consumed stays 0, and trailing text makes it shorter than the string; the length check
    // rejects both.
    if (std::sscanf(text.c_str(), "%u/%u/%lld %u:%u:%u %2[AP]M%n", &month, &day, &year, &hour, &minute, &second,
                    half, &consumed) != 7 ||
        static_cast<size_t>(consumed) != text.size() || month < 1 || month > 12 || day < 1 || day > 31 ||
        hour < 1 || hour > 12 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    // 12 AM becomes 0 and 12 PM becomes 12, because the remainder is taken before the half day is
    // added.
    const unsigned hour24 = hour % 12 + (half[0] == 'P' ? 12 : 0);
    return static_cast<double>(DaysFromCivil(year, month, day) * 86400 + hour24 * 3600 + minute * 60 + second);
}

std::optional<float> ParseCooldown(const std::string& text) {
    // The special values are matched before the number parser runs, so a cooldown that stops
    // refilling can be read back too.
    if (text == "NaN") {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (text == "Infinity" || text == "-Infinity") {
        return text[0] == '-' ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    }
    using Common::Utils::InvariantNumberParser;
    const auto parsed = InvariantNumberParser::ParseDouble(text, Common::Utils::NumberStyles::Float);
    if (parsed.status != InvariantNumberParser::Status::Ok) {
        return std::nullopt;
    }
    return static_cast<float>(parsed.value);
}

std::optional<int32_t> ParseInt(const std::string& text) {
    return Common::Utils::InvariantNumberParser::ParseInt32(text, Common::Utils::NumberStyles::AllowLeadingSign);
}

void ReportMissing(const std::string& key) {
    Engine::Log::Error("Tried to get stock item " + key + ", but it wasn't avaible. Init it first");
}

} // namespace

int32_t AutoRefreshingStock::GetStockCount(const std::string& key, float cooldown, int32_t max, int32_t initialCount) {
    InitStockItem(key, cooldown, max, initialCount);
    return GetStockCount(key);
}

int32_t AutoRefreshingStock::GetStockCount(const std::string& key) {
    StockItem* item = GetStockItem(key);
    if (!item) {
        // A count consumed below zero can also be -1; HasItem tells the two cases apart.
        return -1;
    }
    CountStock(*item);
    SaveStock(key, *item);
    return item->count;
}

void AutoRefreshingStock::InitStockItem(const std::string& key, float cooldown, int32_t max, int32_t initialCount) {
    // The -1 shorthand is resolved here; GetOrCreateStockItem takes its count literally.
    GetOrCreateStockItem(key, cooldown, max, initialCount == -1 ? max : initialCount);
}

AutoRefreshingStock::StockItem& AutoRefreshingStock::GetOrCreateStockItem(const std::string& key, float cooldown,
                                                                          int32_t max, int32_t count) {
    auto& items = Items();
    if (auto found = items.find(key); found != items.end()) {
        return found->second;
    }
    StockItem item{LocalNow(), count, max, cooldown};
    const std::string prefsKey = PREFIX + key;
    if (Engine::PlayerPrefs::HasKey(prefsKey)) {
        const std::string text = Engine::PlayerPrefs::GetString(prefsKey);
        if (std::optional<StockItem> stored = FromString(text)) {
            item = *stored;
        } else {
            Engine::Log::Warning("The stored stock " + key + " (\"" + text + "\") cannot be read; it starts anew");
        }
    }
    // References into a std::map survive the insertion of other keys, so callers can keep using
    // this one.
    return items.emplace(key, item).first->second;
}

bool AutoRefreshingStock::HasItem(const std::string& key) {
    return Items().count(key) > 0;
}

AutoRefreshingStock::StockItem* AutoRefreshingStock::GetStockItem(const std::string& key) {
    auto& items = Items();
    auto found = items.find(key);
    if (found == items.end()) {
        ReportMissing(key);
        return nullptr;
    }
    return &found->second;
}

float AutoRefreshingStock::GetNextItemCooldown(const std::string& key, float cooldown, int32_t max, int32_t count) {
    GetOrCreateStockItem(key, cooldown, max, count);
    return GetNextItemCooldown(key);
}

float AutoRefreshingStock::GetNextItemCooldown(const std::string& key) {
    // This call also refills the stock, so lastAddDate is current when the remaining time is
    // worked out below.
    if (GetStockCount(key) > 0) {
        return 0;
    }
    const StockItem* item = GetStockItem(key);
    // With a cooldown of 60 and the last unit 20 seconds ago, 40 remain. The subtraction stays in
    // double because a float cannot hold seconds since 1970 exactly.
    return item ? static_cast<float>(item->cooldown - (LocalNow() - item->lastAddDate)) : 0.0f;
}

void AutoRefreshingStock::DecrementStockCount(const std::string& key) {
    // Nothing is refilled here. For a full stock the next cooldown runs from its last read, so
    // read the count just before consuming.
    StockItem* item = GetStockItem(key);
    if (!item) {
        return;
    }
    // Subtracting from the smallest value would overflow, which is undefined for signed integers.
    if (item->count == std::numeric_limits<int32_t>::min()) {
        Engine::Log::Error("You reduced this item: " + key + " under 0!!!");
        return;
    }
    item->count -= 1;
    if (item->count < 0) {
        Engine::Log::Error("You reduced this item: " + key + " under 0!!!");
    }
    SaveStock(key, *item);
}

void AutoRefreshingStock::CountStock(StockItem& item) {
    // Returning here also leaves the date of a full stock untouched.
    if (std::isnan(item.cooldown)) {
        return;
    }
    const double now = LocalNow();
    if (item.count < item.maxStock && item.lastAddDate + item.cooldown <= now) {
        if (item.cooldown <= 0) {
            // Every unit is due at once; the date moves no further.
            item.count = item.maxStock;
        } else {
            // With a cooldown of 60, a maximum of 5, a count of 2 and 150 seconds passed, 2 units
            // are due and 3 are missing: the count becomes 4 and the date moves by 120, leaving 30
            // seconds toward the next unit.
            const double due = std::floor((now - item.lastAddDate) / item.cooldown);
            // Worked out in double, since a large maximum minus a negative count could overflow
            // int32_t.
            const double missing = static_cast<double>(item.maxStock) - static_cast<double>(item.count);
            const double added = std::min(due, missing);
            item.count = static_cast<int32_t>(static_cast<double>(item.count) + added);
            item.lastAddDate += added * item.cooldown;
        }
    }
    // Time spent full earns nothing: the clock restarts at each read, so a unit consumed later
    // needs a whole cooldown. A count above the maximum is kept.
    if (item.count >= item.maxStock) {
        item.lastAddDate = now;
    }
}

void AutoRefreshingStock::SaveStock(const std::string& key, const StockItem& item) {
    Engine::PlayerPrefs::SetString(PREFIX + key, ToString(item));
}

std::string AutoRefreshingStock::ToString(const StockItem& item) {
    // FromString relies on this field order.
    return std::to_string(item.maxStock) + ";" + std::to_string(item.count) + ";" +
           Common::Utils::InvariantText(item.cooldown) + ";" + DateText(item.lastAddDate);
}

std::optional<AutoRefreshingStock::StockItem> AutoRefreshingStock::FromString(const std::string& text) {
    const std::vector<std::string> fields = Common::Utils::SplitFields(text, ';');
    if (fields.size() != 4) {
        return std::nullopt;
    }
    const auto max = ParseInt(fields[0]);
    const auto count = ParseInt(fields[1]);
    const auto cooldown = ParseCooldown(fields[2]);
    const auto date = ParseDate(fields[3]);
    if (!max || !count || !cooldown || !date) {
        return std::nullopt;
    }
    // The struct's order differs from the text's: date and count come before the maximum. Swapping
    // the two integers would still compile.
    return StockItem{*date, *count, *max, *cooldown};
}

} // namespace Gameplay
