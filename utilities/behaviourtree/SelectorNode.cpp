/*
 * The early return leaves later children unticked, so they keep the status of an earlier tick.
 */
#include "utilities/behaviourtree/SelectorNode.h"

namespace Common::BehaviourTrees {

void SelectorNode::Update() {
    for (const auto& child : children) {
        child->Update();
        if (child->status() != Status::FAILURE) {
            SetStatus(child->status());
            return;
        }
    }
    SetStatus(Status::FAILURE);
}

} // namespace Common::BehaviourTrees
