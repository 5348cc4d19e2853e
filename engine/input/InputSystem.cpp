/*
 * Turns pushed device events into a snapshot for each frame. The push methods append to queue_ and
 * leave the visible state alone. BeginFrame polls the source, clears the last frame's changes and
 * runs the queue through Apply, which updates touches, mouse, keys and text; events that Apply
 * refuses stay queued in order. UpdateAxes then moves the two keyboard axes according to the keys
 * now held. Finger ids are reserved when a touch is pushed and given back when its lift is
 * applied.
 */
#include "engine/input/InputSystem.h"

#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Keyboard axes: units per second towards the pressed direction and back to rest.
constexpr float AxisSensitivity = 3.0f;
constexpr float AxisGravity = 3.0f;

float AxisTarget(const std::set<KeyCode>& held, KeyCode negative, KeyCode negative2, KeyCode positive,
                 KeyCode positive2) {
    float value = 0;
    if (held.count(negative) || held.count(negative2)) {
        value -= 1;
    }
    if (held.count(positive) || held.count(positive2)) {
        value += 1;
    }
    return value;
}

} // namespace

// Together with the event's id this names what BeginFrame blocks: finger 1 becomes (1, 1) and
// mouse button 1 becomes (2, 1), so they don't hold each other up.
int InputSystem::SourceOf(Kind kind) {
    switch (kind) {
    case Kind::TouchBegin:
    case Kind::TouchMove:
    case Kind::TouchEnd:
    case Kind::TouchCancel:
        return 1;
    case Kind::MouseButton:
        return 2;
    case Kind::Key:
        return 3;
    default:
        return 0;
    }
}

InputSystem::InputSystem() {
    Runtime::Current().AddSystem(this);
}

InputSystem::~InputSystem() {
    Runtime::Current().RemoveSystem(this);
}

InputSystem& InputSystem::Get() {
    return Runtime::Current().Local<InputSystem>();
}

// The id is taken before the touch is visible, so two fingers pushed before the same frame get
// different ids. With 0 and 2 in use the answer is 1.
int InputSystem::AllocateFingerId() {
    int id = 0;
    while (usedFingerIds_.count(id)) {
        ++id;
    }
    usedFingerIds_.insert(id);
    return id;
}

int InputSystem::BeginTouch(const Vector2& position) {
    int id = AllocateFingerId();
    queue_.push_back({Kind::TouchBegin, id, position});
    return id;
}

void InputSystem::MoveTouch(int fingerId, const Vector2& position) {
    queue_.push_back({Kind::TouchMove, fingerId, position});
}

void InputSystem::EndTouch(int fingerId, const Vector2& position) {
    queue_.push_back({Kind::TouchEnd, fingerId, position});
}

void InputSystem::CancelTouch(int fingerId) {
    queue_.push_back({Kind::TouchCancel, fingerId});
}

void InputSystem::MoveMouse(const Vector2& position) {
    queue_.push_back({Kind::MouseMove, 0, position});
    if (mouseFingerId_ >= 0) {
        MoveTouch(mouseFingerId_, position);
    }
}

void InputSystem::SetMouseButton(int button, bool down) {
    if (!ValidButton(button)) {
        return;
    }
    queue_.push_back({Kind::MouseButton, button, {}, down});
    if (button != 0) {
        return;
    }
    // The position the mouse will have when this event is applied: the last one pushed.
    Vector2 at = mousePosition_;
    for (const Event& e : queue_) {
        if (e.kind == Kind::MouseMove) {
            at = e.position;
        }
    }
    // mouseFingerId_ filters repeats: a second press without a release starts no second touch, and
    // a release without a press ends none.
    if (down && mouseFingerId_ < 0) {
        mouseFingerId_ = BeginTouch(at);
    } else if (!down && mouseFingerId_ >= 0) {
        EndTouch(mouseFingerId_, at);
        mouseFingerId_ = -1;
    }
}

void InputSystem::ScrollMouse(float delta) {
    queue_.push_back({Kind::Scroll, 0, {}, false, delta});
}

void InputSystem::SetKey(KeyCode key, bool down) {
    queue_.push_back({Kind::Key, static_cast<int>(key), {}, down});
}

void InputSystem::TypeText(const std::string& text) {
    queue_.push_back({Kind::Text, 0, {}, false, 0, text});
}

// Queues ordinary releases, so the state changes at the next BeginFrame. The calls made here leave
// usedFingerIds_ and keysHeld_ unaltered, which keeps the loops over them valid.
void InputSystem::ReleaseAll() {
    for (int id : usedFingerIds_) {
        // The mouse's finger is ended by SetMouseButton(0, false) below, which also resets
        // mouseFingerId_.
        if (id != mouseFingerId_) {
            CancelTouch(id);
        }
    }
    for (int button = 0; button < 3; ++button) {
        SetMouseButton(button, false);
    }
    for (KeyCode k : keysHeld_) {
        SetKey(k, false);
    }
}

