/*
 * Accumulates frame durations and frame counts per game mode and turns them into an average frame
 * rate. UpdateAndCheck is meant to run once per frame, and GetStat to follow when it returns true,
 * before the mode changes.
 */
#include "services/stats/FPSStatReporter.h"

#include "engine/time/Time.h"
#include "utilities/extensions/StringExtensions.h"
#include "utilities/json/JSONHelper.h"

namespace Common::Managers {

std::string FPSStatReporter::FPSStat::ToString() const {
    return StringExtensions::Formatted("[FPSStat] Fps:{0} Mode:{1} Data:{2}", fps, game_mode_name,
                                       data.value_or(""));
}

std::string FPSStatReporter::FPSStat::ToJSON() const {
    return Common::Utils::JSONHelper::ToJSON(*this, 0, false);
}

FPSStatReporter::FPSStatReporter()
    : timeDeltaSums{{GameMode::Interface, 0.0f}, {GameMode::Gameplay, 0.0f}}, counters{
                                                                                  {GameMode::Interface, 0},
                                                                                  {GameMode::Gameplay, 0}} {}

bool FPSStatReporter::UpdateAndCheck() {
    const float delta = Engine::Time::unscaledDeltaTime();
    // The window's time runs on across mode changes, while the sums below split it by mode.
    time += delta;
    timeDeltaSums[currentMode] += delta;
    counters[currentMode] += 1;
    return time > REPORT_TIME;
}

std::unique_ptr<StatsManager::Stat> FPSStatReporter::GetStat() {
    // The reciprocal of the mean frame duration: 300 frames over 10 s average 0.0333 s, which
    // gives "30.00". The current mode needs at least one counted frame, which the preceding
    // UpdateAndCheck provides.
    const float average = 1.0f / (timeDeltaSums[currentMode] / static_cast<float>(counters[currentMode]));
    auto stat = std::make_unique<FPSStat>();
    stat->fps = StringExtensions::Formatted("{0:N2}", average);
    stat->game_mode_name = GameModeName(currentMode);
    stat->data = additionalData;
    // Frames of the other mode stay in its sums and enter the average of a later window that ends
    // in that mode.
    timeDeltaSums[currentMode] = 0;
    counters[currentMode] = 0;
    time = 0;
    return stat;
}

} // namespace Common::Managers
