#pragma once

#include "economy/achievements/Achievement.h"
#include "engine/resources/Asset.h"

#include <memory>
#include <vector>

namespace Common::Managers {

// The achievements a game describes, in the order they are listed.
class AchievementsList : public Engine::Asset {
public:
    explicit AchievementsList(std::string name = {}) : Engine::Asset(std::move(name)) {}

    std::vector<std::shared_ptr<Achievement>> availableAchievements;
};

} // namespace Common::Managers
