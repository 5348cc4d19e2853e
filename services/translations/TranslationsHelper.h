#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Common::Utils {

// Collects numbered translations (tip.0, tip.1, ...) up to the first index without one.
class TranslationsHelper {
public:
    using KeyBuilder = std::function<std::string(int)>;

    // Index → text for i = 0, 1, ... while the translation of key(i) is not empty.
    static std::map<int, std::string> GetAllTranslationsAndIndicesWithKey(const KeyBuilder& key);
    // The same texts in index order.
    static std::vector<std::string> GetAllTranslationsWithKey(const KeyBuilder& key);
};

} // namespace Common::Utils
