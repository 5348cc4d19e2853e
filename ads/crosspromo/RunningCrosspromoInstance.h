#pragma once

#include "ads/crosspromo/RunningCrosspromoInstanceConfig.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Common::Managers {

class CrosspromoDefinition;
class CrosspromoIconCreator;

// One icon place of a controller: available until a campaign is started on it, then showing
// that campaign's icon until it is disposed; a controller replaces it by a fresh one with the same
// config when the campaign is to change.
class RunningCrosspromoInstance : public std::enable_shared_from_this<RunningCrosspromoInstance> {
public:
    explicit RunningCrosspromoInstance(RunningCrosspromoInstanceConfig config);
    ~RunningCrosspromoInstance();
    RunningCrosspromoInstance(const RunningCrosspromoInstance&) = delete;
    RunningCrosspromoInstance& operator=(const RunningCrosspromoInstance&) = delete;

    RunningCrosspromoInstanceConfig config;
    // Real time since start-up at which the campaign is to be replaced.
    float reloadTime = 0;
    std::unique_ptr<CrosspromoIconCreator> iconCreator;
    std::shared_ptr<CrosspromoDefinition> definition;
    int64_t bannerId = 0;
    bool isAvaliable = true;
    bool started = false;

    // What the owning controller does around a tap: before the config's click callback (the
    // multi-icon controller notes the banner), and after it (the multi-icon controller replaces
    // this instance's campaign). Empty: nothing.
    std::function<void(RunningCrosspromoInstance&)> onClickedByOwner;
    std::function<void(RunningCrosspromoInstance&)> reloadByOwner;

    // Shows the campaign's icon and runs the config's show callback; the campaign is due for
    // replacement after its duration, or at once after the X button.
    void StartWithDefinition(std::shared_ptr<CrosspromoDefinition> definition);
    void Dispose();
    bool HasToBeReloaded() const;
    // The tap on the icon: the owner and config callbacks, then the campaign's page opened as an
    // https address.
    void OnCrosspromoClick();

    // The click page as it is opened: "https://" in front of an address without "http://" or
    // "https://", "http://" turned into "https://" in one that has no "https://".
    static std::string SecureAddress(std::string address);
};

} // namespace Common::Managers
