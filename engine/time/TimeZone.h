#pragma once

#include <chrono>
#include <ctime>
#include <optional>
#include <string>

namespace date {
class time_zone;
}

namespace Engine {

// The zone in which a run reads local wall time: the machine's own (as every program on it sees
// it: TZ, else /etc/localtime), or a zone of the system's time-zone database fixed for the run
// ("UTC", "Europe/Warsaw"), so that a replayed run sees the same local dates on any machine.
class TimeZone {
public:
    // The machine's zone.
    TimeZone() = default;
    // Null for a name the database does not know.
    static std::optional<TimeZone> Named(const std::string& name);

    // The moment as local calendar time, with tm_isdst and tm_gmtoff (seconds east of UTC).
    std::tm ToLocal(std::chrono::system_clock::time_point moment) const;
    // Empty for the machine's zone.
    const std::string& name() const { return name_; }

private:
    const date::time_zone* zone_ = nullptr;
    std::string name_;
};

} // namespace Engine
