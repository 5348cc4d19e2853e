#pragma once

#include "utilities/behaviourtree/CompositeNode.h"

namespace Common::BehaviourTrees {

// Ticks every child each tick. Reports SUCCESS while every child is still RUNNING after its
// tick (also with no children), RUNNING as soon as one of them has finished or failed.
class ParallelNode : public CompositeNode {
public:
    using CompositeNode::CompositeNode;

    void Update() override;
};

} // namespace Common::BehaviourTrees
