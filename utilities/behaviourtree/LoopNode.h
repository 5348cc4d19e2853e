#pragma once

#include "utilities/behaviourtree/CompositeNode.h"

#include <cstdint>

namespace Common::BehaviourTrees {

// Ticks one child per tick: the same child for as long as it reports RUNNING, then, on the tick
// after it finished (succeeded or failed), the next one, starting over after the last. Its own
// status is always RUNNING. Without children a tick does nothing.
class LoopNode : public CompositeNode {
public:
    template <class... Nodes>
    requires(std::convertible_to<Nodes, std::shared_ptr<Node>>&&...) explicit LoopNode(Nodes... nodes)
        : CompositeNode(std::move(nodes)...) {
        SetStatus(Status::RUNNING);
    }

    // The child to tick next.
    int32_t currentNodeIndex = 0;

    void Update() override;
};

} // namespace Common::BehaviourTrees
