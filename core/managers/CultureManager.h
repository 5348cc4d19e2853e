#pragma once

#include "engine/object/Component.h"

// Switches the process to the invariant ("C") locale when created, so that number parsing and
// formatting that follow the current locale use "." as the decimal separator.
class CultureManager : public Engine::Component {
protected:
    void Awake() override;
};
