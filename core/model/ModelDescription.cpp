/*
 * Collects the declared keys of a model in two parallel places: a map from key to kind, which
 * later steers the conversion of incoming values, and a store with the defaults. Each overload
 * writes both, and the C++ type of the default argument selects the kind.
 */
#include "core/model/ModelDescription.h"

#include <utility>

namespace Common::Model {

ModelDescription::ModelDescription(int32_t version) : identifier(std::to_string(version)) {}

ModelDescription::ModelDescription(std::string uniqueIdentifier) : identifier(std::move(uniqueIdentifier)) {}

void ModelDescription::AddDescription(const std::string& key, const std::string& defaultValue) {
    keysToTypes.insert_or_assign(key, ValueType::TEXT);
    defaultSettings.SetString(key, defaultValue);
}

// Without this overload a literal such as "" would pick the bool one, since pointer to bool is a
// built-in conversion and ranks above constructing a std::string.
void ModelDescription::AddDescription(const std::string& key, const char* defaultValue) {
    AddDescription(key, std::string(defaultValue));
}

void ModelDescription::AddDescription(const std::string& key, int32_t defaultValue) {
    keysToTypes.insert_or_assign(key, ValueType::INT);
    defaultSettings.SetInt(key, defaultValue);
}

// The default needs the f suffix: a plain 0.5 is a double and the call would be ambiguous.
void ModelDescription::AddDescription(const std::string& key, float defaultValue) {
    keysToTypes.insert_or_assign(key, ValueType::FLOAT);
    defaultSettings.SetFloat(key, defaultValue);
}

void ModelDescription::AddDescription(const std::string& key, bool defaultValue) {
    keysToTypes.insert_or_assign(key, ValueType::BOOL);
    defaultSettings.SetBool(key, defaultValue);
}

ModelDescription::ValueType ModelDescription::GetTypeFor(const std::string& key, bool& nonDefined) const {
    auto found = keysToTypes.find(key);
    nonDefined = found == keysToTypes.end();
    return nonDefined ? ValueType::TEXT : found->second;
}

} // namespace Common::Model
