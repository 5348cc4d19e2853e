#pragma once

#include "core/managers/Manager.h"

#include <string>

namespace Common::Managers {

// The stand-by place of an outside crash-traceback service, which this game does not include:
// it keeps the service's settings and does nothing.
class TracebackManager : public Manager {
public:
    bool isInitialized = false;
    std::string initLog;
    std::string appKey;
    bool testMode = false;
    bool consentAquired = false;

protected:
    void Init() override {}
};

} // namespace Common::Managers
