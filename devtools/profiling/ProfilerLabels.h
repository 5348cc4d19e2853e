#pragma once

namespace Common::Utils {

// The frame profiler's labels over every screen, side by side at the top-left corner: the report of the frame's phases (FPSDisplay on FrameLatencyStats) and the smoothed
// frame time and rate (Common::Utils::FPSDisplay). Made once; later calls do nothing.
class ProfilerLabels {
public:
    static constexpr const char* CanvasName = "ProfilerLabels";
    static void Show();
};

} // namespace Common::Utils
