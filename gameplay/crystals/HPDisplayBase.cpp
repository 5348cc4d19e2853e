/*
 * Starts a display at full health unless StartAsFull is off.
 */
#include "gameplay/crystals/HPDisplayBase.h"

void HPDisplayBase::Awake() {
    if (StartAsFull) {
        SetHPPercent(1);
    }
}
