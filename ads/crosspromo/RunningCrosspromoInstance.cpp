/*
 * Runs one campaign on an icon place, from building its icon to opening its page on a tap.
 * StartWithDefinition sets the time at which the campaign is due for replacement and gives the
 * icon two callbacks; HasToBeReloaded compares the clock with that time, which the X button sets
 * back to zero. Since the callbacks and OnCrosspromoClick rely on weak_from_this and
 * shared_from_this, the instance must already be held by a shared_ptr when it is started.
 */
#include "ads/crosspromo/RunningCrosspromoInstance.h"

#include "ads/crosspromo/CrosspromoDefinition.h"
#include "ads/crosspromo/icons/CrosspromoIconCreator.h"
#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/log/LogText.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace Common::Managers {

RunningCrosspromoInstance::RunningCrosspromoInstance(RunningCrosspromoInstanceConfig config)
    : config(std::move(config)) {}

RunningCrosspromoInstance::~RunningCrosspromoInstance() = default;

void RunningCrosspromoInstance::StartWithDefinition(std::shared_ptr<CrosspromoDefinition> campaign) {
    definition = std::move(campaign);
    isAvaliable = false;
    // A duration of 30 started at 100 s gives 130, and HasToBeReloaded turns true just after that.
    reloadTime = Engine::Time::realtimeSinceStartup() + definition->duration;
    // The dragger calls onClick half a second after the release, when this instance may already be
    // gone; a strong capture would keep it alive for as long as the icon holds the callback.
    std::weak_ptr<RunningCrosspromoInstance> self = weak_from_this();
    auto onClick = [self] {
        if (auto instance = self.lock()) {
            instance->OnCrosspromoClick();
        }
    };
    // The X replaces the campaign at the next check.
    auto onClickX = [self] {
        if (auto instance = self.lock()) {
            instance->reloadTime = 0;
        }
    };
    iconCreator = std::make_unique<CrosspromoIconCreator>(
        config.canvas.Get(), config.percentPosOnScreen, config.headerText, definition->texture, onClick,
        config.xButtonEnabled, onClickX, config.animatorIndex, definition->isGif ? definition->textureUrl : "");
    started = true;
    if (config.showCallback) {
        config.showCallback();
    }
}

void RunningCrosspromoInstance::Dispose() {
    isAvaliable = true;
    if (started && iconCreator) {
        iconCreator->Dispose();
    }
}

bool RunningCrosspromoInstance::HasToBeReloaded() const {
    return Engine::Time::realtimeSinceStartup() > reloadTime;
}

std::string RunningCrosspromoInstance::SecureAddress(std::string address) {
    const bool secure = address.find("https://") != std::string::npos;
    if (!secure && address.find("http://") == std::string::npos) {
        return "https://" + address;
    }
    if (!secure) {
        for (size_t at = address.find("http://"); at != std::string::npos; at = address.find("http://", at)) {
            address.replace(at, 7, "https://");
            // Steps past the inserted text, which is one character longer than what it replaced.
            at += 8;
        }
    }
    return address;
}

void RunningCrosspromoInstance::OnCrosspromoClick() {
    // The owner's reload may drop the last other hold on this instance.
    std::shared_ptr<RunningCrosspromoInstance> keep = shared_from_this();
    if (onClickedByOwner) {
        onClickedByOwner(*this);
    }
    if (config.clickCallback) {
        config.clickCallback();
    }
    // Worked out before the owner's reload, which may change this instance's definition.
    const std::string page = SecureAddress(definition ? definition->clickUrl : "");
    if (reloadByOwner) {
        reloadByOwner(*this);
    }
    // An address with the scheme anywhere but in front is not a web page.
    if (!page.starts_with("https://")) {
        Engine::Log::Warning("Crosspromo: the campaign page " + Engine::OutsideText(page) +
                             " is not an https address and is not opened");
        return;
    }
    Engine::Application::OpenURL(page);
}

} // namespace Common::Managers
