#pragma once

#include "engine/object/Type.h"

namespace Utils {

// Marks a field as wanting the manager of one service type. Nothing reads the mark: managers are
// looked up with Manager::Get.
class ManagerInjectAttribute {
public:
    explicit ManagerInjectAttribute(const Engine::Type& type) : type_(&type) {}
    const Engine::Type& Type() const { return *type_; }

private:
    const Engine::Type* type_;
};

} // namespace Utils
