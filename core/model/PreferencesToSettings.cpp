/*
 * Copies a settings store into the preference store and back, one entry at a time, with a marker
 * per model that records that a save took place. Save walks what the store holds, while Load walks
 * what the description declares, so an undeclared entry is written but not loaded again. Load
 * cannot tell a missing entry from a saved zero value, so callers should ask HasSavedModelDataFor
 * first.
 */
#include "core/model/PreferencesToSettings.h"

#include "engine/prefs/PreferenceStore.h"

namespace Common::Model {

using Engine::PlayerPrefs;

namespace {

// An identifier of "shop" gives the marker key "has.saved.model.for.shop".
std::string MarkerKey(const ModelDescription& modelDescription) {
    return PreferencesToSettings::HAS_SAVED_MODEL_VER_ID + modelDescription.GetIdentifier();
}

} // namespace

bool PreferencesToSettings::HasSavedModelDataFor(const ModelDescription& modelDescription) {
    return PlayerPrefs::GetInt(MarkerKey(modelDescription), 0) != 0;
}

void PreferencesToSettings::SavedModelDataFor(const ModelDescription& modelDescription) {
    PlayerPrefs::SetInt(MarkerKey(modelDescription), 1);
}

Settings PreferencesToSettings::Load(const ModelDescription& modelDescription) {
    Settings settings;
    // The result holds every declared key, even one that was never saved. Because each kind has
    // its own prefix, a key saved as an integer but now declared as text loads as "".
    for (const auto& [key, type] : modelDescription.GetKeysAndTypes()) {
        switch (type) {
        case ModelDescription::ValueType::TEXT:
            settings.SetString(key, GetText(key));
            break;
        case ModelDescription::ValueType::INT:
            settings.SetInt(key, GetInt(key));
            break;
        case ModelDescription::ValueType::FLOAT:
            settings.SetFloat(key, GetFloat(key));
            break;
        case ModelDescription::ValueType::BOOL:
            settings.SetBool(key, GetBool(key));
            break;
        }
    }
    return settings;
}

void PreferencesToSettings::Save(const ModelDescription& modelDescription, const Settings& settings) {
    // A key held by two kinds is saved twice without a clash, for example under "int.prefix.size"
    // and "float.prefix.size". Nothing is deleted: an entry written by an earlier save and absent
    // from this store keeps its old value.
    for (const auto& [key, value] : settings.GetStrings()) {
        SetText(key, value);
    }
    for (const auto& [key, value] : settings.GetInts()) {
        SetInt(key, value);
    }
    for (const auto& [key, value] : settings.GetFloats()) {
        SetFloat(key, value);
    }
    for (const auto& [key, value] : settings.GetBools()) {
        SetBool(key, value);
    }
    // The marker comes last, so a first save is not reported as present until all its entries have
    // been set.
    SavedModelDataFor(modelDescription);
}

std::string PreferencesToSettings::GetText(const std::string& key) {
    return PlayerPrefs::GetString(STRINGS_PREFIX + key, "");
}
int32_t PreferencesToSettings::GetInt(const std::string& key) {
    return PlayerPrefs::GetInt(INTS_PREFIX + key, 0);
}
float PreferencesToSettings::GetFloat(const std::string& key) {
    return PlayerPrefs::GetFloat(FLOATS_PREFIX + key, 0.0f);
}
bool PreferencesToSettings::GetBool(const std::string& key) {
    return PlayerPrefs::GetInt(BOOLS_PREFIX + key, 0) != 0;
}

void PreferencesToSettings::SetText(const std::string& key, const std::string& value) {
    PlayerPrefs::SetString(STRINGS_PREFIX + key, value);
}
void PreferencesToSettings::SetInt(const std::string& key, int32_t value) {
    PlayerPrefs::SetInt(INTS_PREFIX + key, value);
}
void PreferencesToSettings::SetFloat(const std::string& key, float value) {
    PlayerPrefs::SetFloat(FLOATS_PREFIX + key, value);
}
void PreferencesToSettings::SetBool(const std::string& key, bool value) {
    PlayerPrefs::SetInt(BOOLS_PREFIX + key, value ? 1 : 0);
}

} // namespace Common::Model
