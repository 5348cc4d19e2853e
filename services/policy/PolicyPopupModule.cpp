/*
 * Declares the popup settings, works out which popups are due in a screen and remembers the
 * accepted ones in the preference store. A popup is due when its index has no stored acceptance
 * and its screen list names the screen or holds "*". The split lists are cached until the next
 * model download, while the other settings are read at each call. SetPolicyShown ends a popup's
 * turn, since later checks then find its mark.
 */
#include "services/policy/PolicyPopupModule.h"

#include "core/model/AbstractModelManager.h"
#include "core/screens/StartingPolicyShowState.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/random/Random.h"
#include "utilities/extensions/TextFields.h"
#include "utilities/misc/Misc.h"

#include <algorithm>

namespace Common::Managers {

namespace {

// The index follows the key directly: "policy.check.url." and 2 give "policy.check.url.2".
std::string Indexed(const char* key, int index) {
    return key + std::to_string(index);
}
std::string KeyShowCheckbox(int i) {
    return Indexed("policy.check.show.checkbox.", i);
}
std::string KeyUrl(int i) {
    return Indexed("policy.check.url.", i);
}
std::string KeyStates(int i) {
    return Indexed("policy.check.states.", i);
}
std::string KeyMessageTranslationKey(int i) {
    return Indexed("policy.check.message.translation.key.", i);
}
std::string KeyContext(int i) {
    return Indexed("policy.check.context.", i);
}
const std::string keyAcceptColor = "policy.check.accept.color";
const std::string keyMoreInfoColor = "policy.check.moreinfo.color";
const std::string keyDisabledColor = "policy.check.disabled.color";
const std::string keyEnabled = "policy.check.enabled";

// The pieces of a list separated by blanks, tabs or line breaks.
std::vector<std::string> SplitList(const std::string& text) {
    return Common::Utils::SplitWords(text, " \t\n\r");
}

} // namespace

void PolicyPopupModule::FillModelDescription(Common::Model::ModelDescription& descriptions) {
    // Each index is declared, used by the server or not, because the checks below read the
    // settings of all of them.
    for (int i = 0; i < MAX_POPUPS; ++i) {
        descriptions.AddDescription(KeyShowCheckbox(i), false);
        descriptions.AddDescription(KeyUrl(i), std::string());
        descriptions.AddDescription(KeyStates(i), std::string());
        descriptions.AddDescription(KeyMessageTranslationKey(i), std::string("policy.popup.message"));
        descriptions.AddDescription(KeyContext(i), std::string());
    }
    descriptions.AddDescription(keyAcceptColor, std::string("#40d672ff"));
    descriptions.AddDescription(keyMoreInfoColor, std::string("#409fd6ff"));
    descriptions.AddDescription(keyDisabledColor, std::string("#aaaaaaff"));
    descriptions.AddDescription(keyEnabled, false);
}

bool PolicyPopupModule::GetEnabled() const {
    return settings()->GetBool(keyEnabled);
}

bool PolicyPopupModule::ShouldShowInScreen(const std::string& screen) {
    // GetSettingsForScreen does not repeat this test, so a caller that has to respect the switch
    // asks ShouldShowInState first.
    if (!GetEnabled()) {
        return false;
    }
    for (int i = 0; i < MAX_POPUPS; ++i) {
        if (IsDueIn(i, screen)) {
            return true;
        }
    }
    return false;
}

std::queue<::States::PolicyPopupData> PolicyPopupModule::GetSettingsForScreen(const std::string& screen) {
    std::queue<::States::PolicyPopupData> due;
    for (int i = 0; i < MAX_POPUPS; ++i) {
        if (!IsDueIn(i, screen)) {
            continue;
        }
        ::States::PolicyPopupData data;
        data.popupId = i;
        data.showCheckbox = settings()->GetBool(KeyShowCheckbox(i));
        const std::vector<std::string> urls = SplitList(settings()->GetString(KeyUrl(i)));
        // An empty list leaves the address of the page at its default and avoids a draw from an
        // empty range. With several addresses, one is drawn anew at each call, so the same popup
        // can come with another address next time.
        if (!urls.empty()) {
            data.url = urls[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(urls.size())))];
        }
        data.messageKey = settings()->GetString(KeyMessageTranslationKey(i));
        data.context = settings()->GetString(KeyContext(i));
        due.push(std::move(data));
    }
    return due;
}

bool PolicyPopupModule::IsDueIn(int index, const std::string& screen) {
    if (WasPolicyShown(index)) {
        return false;
    }
    // The index must lie between 0 and MAX_POPUPS - 1, as the cache holds exactly one list per
    // popup.
    const std::vector<std::string>& screens = AllMultiStates()[static_cast<size_t>(index)];
    // Names are compared whole and with case, so a listed name that is only the beginning of the
    // screen's name does not match.
    return std::any_of(screens.begin(), screens.end(),
                       [&](const std::string& listed) { return listed == screen || listed == "*"; });
}

const std::vector<std::vector<std::string>>& PolicyPopupModule::AllMultiStates() {
    // The optional tells "not read yet" from "read, but the lists are empty", so the settings are
    // split once per download. The returned reference holds only until OnModelDownloaded resets
    // the cache.
    if (!allMultiStates) {
        allMultiStates.emplace();
        for (int i = 0; i < MAX_POPUPS; ++i) {
            allMultiStates->push_back(SplitList(settings()->GetString(KeyStates(i))));
        }
    }
    return *allMultiStates;
}

bool PolicyPopupModule::AllowToStart() {
    if (::States::StartingPolicyShowState::wasInitialPolicyShown()) {
        return true;
    }
    const AbstractModelManager* model = Manager::Get<AbstractModelManager>();
    // Without a model manager the answer is no, so a start that has not shown the initial policy
    // keeps waiting.
    return model && model->modelDownloaded();
}

bool PolicyPopupModule::WasPolicyShown(int index) {
    return Engine::PlayerPrefs::GetInt(Indexed(MESSAGE_SHOWN_KEY, index), 0) == 1;
}

void PolicyPopupModule::SetPolicyShown(int popupId, const std::string& context) {
    Engine::PlayerPrefs::SetInt(Indexed(MESSAGE_SHOWN_KEY, popupId), 1);
    // Popup 2 with the context "terms" stores 1 under both "policy.check.shown.2" and
    // "policy.check.shown.terms". WasPolicyShown looks only at the indexed key.
    if (!context.empty()) {
        Engine::PlayerPrefs::SetInt(MESSAGE_SHOWN_KEY + context, 1);
    }
    Engine::PlayerPrefs::Save();
}

Engine::Color PolicyPopupModule::GetAcceptColor() const {
    // This colour and the two below are converted at every call, so newly downloaded settings take
    // effect without a reset.
    return Common::Utils::Misc::HexToColor(settings()->GetString(keyAcceptColor));
}

Engine::Color PolicyPopupModule::GetMoreInfoColor() const {
    return Common::Utils::Misc::HexToColor(settings()->GetString(keyMoreInfoColor));
}

Engine::Color PolicyPopupModule::GetDisabledColor() const {
    return Common::Utils::Misc::HexToColor(settings()->GetString(keyDisabledColor));
}

} // namespace Common::Managers
