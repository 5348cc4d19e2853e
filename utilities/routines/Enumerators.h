#pragma once

#include "engine/random/Random.h"
#include "engine/routines/Routine.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace Common::Utils {

// An endless walk over a list, in order, starting over after the last item. It reads the list
// at every step, so items added meanwhile join the cycle.
template <class T> class LoopSequence {
public:
    explicit LoopSequence(const std::vector<T>& list) : list_(list) {}

    // The next item; std::out_of_range when the list is empty.
    const T& Next() {
        if (list_.empty()) {
            throw std::out_of_range("Loop over an empty list");
        }
        index_ = started_ ? (index_ + 1) % list_.size() : 0;
        started_ = true;
        return list_[index_];
    }

private:
    const std::vector<T>& list_;
    std::size_t index_ = 0;
    bool started_ = false;
};

// An endless run of random items of a list that never gives the same index twice in a row (and,
// with two or more items, never index 0 first). With one item it repeats that item.
template <class T> class RandomButNotPreviousSequence {
public:
    explicit RandomButNotPreviousSequence(const std::vector<T>& list) : list_(list) {}

    // The next item; std::out_of_range when the list is empty.
    const T& Next() {
        if (list_.empty()) {
            throw std::out_of_range("RandomButNotPrevious over an empty list");
        }
        if (list_.size() > 1) {
            do {
                index_ = Engine::Random::Range(0, int(list_.size()));
            } while (index_ == last_);
        } else {
            index_ = 0;
        }
        last_ = index_;
        return list_[std::size_t(index_)];
    }

private:
    const std::vector<T>& list_;
    int last_ = 0;
    int index_ = 0;
};

class Enumerators {
public:
    // Waits `delay` seconds of real (unscaled) time, checked once per frame; ends at once for a
    // delay of 0 or less.
    static Engine::Routine WaitForRealSeconds(float delay);

    template <class T> static LoopSequence<T> Loop(const std::vector<T>& list) {
        return LoopSequence<T>(list);
    }
    template <class T>
    static RandomButNotPreviousSequence<T> RandomButNotPrevious(const std::vector<T>& list) {
        return RandomButNotPreviousSequence<T>(list);
    }
};

} // namespace Common::Utils
