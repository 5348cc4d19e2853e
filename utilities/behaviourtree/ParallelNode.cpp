/*
 * Each child is ticked before its status is tested, so a finished child does not keep later ones
 * from running.
 */
#include "utilities/behaviourtree/ParallelNode.h"

namespace Common::BehaviourTrees {

void ParallelNode::Update() {
    bool allRunning = true;
    for (const auto& child : children) {
        child->Update();
        allRunning = allRunning && child->status() == Status::RUNNING;
    }
    SetStatus(allRunning ? Status::SUCCESS : Status::RUNNING);
}

} // namespace Common::BehaviourTrees
