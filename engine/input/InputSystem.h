#pragma once

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Runtime.h"

#include <array>
#include <deque>
#include <set>
#include <string>
#include <vector>

namespace Engine {

class InputSystem;

// Where device events come from (the window display). Polled at the start of every frame.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void PollInput(InputSystem& input) = 0;
};

// The runtime's input: raw events are pushed in (by the window display from SDL, or by tests and
// scripted runs through the same calls) and become the frame's state at the start of the next
// frame (BeginFrame), which Input reads. Positions are screen pixels with the origin at the
// bottom-left corner, Y up.
//
// The mouse acts as one finger: while its left button is held it is a touch with the lowest free
// finger id (0 when no real finger is down), so touch-driven controls work with it.
//
// Each finger, mouse button and key changes at most once per frame: a press and a release pushed
// before the same frame show as a press in that frame and a release in the next, so no tap is lost.
class InputSystem final : public FrameSystem {
public:
    InputSystem();
    ~InputSystem() override;
    // The current runtime's input, made (and registered as a frame system) on first use.
    static InputSystem& Get();

    void SetSource(InputSource* source) { source_ = source; }

    // --- events ---
    // A finger goes down; answers its finger id.
    int BeginTouch(const Vector2& position);
    void MoveTouch(int fingerId, const Vector2& position);
    void EndTouch(int fingerId, const Vector2& position);
    void CancelTouch(int fingerId);
    void MoveMouse(const Vector2& position);
    // Buttons 0 (left), 1 (right), 2 (middle).
    void SetMouseButton(int button, bool down);
    void ScrollMouse(float delta);
    void SetKey(KeyCode key, bool down);
    // Typed text (UTF-8); "\b" stands for a backspace and "\n" for the return key.
    void TypeText(const std::string& text);
    // Drops held fingers, buttons and keys (focus lost): fingers end as Canceled.
    void ReleaseAll();

    // --- the frame's state ---
    const std::vector<Touch>& touches() const { return touches_; }
    bool mouseButton(int button) const { return ValidButton(button) && mouseHeld_[button]; }
    bool mouseButtonDown(int button) const { return ValidButton(button) && mouseDown_[button]; }
    bool mouseButtonUp(int button) const { return ValidButton(button) && mouseUp_[button]; }
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseDelta() const { return mouseDelta_; }
    float mouseScroll() const { return scroll_; }
    bool key(KeyCode k) const { return keysHeld_.count(k) > 0; }
    bool keyDown(KeyCode k) const { return keysDown_.count(k) > 0; }
    bool keyUp(KeyCode k) const { return keysUp_.count(k) > 0; }
    const std::string& inputString() const { return text_; }
    // Smoothed keyboard axis value in [-1, 1] ("Horizontal" or "Vertical").
    float smoothedAxis(int axis) const { return axes_[static_cast<size_t>(axis)]; }

    void BeginFrame() override;

private:
    enum class Kind {
        TouchBegin,
        TouchMove,
        TouchEnd,
        TouchCancel,
        MouseMove,
        MouseButton,
        Scroll,
        Key,
        Text
    };
    struct Event {
        Kind kind;
        int id = 0; // finger id, mouse button or key
        Vector2 position;
        bool down = false;
        float amount = 0;
        std::string text;
    };
    static bool ValidButton(int button) { return button >= 0 && button < 3; }
    // What an event changes: 1 a finger, 2 a mouse button, 3 a key, 0 nothing that waits.
    static int SourceOf(Kind kind);
    int AllocateFingerId();
    Touch* FindTouch(int fingerId);
    // Applies one event; false when it must wait for the next frame.
    bool Apply(const Event& event, std::set<int>& changedFingers, std::set<int>& changedButtons,
               std::set<KeyCode>& changedKeys);
    void UpdateAxes(float dt);

    InputSource* source_ = nullptr;
    std::deque<Event> queue_;
    std::set<int> usedFingerIds_;
    int mouseFingerId_ = -1; // while the left button is held
    std::vector<Touch> touches_;
    std::array<bool, 3> mouseHeld_{}, mouseDown_{}, mouseUp_{};
    Vector2 mousePosition_, mouseDelta_;
    float scroll_ = 0;
    std::set<KeyCode> keysHeld_, keysDown_, keysUp_;
    std::string text_;
    std::array<float, 2> axes_{};
};

} // namespace Engine
