#pragma once

#include "core/model/ModelModule.h"
#include "core/states/PolicyPopupData.h"
#include "engine/math/Color.h"
#include "engine/object/Object.h"
#include "engine/object/Type.h"

#include <optional>
#include <queue>
#include <string>
#include <vector>

namespace Common::Managers {

// The consent popups that the server configures: up to five, each due in the screens its
// settings list by class name ("*" for every screen) until it has been accepted once.
class PolicyPopupModule : public Common::Model::ModelModule {
public:
    static constexpr int MAX_POPUPS = 5;
    static constexpr const char* MESSAGE_SHOWN_KEY = "policy.check.shown.";

    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    // The screen lists are read again from the new settings.
    void OnModelDownloaded() override { allMultiStates.reset(); }

    // "policy.check.enabled": whether server-configured popups are shown at all.
    bool GetEnabled() const;

    // Whether, with the popups enabled, some popup not accepted yet is due in the state's screen.
    template <class T> bool ShouldShowInState(const T& state) {
        return ShouldShowInScreen(ScreenName(state));
    }
    // One page for each popup due in the state's screen, in popup index order.
    template <class T> std::queue<::States::PolicyPopupData> GetSettingsForState(const T& state) {
        return GetSettingsForScreen(ScreenName(state));
    }

    // The start may go on: the initial policy was accepted on some start, or the settings model
    // has been downloaded in this one.
    static bool AllowToStart();
    // Whether the popup of that index was accepted ("policy.check.shown." + index holds 1).
    static bool WasPolicyShown(int index);
    // Marks the popup as accepted, and its context too when not empty; saves the store.
    static void SetPolicyShown(int popupId, const std::string& context);

    Engine::Color GetAcceptColor() const;
    Engine::Color GetMoreInfoColor() const;
    Engine::Color GetDisabledColor() const;

private:
    static std::string ScreenName(const Engine::Object& state) {
        return Engine::Type::OfObject(state).Name();
    }
    bool ShouldShowInScreen(const std::string& screen);
    std::queue<::States::PolicyPopupData> GetSettingsForScreen(const std::string& screen);
    bool IsDueIn(int index, const std::string& screen);
    const std::vector<std::vector<std::string>>& AllMultiStates();

    std::optional<std::vector<std::vector<std::string>>> allMultiStates;
};

} // namespace Common::Managers
