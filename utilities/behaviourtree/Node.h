#pragma once

#include "utilities/behaviourtree/Status.h"

namespace Common::BehaviourTrees {

// A node of a behaviour tree: each Update performs one tick and records its outcome in status.
// Games derive their conditions and actions from it.
class Node {
public:
    virtual ~Node() = default;

    virtual void Update() = 0;

    Status status() const { return status_; }
    void SetStatus(Status status) { status_ = status; }

protected:
    Node() = default;
    explicit Node(Status initial) : status_(initial) {}

private:
    Status status_ = Status::SUCCESS;
};

} // namespace Common::BehaviourTrees
