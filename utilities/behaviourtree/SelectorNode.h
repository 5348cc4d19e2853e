#pragma once

#include "utilities/behaviourtree/CompositeNode.h"

namespace Common::BehaviourTrees {

// Ticks its children in order until one does not fail and reports that child's status;
// FAILURE when all fail (or there are none). Every tick starts again at the first child.
class SelectorNode : public CompositeNode {
public:
    using CompositeNode::CompositeNode;

    void Update() override;
};

} // namespace Common::BehaviourTrees
