#pragma once

#include "core/managers/Manager.h"

namespace Common::Managers {

// The screen orientations the game allows: portrait (upright or upside down) or landscape (left
// or right), with automatic rotation within them. A desktop window has no orientation to set, so
// the allowed orientations are only recorded.
class ScreenOrientationManager : public Manager {
public:
    enum class EOrientation { PORTRAIT = 0, LANDSCAPE = 1 };

    struct AllowedOrientations {
        bool portrait = false;
        bool portraitUpsideDown = false;
        bool landscapeLeft = false;
        bool landscapeRight = false;
    };

    // Scene data.
    EOrientation orientation = EOrientation::PORTRAIT;

    // What Init allowed.
    const AllowedOrientations& allowedOrientations() const { return allowed; }
    // Whether the screen turns by itself within the allowed orientations (set by Init).
    bool autoRotation() const { return autoRotation_; }

protected:
    void Init() override;

private:
    AllowedOrientations allowed;
    bool autoRotation_ = false;
};

} // namespace Common::Managers
