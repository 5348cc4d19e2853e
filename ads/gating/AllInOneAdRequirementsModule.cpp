/*
 * Decides per ad context whether an ad may be shown now. The settings are turned into a table
 * keyed by context name, rebuilt when settings are assigned and again after a download. A request
 * passes the table lookup, the ads-free check and the session minimum before the entry's mode
 * picks a random draw or play-time pacing. The draw keeps no state, while pacing stores its count
 * and last time in the player preferences. Refusals carry a text meant for the log.
 */
#include "ads/gating/AllInOneAdRequirementsModule.h"

#include "ads/gating/TotalPlaytimeManager.h"
#include "core/connection/PlayerSession.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/random/Random.h"
#include "utilities/extensions/TextForm.h"

namespace Common::Managers {

namespace {

// The field brings its own dot: Key(3, ".mode") gives "adreq.3.mode".
std::string Key(int index, const char* field) {
    return "adreq." + std::to_string(index) + field;
}

const std::string probabilityMode = "probability";
const std::string timeInGameMode = "timeInGame";

} // namespace

void AllInOneAdRequirementsModule::AssignSettings(Common::Model::Settings& settings) {
    // The base call comes first because SetConfig reads through settings().
    ModelModule::AssignSettings(settings);
    SetConfig();
}

void AllInOneAdRequirementsModule::FillModelDescription(Common::Model::ModelDescription& descriptions) {
    // All slots from 0 to 24 are registered as disabled, so a slot left unconfigured adds no
    // entry.
    for (int i = 0; i < MAX_CONFIGS; ++i) {
        descriptions.AddDescription(Key(i, ".enabled"), false);
        descriptions.AddDescription(Key(i, ".contextname"), std::string());
        descriptions.AddDescription(Key(i, ".mode"), probabilityMode);
        descriptions.AddDescription(Key(i, ".minsessions"), int32_t{0});
        descriptions.AddDescription(Key(i, ".probability"), 1.0f);
        descriptions.AddDescription(Key(i, ".firsttime"), int32_t{0});
        descriptions.AddDescription(Key(i, ".nexttimedelayaddition"), int32_t{0});
    }
}

void AllInOneAdRequirementsModule::SetConfig() {
    // Clearing first lets entries that a later download disables or renames disappear.
    configs.clear();
    const Common::Model::Settings& values = *settings();
    for (int i = 0; i < MAX_CONFIGS; ++i) {
        // Disabled slots are skipped before the name check, so they cannot block a later slot with
        // the same name.
        if (!values.GetBool(Key(i, ".enabled"))) {
            continue;
        }
        const std::string name = values.GetString(Key(i, ".contextname"));
        if (configs.contains(name)) {
            Engine::Log::Error("Duplicated ad contextname found in downloaded settings! It's: " + name);
            continue;
        }
        configs[name] = RequirementsConfig{name,
                                           values.GetString(Key(i, ".mode")),
                                           values.GetInt(Key(i, ".minsessions")),
                                           values.GetFloat(Key(i, ".probability")),
                                           values.GetInt(Key(i, ".firsttime")),
                                           values.GetInt(Key(i, ".nexttimedelayaddition"))};
    }
}

AllInOneAdRequirementsModule::HasToShowAdOutput
AllInOneAdRequirementsModule::HasToShowAd(const std::string& contextName) {
    auto found = configs.find(contextName);
    if (found == configs.end()) {
        return {false, "No config named " + contextName + " found in settings OR it's not enabled."};
    }
    if (context() && context()->isAdsFree) {
        return {false, "The game/instance is ads-free."};
    }
    const RequirementsConfig& config = found->second;
    const int session = Common::Utils::PlayerSession::GetSessionNo();
    // The minimum itself is still refused: with minSessions 3 the first session that passes is 4,
    // and with the default 0 it is session 1.
    if (session <= config.minSessions) {
        return {false, "Minsessions: " + std::to_string(session) + " / config says it's minimum " +
                           std::to_string(config.minSessions)};
    }
    // Any mode other than "timeInGame", even an unknown one, falls back to the draw. This step
    // comes last because a yes from PlayTimeRule is written to the store, which a later refusal
    // would make wrong.
    return config.mode == timeInGameMode ? PlayTimeRule(config) : ProbabilityRule(config);
}

AllInOneAdRequirementsModule::HasToShowAdOutput
AllInOneAdRequirementsModule::ProbabilityRule(const RequirementsConfig& config) {
    // The comparison is strict, so a probability of 0 lets nothing through; 0.25 allows about one
    // request in four.
    if (Engine::Random::value() < config.probability) {
        return {true, ""};
    }
    return {false, "Random evaluation of " + Common::Utils::TextForm(config.probability * 100.0f) +
                       "% insuccessfull"};
}

AllInOneAdRequirementsModule::HasToShowAdOutput
AllInOneAdRequirementsModule::PlayTimeRule(const RequirementsConfig& config) {
    // The default of 0 ends here, so a "timeInGame" entry shows no ads until it is given a
    // positive first time.
    if (config.firstTime <= 0) {
        return {false, "Have to wait for new ad. Waiting for 'showFirstAdAfterTime': " +
                           std::to_string(config.firstTime)};
    }
    // The keys are built from the context name, not the slot index, so pacing survives a move to
    // another slot but starts afresh under a new name.
    const std::string shownKey = config.name + "AdsShown";
    const std::string timeKey = config.name + "AdShownTime";
    const int shown = Engine::PlayerPrefs::GetInt(shownKey, 0);
    const int lastTime = Engine::PlayerPrefs::GetInt(timeKey, 0);
    const TotalPlaytimeManager* playtime = Manager::Get<TotalPlaytimeManager>();
    if (!playtime) {
        return {false, "Wants to wait for the ad, but there's no TotalPlaytimeManager found!"};
    }
    const float play = playtime->GetTotalPlaytime();
    // In 64 bits: the counts and times come from the store and may be anything.
    const int64_t needed = shown == 0 ? int64_t{config.firstTime}
                                      : int64_t{config.firstTime} + int64_t{config.nextTimeDelayAddition} * shown +
                                            lastTime;
    if (static_cast<double>(needed) < play) {
        // The ad is counted when permission is given, before the caller requests it, so each yes
        // starts the next wait.
        Engine::PlayerPrefs::AddToInt(shownKey, 1);
        Engine::PlayerPrefs::SetInt(timeKey, TotalPlaytimeManager::StoredSeconds(play));
        return {true, ""};
    }
    return {false, "Have to wait for new ad. Next ad in: " +
                       Common::Utils::TextForm(static_cast<float>(needed) - play) + " seconds."};
}

} // namespace Common::Managers
