/*
 * A RUNNING child also ends the pass, and the children before it are ticked again next time.
 */
#include "utilities/behaviourtree/SequenceNode.h"

namespace Common::BehaviourTrees {

void SequenceNode::Update() {
    for (const auto& child : children) {
        child->Update();
        if (child->status() != Status::SUCCESS) {
            SetStatus(child->status());
            return;
        }
    }
    SetStatus(Status::SUCCESS);
}

} // namespace Common::BehaviourTrees
