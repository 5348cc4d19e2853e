#pragma once

#include "engine/object/Component.h"

#include <memory>

class ReferenceValue;

namespace Utils {

// Eases the object's forward direction toward the forward of the transform held by the
// reference, after all per-frame updates.
class ForwardCopier : public Engine::Component {
public:
    std::shared_ptr<ReferenceValue> CameraTransformReference;
    float LerpSpeed = 0;

protected:
    void LateUpdate() override;
};

} // namespace Utils
