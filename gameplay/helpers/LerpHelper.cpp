/*
 * Stores progress and derives a linear blend from it. From 10 to 20 at progress 0.9, adding 0.3
 * stops at 1 and answers 20.
 */
#include "gameplay/helpers/LerpHelper.h"

#include "engine/math/Mathf.h"

void LerpHelper::Reset(float from, float to) {
    From = from;
    To = to;
    LerpValue = 0;
}

float LerpHelper::Process(float addition) {
    LerpValue = Engine::Mathf::Clamp01(LerpValue + addition);
    return From + (To - From) * LerpValue;
}
