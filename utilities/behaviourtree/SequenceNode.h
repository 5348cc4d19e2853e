#pragma once

#include "utilities/behaviourtree/CompositeNode.h"

namespace Common::BehaviourTrees {

// Ticks its children in order until one does not succeed and reports that child's status;
// SUCCESS when all succeed (or there are none). Every tick starts again at the first child.
class SequenceNode : public CompositeNode {
public:
    using CompositeNode::CompositeNode;

    void Update() override;
};

} // namespace Common::BehaviourTrees
