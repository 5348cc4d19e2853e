#include "engine/time/TimeZone.h"

#include <date/tz.h>
#include <set>
#include <stdexcept>

namespace Engine {

std::optional<TimeZone> TimeZone::Named(const std::string& name) {
    TimeZone zone;
    try {
        zone.zone_ = date::locate_zone(name);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    zone.name_ = name;
    return zone;
}

std::tm TimeZone::ToLocal(std::chrono::system_clock::time_point moment) const {
    using namespace std::chrono;
    std::tm local{};
    const auto whole = floor<seconds>(moment);
    if (!zone_) {
        const std::time_t seconds = system_clock::to_time_t(whole);
        localtime_r(&seconds, &local);
        return local;
    }
    const date::sys_info info = zone_->get_info(whole);
    // The calendar fields of the shifted moment, read as if it were UTC.
    const std::time_t shifted = system_clock::to_time_t(whole + info.offset);
    gmtime_r(&shifted, &local);
    local.tm_isdst = info.save != minutes(0) ? 1 : 0;
    local.tm_gmtoff = info.offset.count();
    // tm_zone points at text that must outlive the value: one copy of each abbreviation.
    static std::set<std::string> abbreviations;
    local.tm_zone = abbreviations.insert(info.abbrev).first->c_str();
    return local;
}

} // namespace Engine
