/*
 * Each update blends the latest frame time into a running average and writes it, with its inverse
 * as the rate, to the text on the same object.
 */
#include "devtools/profiling/utils/FPSDisplay.h"

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

#include <cstdio>

namespace Common::Utils {

void FPSDisplay::Update() {
    // Moves a tenth of the way to the new value: from 0, steady 20 ms frames give 2 ms, then 3.8
    // ms.
    deltaTime += (Engine::Time::deltaTime() - deltaTime) * 0.1f;
    auto* label = gameObject()->GetComponent<Engine::Text>();
    if (!label) {
        return;
    }
    if (Engine::Time::timeScale() == 0) {
        label->text.clear();
        return;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", static_cast<double>(deltaTime) * 1000.0,
                  1.0 / static_cast<double>(deltaTime));
    label->text = text;
}

} // namespace Common::Utils
