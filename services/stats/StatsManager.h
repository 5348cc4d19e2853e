#pragma once

#include "core/managers/Manager.h"
#include "services/stats/AdReason.h"

#include <memory>
#include <string>
#include <vector>

namespace Common::Managers {

class StatReporter;

// The analytics service. It holds the periodic statistics reporters, created at start: the
// frame-rate reporter first. Declares no dependencies and does not react to consent.
class StatsManager : public Manager {
public:
    // Base of every analytics record; `serversideId` is the record's kind as the server knows it.
    struct Stat {
        virtual ~Stat() = default;
        std::string serversideId;
    };

    // Reasons sent with an ad-shown statistic.
    using AdReason = ::Common::Managers::AdReason;

    StatsManager();
    ~StatsManager() override;

    // The first reporter that is a T, or nullptr.
    template <class T> T* GetReporter() const {
        for (const std::unique_ptr<StatReporter>& reporter : reporters) {
            if (T* found = dynamic_cast<T*>(reporter.get())) {
                return found;
            }
        }
        return nullptr;
    }
    // True with the first reporter that is a T; false with nullptr when none is.
    template <class T> bool TryToGetReporter(T*& reporter) const {
        reporter = GetReporter<T>();
        return reporter != nullptr;
    }

protected:
    void Init() override;

private:
    std::vector<std::unique_ptr<StatReporter>> reporters;
};

} // namespace Common::Managers
