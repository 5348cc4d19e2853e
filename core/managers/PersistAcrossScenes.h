#pragma once

#include "engine/object/Component.h"

namespace Common::Utils {

// Keeps its object's whole hierarchy (from the root down) alive through every later scene load
// and unload.
class PersistAcrossScenes : public Engine::Component {
protected:
    void Awake() override;
};

} // namespace Common::Utils
