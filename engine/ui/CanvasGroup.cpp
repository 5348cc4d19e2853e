/*
 * Combines the settings of nested canvas groups for one object by walking from it up through its
 * parents. The three static queries share ForEachGroup and differ only in how they fold a group
 * in: alpha multiplies, the two flags are and-ed. Nothing is cached, so a changed group counts
 * from the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/object/GameObject.h"

#include <algorithm>

namespace Engine {
namespace {

// Visits the enabled groups from `object` up, stopping after one that ignores its parents.
template <class F> void ForEachGroup(const GameObject* object, F&& visit) {
    for (const GameObject* o = object; o; o = o->parent()) {
        bool stop = false;
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (group->IsEnabled()) {
                visit(*group);
                // The stop takes effect after the whole object is visited, so other groups beside
                // this one still count.
                stop = stop || group->ignoreParentGroups;
            }
        }
        if (stop) {
            return;
        }
    }
}

} // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::AlphaAt(const GameObject* object) {
    float alpha = 1;
    // Two nested groups at 0.5 give 0.25; with no enabled group the result stays 1.
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha_; });
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject* object) {
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { result = result && g.interactable; });
    return result;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* object) {
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { result = result && g.blocksRaycasts; });
    return result;
}

} // namespace Engine
