#pragma once

namespace Common::Utils::QueueExtension {

// Enqueues every element of enu in enumeration order.
template <class Queue, class Range> void EnqueueRange(Queue& queue, const Range& enu) {
    for (const auto& item : enu) {
        queue.push(item);
    }
}

} // namespace Common::Utils::QueueExtension
