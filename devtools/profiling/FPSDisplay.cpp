/*
 * Copies the profiler's current report into the label, or skips it when no label is set.
 */
#include "devtools/profiling/FPSDisplay.h"

#include "devtools/profiling/FrameLatencyStats.h"

void FPSDisplay::Update() {
    if (Engine::Text* text = FPSText.Get()) {
        text->text = Common::Utils::FrameLatencyStats::get()->GetLogs();
    }
}
