/*
 * Answers input queries from the current runtime's InputSystem, looked up afresh in each call.
 * Nothing is stored here, so answers change when InputSystem::BeginFrame applies the queued
 * events. Axis names are resolved here: keyboard axes come smoothed from InputSystem or raw from
 * the held keys, and mouse axes are scaled movement.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

#include <stdexcept>

namespace Engine {
namespace {

// A mouse move of 25 pixels gives an axis value of 2.5.
constexpr float MouseAxisScale = 0.1f;

// Two keys on the same side count once, and opposite sides cancel: A held with D gives 1 - 1 = 0.
float KeyAxisRaw(KeyCode negative, KeyCode negative2, KeyCode positive, KeyCode positive2) {
    InputSystem& in = InputSystem::Get();
    return (in.key(positive) || in.key(positive2) ? 1.0f : 0.0f) -
           (in.key(negative) || in.key(negative2) ? 1.0f : 0.0f);
}

} // namespace

int Input::touchCount() {
    return static_cast<int>(touches().size());
}

// This is the live list, which the next BeginFrame changes; copy it to keep it.
const std::vector<Touch>& Input::touches() {
    return InputSystem::Get().touches();
}

// Returns a copy, which later frames leave alone. An index outside 0 to touchCount() - 1 throws
// instead of reading past the list.
Touch Input::GetTouch(int index) {
    const auto& all = touches();
    if (index < 0 || index >= static_cast<int>(all.size())) {
        throw std::out_of_range("Input::GetTouch: index " + std::to_string(index) + " out of bounds");
    }
    return all[static_cast<size_t>(index)];
}

bool Input::GetMouseButton(int button) {
    return InputSystem::Get().mouseButton(button);
}

bool Input::GetMouseButtonDown(int button) {
    return InputSystem::Get().mouseButtonDown(button);
}

bool Input::GetMouseButtonUp(int button) {
    return InputSystem::Get().mouseButtonUp(button);
}

Vector3 Input::mousePosition() {
    Vector2 p = InputSystem::Get().mousePosition();
    return {p.x, p.y, 0};
}

float Input::mouseScrollDelta() {
    return InputSystem::Get().mouseScroll();
}

float Input::GetAxis(const std::string& name) {
    InputSystem& in = InputSystem::Get();
    if (name == "Horizontal") {
        // Index 0 is horizontal and 1 vertical, the order of the targets in
        // InputSystem::UpdateAxes.
        return in.smoothedAxis(0);
    }
    if (name == "Vertical") {
        return in.smoothedAxis(1);
    }
    // The mouse axes have no smoothing, so they share the raw path with unknown names.
    return GetAxisRaw(name);
}

float Input::GetAxisRaw(const std::string& name) {
    InputSystem& in = InputSystem::Get();
    if (name == "Horizontal") {
        return KeyAxisRaw(KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow);
    }
    if (name == "Vertical") {
        return KeyAxisRaw(KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow);
    }
    if (name == "Mouse X") {
        return in.mouseDelta().x * MouseAxisScale;
    }
    if (name == "Mouse Y") {
        return in.mouseDelta().y * MouseAxisScale;
    }
    if (name == "Mouse ScrollWheel") {
        return in.mouseScroll() * MouseAxisScale;
    }
    return 0;
}

bool Input::GetKey(KeyCode key) {
    return InputSystem::Get().key(key);
}

bool Input::GetKeyDown(KeyCode key) {
    return InputSystem::Get().keyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    return InputSystem::Get().keyUp(key);
}

const std::string& Input::inputString() {
    return InputSystem::Get().inputString();
}

} // namespace Engine
