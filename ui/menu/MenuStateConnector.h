#pragma once

#include "core/states/UIConnector.h"

namespace MainMenu {

// The main menu's view.
class MenuStateConnector : public Common::Managers::States::UI::UIConnector {};

} // namespace MainMenu
