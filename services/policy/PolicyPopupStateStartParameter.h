#pragma once

#include "core/states/PolicyPopupData.h"
#include "core/states/StartParameter.h"

#include <functional>
#include <memory>
#include <queue>
#include <utility>

namespace States {

// What the consent popup is started with: the pages to show in order and the action run after
// the last one is accepted (may be empty).
class PolicyPopupStateStartParameter : public Common::Managers::States::StartParameter {
public:
    PolicyPopupStateStartParameter(std::queue<PolicyPopupData> popupDataQueue, std::function<void()> onFinish)
        : popupDataQueue(std::move(popupDataQueue)), onFinish(std::move(onFinish)) {}

    static std::shared_ptr<PolicyPopupStateStartParameter>
    DefaultStartState(std::queue<PolicyPopupData> popupDataQueue, std::function<void()> onFinish) {
        return std::make_shared<PolicyPopupStateStartParameter>(std::move(popupDataQueue),
                                                                std::move(onFinish));
    }

    std::queue<PolicyPopupData> popupDataQueue;
    std::function<void()> onFinish;
};

} // namespace States
