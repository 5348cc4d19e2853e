/*
 * Measures what an object and its children draw, then projects that box to the screen.
 * MaximumBounds does the measuring and the other two functions build on it. Its result is relative
 * to the object's position, so code that needs world coordinates has to add that position back.
 */
#include "utilities/extensions/RenderersBounds.h"

#include "engine/object/Type.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/transform/Transform.h"

#include <algorithm>
#include <limits>

namespace Common::Utils {

using Engine::Bounds;
using Engine::Vector3;

Bounds RenderersBounds::MaximumBounds(Engine::GameObject* obj) {
    constexpr float kLargest = std::numeric_limits<float>::max();
    Vector3 minimum(kLargest, kLargest, kLargest);
    // Starting from inverted limits lets the first renderer replace both corners, whatever its
    // coordinates.
    Vector3 maximum = -minimum;
    Vector3 origin = obj->transform().position();
    for (Engine::Renderer* renderer : obj->GetComponentsInChildren<Engine::Renderer>(false)) {
        if (Engine::Type::OfObject(*renderer) == Engine::Type::Of<Engine::TrailRenderer>()) {
            continue;
        }
        Bounds world = renderer->bounds();
        minimum = Vector3::Min(minimum, world.min() - origin);
        maximum = Vector3::Max(maximum, world.max() - origin);
    }
    // With no renderer the corners cancel out to a zero center, while the size overflows to minus
    // infinity.
    return Bounds((minimum + maximum) / 2.0f, maximum - minimum);
}

Vector3 RenderersBounds::MiddlePoint(Engine::GameObject* obj) {
    return MaximumBounds(obj).center;
}

Engine::Rect RenderersBounds::Calculate3DElementRectOnUI(Engine::GameObject* element,
                                                         const Engine::Camera& cam, float rectMultiplier) {
    Bounds box = MaximumBounds(element);
    // The camera projects world points, so the relative center is moved back to world space first.
    box.center += element->transform().position();
    constexpr float kLargest = std::numeric_limits<float>::max();
    float minX = kLargest, minY = kLargest, maxX = -kLargest, maxY = -kLargest;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of corner picks one sign: 5 is binary 101 and gives (1, -1, 1).
        Vector3 signs((corner & 4) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 1) ? 1.0f : -1.0f);
        Vector3 onScreen = cam.WorldToScreenPoint(box.center + Vector3::Scale(signs, box.extents));
        minX = std::min(minX, onScreen.x);
        minY = std::min(minY, onScreen.y);
        maxX = std::max(maxX, onScreen.x);
        maxY = std::max(maxY, onScreen.y);
    }
    float width = (maxX - minX) * rectMultiplier;
    float height = (maxY - minY) * rectMultiplier;
    // Half of the growth goes to each side. For x from 100 to 200 and a multiplier of 1.5, the
    // width is 150 and the left edge 100 - 25 = 75.
    return {minX - (width - (maxX - minX)) / 2.0f, minY - (height - (maxY - minY)) / 2.0f, width, height};
}

} // namespace Common::Utils
