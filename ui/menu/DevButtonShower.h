#pragma once

#include "engine/object/Component.h"

#include <string>

namespace MainMenu {

// The header's button that opens the cheat tab, for developers only: its object shows while
// developer mode is on and the player's upper-cased nickname holds DeveloperMarker, and stays
// hidden otherwise. When developer mode turns on later, the button shows if the nickname holds the
// marker (turning the mode on never hides it). The menu builds it in a developer build only and
// wires its click.
class DevButtonShower : public Engine::Component {
public:
    static constexpr const char* DeveloperMarker = "_Q#K";

    // Shows the button's object when the nickname holds the marker.
    void Show();

protected:
    void Awake() override;

private:
    static bool NicknameHasMarker();
};

} // namespace MainMenu
