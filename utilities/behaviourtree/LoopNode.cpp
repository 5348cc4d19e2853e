#include "utilities/behaviourtree/LoopNode.h"

namespace Common::BehaviourTrees {

void LoopNode::Update() {
    if (children.empty()) {
        return;
    }
    // Past the end also after children were removed from the list.
    if (currentNodeIndex < 0 || static_cast<size_t>(currentNodeIndex) >= children.size()) {
        currentNodeIndex = 0;
    }
    Node& child = *children[static_cast<size_t>(currentNodeIndex)];
    child.Update();
    if (child.status() != Status::RUNNING) {
        ++currentNodeIndex;
    }
}

} // namespace Common::BehaviourTrees
