#pragma once

#include "services/stats/StatsManager.h"

#include <memory>

namespace Common::Managers {

// A periodic source of analytics records, polled once per frame by the analytics service.
class StatReporter {
public:
    virtual ~StatReporter() = default;
    // The record due now; asked right after UpdateAndCheck answered true.
    virtual std::unique_ptr<StatsManager::Stat> GetStat() = 0;
    // Accounts for the frame just run; true when a record is due.
    virtual bool UpdateAndCheck() = 0;
};

} // namespace Common::Managers