Touch* InputSystem::FindTouch(int fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

// True means the event is used up, even if it had no effect. False is returned before any state is
// touched, so the same event can be tried again next frame. The changed sets hold what has already
// gone down or up in this frame.
bool InputSystem::Apply(const Event& e, std::set<int>& changedFingers, std::set<int>& changedButtons,
                        std::set<KeyCode>& changedKeys) {
    switch (e.kind) {
    case Kind::TouchBegin:
        // A reused id waits until the old touch has been removed, or two entries would share it.
        if (changedFingers.count(e.id) || FindTouch(e.id)) {
            return false;
        }
        touches_.push_back({e.id, e.position, {}, TouchPhase::Began});
        changedFingers.insert(e.id);
        return true;
    case Kind::TouchMove: {
        Touch* t = FindTouch(e.id);
        if (!t) {
            return true; // a finger that is gone
        }
        // A finger that began this frame keeps its Began phase and start position.
        if (changedFingers.count(e.id)) {
            return false;
        }
        // Moves within a frame add up: x from 10 to 14 and then to 20 gives 4 + 6 = 10. They are
        // not entered in changedFingers, so a lift can still follow in the same frame.
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        t->phase = TouchPhase::Moved;
        return true;
    }
    case Kind::TouchEnd:
    case Kind::TouchCancel: {
        Touch* t = FindTouch(e.id);
        if (!t) {
            return true;
        }
        if (changedFingers.count(e.id)) {
            return false;
        }
        // A cancel carries no position, so the touch stays where it was.
        if (e.kind == Kind::TouchEnd) {
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
        }
        t->phase = e.kind == Kind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
        changedFingers.insert(e.id);
        // Reported as lifted this frame and gone the next: a finger pushed from now on may take the id.
        usedFingerIds_.erase(e.id);
        return true;
    }
    case Kind::MouseMove:
        mouseDelta_ += e.position - mousePosition_;
        mousePosition_ = e.position;
        return true;
    case Kind::MouseButton: {
        size_t b = static_cast<size_t>(e.id);
        if (mouseHeld_[b] == e.down) {
            return true;
        }
        if (changedButtons.count(e.id)) {
            return false;
        }
        mouseHeld_[b] = e.down;
        (e.down ? mouseDown_ : mouseUp_)[b] = true;
        changedButtons.insert(e.id);
        return true;
    }
    case Kind::Scroll:
        scroll_ += e.amount;
        return true;
    case Kind::Key: {
        KeyCode k = static_cast<KeyCode>(e.id);
        // A set's count is 0 or 1, so this catches key repeats and releases of keys that aren't
        // held.
        if (keysHeld_.count(k) == static_cast<size_t>(e.down)) {
            return true;
        }
        if (changedKeys.count(k)) {
            return false;
        }
        if (e.down) {
            keysHeld_.insert(k);
            keysDown_.insert(k);
        } else {
            keysHeld_.erase(k);
            keysUp_.insert(k);
        }
        changedKeys.insert(k);
        return true;
    }
    case Kind::Text:
        text_ += e.text;
        return true;
    }
    return true;
}

void InputSystem::BeginFrame() {
    // Polled before the queue is worked through, so what the source pushes now counts for this
    // frame.
    if (source_) {
        source_->PollInput(*this);
    }
    // Fingers reported as lifted last frame are gone now.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2();
    }
    mouseDown_ = {};
    mouseUp_ = {};
    mouseDelta_ = Vector2();
    scroll_ = 0;
    keysDown_.clear();
    keysUp_.clear();
    text_.clear();

    // Events in order; those of a finger, button or key that already changed this frame wait,
    // together with everything after them for the same finger, button or key.
    std::set<int> changedFingers, changedButtons;
    std::set<KeyCode> changedKeys;
    std::set<std::pair<int, int>> blocked; // (kind of source, id)
    std::deque<Event> waiting;
    for (Event& e : queue_) {
        std::pair<int, int> source{SourceOf(e.kind), e.id};
        // The block is needed besides Apply's answer. When press, release and press of a key
        // arrive together, the release waits; without the block the second press would match the
        // still held key and be dropped. With it, the three show in three successive frames.
        if ((source.first != 0 && blocked.count(source)) ||
            !Apply(e, changedFingers, changedButtons, changedKeys)) {
            // Apply doesn't refuse kinds with source 0, so mouse movement, scrolling and text go
            // through even while a key waits.
            blocked.insert(source);
            waiting.push_back(std::move(e));
        }
    }
    queue_ = std::move(waiting);
    // Comes last so that keys changed just now already steer the axes.
    UpdateAxes(Time::unscaledDeltaTime());
}

void InputSystem::UpdateAxes(float dt) {
    float targets[2] = {
        AxisTarget(keysHeld_, KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow),
        AxisTarget(keysHeld_, KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow),
    };
    for (size_t i = 0; i < 2; ++i) {
        float& value = axes_[i];
        float target = targets[i];
        if (target == 0) {
            float step = AxisGravity * dt;
            // Stops at 0 instead of stepping past it: with dt 0.1 the step is 0.3, so 0.8 becomes
            // 0.5 and 0.2 becomes 0.
            value = std::abs(value) <= step ? 0 : value - std::copysign(step, value);
        } else {
            // Snap through zero when the direction reverses.
            if (value * target < 0) {
                value = 0;
            }
            // From 0.5 with the opposite key held and dt 0.1, the value is reset to 0 and reaches
            // -0.3 in the same frame.
            value = std::clamp(value + target * AxisSensitivity * dt, -1.0f, 1.0f);
        }
    }
}

} // namespace Engine
