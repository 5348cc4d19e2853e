#pragma once

#include <cstddef>
#include <type_traits>

namespace Utils::ReadOnlyCollectionsEctension {

// Calls action on every element by index, re-reading the count before each step, so that an
// action that appends to the list also visits the new elements. Nothing for a null list.
template <class List, class Action> void ForEach(const List* list, Action&& action) {
    if (list == nullptr) {
        return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        action((*list)[i]);
    }
}
template <class List, class Action>
requires(!std::is_pointer_v<List>) void ForEach(const List& list, Action&& action) {
    ForEach(&list, action);
}

} // namespace Utils::ReadOnlyCollectionsEctension
