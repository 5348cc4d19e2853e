#pragma once

#include "ui/toasts/TopNotification.h"

namespace Common::GameUI {

// The toaster's panel: always shown at the centre of its parent (the main canvas once lifted).
class Toast : public TopNotification {
protected:
    void PrepareToShow(bool setAtTop) override;
};

} // namespace Common::GameUI
