/*
 * Each frame compares the hierarchy with the wanted order first and changes it only where it
 * differs, so an object already in place causes no reparenting or reordering.
 */
#include "ads/crosspromo/icons/SimpleIconSiblingAligner.h"

#include "engine/transform/Transform.h"

namespace Common::Managers {

void SimpleIconSiblingAligner::Update() {
    Engine::Transform& own = transform();
    Engine::Transform* parent = own.parent();
    if (!parent) {
        return;
    }
    Engine::Transform* root = own.root();
    if (parent != root && parent->parent() != root) {
        parent->SetParent(root, false);
    }
    if (parent->GetChild(parent->childCount() - 1) != &own) {
        own.SetAsLastSibling();
    }
}

} // namespace Common::Managers
