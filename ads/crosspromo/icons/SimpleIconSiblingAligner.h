#pragma once

#include "engine/object/Component.h"

namespace Common::Managers {

// Keeps its object drawn above its siblings: every frame its parent is moved directly under the
// root of the hierarchy (keeping its local placement; a parent that is the root itself stays) and
// the object becomes its parent's last child.
class SimpleIconSiblingAligner : public Engine::Component {
protected:
    void Update() override;
};

} // namespace Common::Managers
