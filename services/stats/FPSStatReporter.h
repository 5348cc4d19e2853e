#pragma once

#include "core/states/GameMode.h"
#include "services/stats/StatReporter.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace Common::Managers {

// Averages the frame rate over windows of 10 s of unscaled time, separately per game mode; a
// window's record carries the average of the mode that is current when the window ends.
class FPSStatReporter : public StatReporter {
public:
    static constexpr float REPORT_TIME = 10;

    // The "fpsAvg" record: the average with two decimals and group separators, the mode's name
    // and additional data, which nothing in the game sets.
    struct FPSStat : StatsManager::Stat {
        FPSStat() { serversideId = "fpsAvg"; }
        std::string fps;
        std::string game_mode_name;
        std::optional<std::string> data;
        // "[FPSStat] Fps:{0} Mode:{1} Data:{2}".
        std::string ToString() const;
        std::string ToJSON() const override;
        static auto FieldDescription() {
            using Common::Utils::Field;
            return std::tuple_cat(std::tuple{Field("fps", &FPSStat::fps),
                                             Field("game_mode_name", &FPSStat::game_mode_name),
                                             Field("data", &FPSStat::data)},
                                  StatsManager::Stat::FieldDescription());
        }
    };

    FPSStatReporter();

    // Frames from now on count under `mode`.
    void SetGameMode(GameMode mode) { currentMode = mode; }
    // Text sent in the `data` of later records.
    void SetAdditionalData(std::string value) { additionalData = std::move(value); }

    // Adds the last frame's unscaled duration to the window and to the current mode; true once
    // the window exceeds 10 s.
    bool UpdateAndCheck() override;
    // The current mode's average; resets the window and the current mode's sums only.
    std::unique_ptr<StatsManager::Stat> GetStat() override;

private:
    float time = 0;
    GameMode currentMode = GameMode::Interface;
    std::optional<std::string> additionalData;
    std::map<GameMode, float> timeDeltaSums;
    std::map<GameMode, int> counters;
};

} // namespace Common::Managers
