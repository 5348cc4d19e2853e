#pragma once

#include "engine/input/KeyCode.h"
#include "engine/object/Component.h"

#include <vector>

namespace Engine {

// Lets a keyboard stand in for fingers on a touch control: while one of `keys` is held, a finger
// is held on the centre of the control's rectangle, as a player's thumb would be; with direction
// keys, the finger is held towards the held directions instead, `reach` of the way from the
// centre to the rectangle's edge (a stick pushed that way). The control reads the same touches as
// from a touch screen, so a desktop player can steer, jump and swing at once. The finger is lifted
// when the keys are let go or the control is disabled.
class KeyHeldTouch : public Component {
public:
    std::vector<KeyCode> keys;
    // Keys that push the finger up, down, left and right of the centre (any of each list).
    std::vector<KeyCode> up, down, left, right;
    float reach = 0.8f;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Lift();

    int finger_ = -1;
};

} // namespace Engine
