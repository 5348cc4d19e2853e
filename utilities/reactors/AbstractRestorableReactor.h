#pragma once

#include "utilities/reactors/AbstractReactor.h"

namespace Common::Behaviours::Reactors {

// A reactor whose reaction can be undone: Restore goes back to the state recorded when the
// reactor was created, not to the state before the last React.
class AbstractRestorableReactor : public AbstractReactor {
public:
    virtual void Restore() = 0;
};

} // namespace Common::Behaviours::Reactors
