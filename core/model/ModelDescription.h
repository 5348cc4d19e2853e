#pragma once

#include "core/model/Settings.h"

#include <cstdint>
#include <map>
#include <string>

namespace Common::Model {

// The declaration of a settings model: its identifier and, for every key, the kind of its value
// and its default. A key declared again takes the later kind; its earlier default stays in the
// other kind of the defaults store.
class ModelDescription {
public:
    enum class ValueType { TEXT = 0, INT = 1, FLOAT = 2, BOOL = 3 };
    using KeysToTypes = std::map<std::string, ValueType>;

    // Identifier = the decimal text of the model version ("8").
    explicit ModelDescription(int32_t version);
    // Identifier = the given text ("translations").
    explicit ModelDescription(std::string uniqueIdentifier);

    void AddDescription(const std::string& key, const std::string& defaultValue);
    void AddDescription(const std::string& key, const char* defaultValue);
    void AddDescription(const std::string& key, int32_t defaultValue);
    void AddDescription(const std::string& key, float defaultValue);
    void AddDescription(const std::string& key, bool defaultValue);

    // The declared kind with nonDefined = false; TEXT with nonDefined = true for an undeclared key.
    ValueType GetTypeFor(const std::string& key, bool& nonDefined) const;
    const std::string& GetIdentifier() const { return identifier; }
    const KeysToTypes& GetKeysAndTypes() const { return keysToTypes; }
    // The live defaults store: every declared key with its default in the kind of its declaration.
    Settings& GetDefaultSettings() { return defaultSettings; }
    const Settings& GetDefaultSettings() const { return defaultSettings; }

private:
    std::string identifier;
    KeysToTypes keysToTypes;
    Settings defaultSettings;
};

} // namespace Common::Model
