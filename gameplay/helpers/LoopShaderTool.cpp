/*
 * Advances both counters, then hands their scaled values to the material if one is set.
 */
#include "gameplay/helpers/LoopShaderTool.h"

#include "engine/math/Mathf.h"

#include <cmath>

void LoopShaderTool::Update() {
    // A remainder by zero would turn the counters into NaN.
    if (counterSize != 0) {
        counterValue = Iter + std::fmod(counterValue, counterSize);
        counterValueSin = IterSin + std::fmod(counterValueSin, counterSize);
        // At 100 the step becomes -1; as 100 mod 100 is 0, the next value is -1.
        if (counterValueSin == counterSize || counterValueSin == -counterSize) {
            IterSin = -IterSin;
        }
    }
    if (TargetMaterial) {
        TargetMaterial->SetFloat("_SinSpeed", counterValueSin / 100 * Engine::Mathf::PI);
        TargetMaterial->SetFloat("_Looper", counterValue / 100);
    }
}
