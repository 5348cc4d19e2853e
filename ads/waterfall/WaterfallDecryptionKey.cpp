#include "ads/waterfall/WaterfallDecryptionKey.h"

#include "engine/device/Application.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace Common::Waterfall {
namespace {

std::string Trimmed(const std::string& text) {
    const char* blanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

std::string WaterfallDecryptionKey::Read() {
    if (const char* value = std::getenv(environmentVariable); value != nullptr && *value != '\0') {
        return Trimmed(value);
    }
    std::ifstream file(Engine::Application::persistentDataPath() / fileName, std::ios::binary);
    return Trimmed(std::string(std::istreambuf_iterator<char>(file), {}));
}

} // namespace Common::Waterfall
