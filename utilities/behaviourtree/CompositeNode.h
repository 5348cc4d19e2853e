#pragma once

#include "utilities/behaviourtree/Node.h"

#include <concepts>
#include <memory>
#include <vector>

namespace Common::BehaviourTrees {

// A node that ticks its children by its own rule. A node may sit under several parents; it is
// then ticked once per parent per tick.
class CompositeNode : public Node {
public:
    // In tick order.
    std::vector<std::shared_ptr<Node>> children;

    template <class... Nodes>
    requires(std::convertible_to<Nodes, std::shared_ptr<Node>>&&...) explicit CompositeNode(Nodes... nodes) {
        Add(std::move(nodes)...);
    }

    // Appends the nodes, in order; they are ticked from the next tick on.
    template <class... Nodes>
    requires(std::convertible_to<Nodes, std::shared_ptr<Node>>&&...) void Add(Nodes... nodes) {
        (children.push_back(std::move(nodes)), ...);
    }
};

} // namespace Common::BehaviourTrees
