#pragma once

#include "core/states/UIConnector.h"

namespace States {

// The empty screen's view: it holds nothing.
class DummyStateConnector : public Common::Managers::States::UI::UIConnector {};

} // namespace States
