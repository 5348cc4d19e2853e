#pragma once

#include "core/states/NimboUIState.h"
#include "ui/menu/MenuStateConnector.h"

namespace MainMenu {

// The main-menu screen: pushed once per run by the loading screen, it stays above it for the
// rest of the run; every later screen is pushed over it and the game comes back to it by popping.
class MenuState : public States::NimboUIState<MenuStateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/MenuStateConnector";

    MenuState() { uiTemplateResource = viewTemplate; }
};

} // namespace MainMenu
