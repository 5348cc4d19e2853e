/*
 * Finds the configuration key by trying the environment first and the data folder second, and
 * strips the white space around whichever it takes.
 */
#include "ads/waterfall/WaterfallDecryptionKey.h"

#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/prefs/DataFolderFiles.h"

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
    // The length counts both ends: for " ab\n" the first kept index is 1 and the last is 2, giving
    // 2 characters.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

std::string WaterfallDecryptionKey::Read() {
    // An unset or empty variable falls through to the file, but one holding only blanks is taken
    // and yields an empty key.
    if (const char* value = std::getenv(environmentVariable); value != nullptr && *value != '\0') {
        return Trimmed(value);
    }
    const auto path = Engine::Application::persistentDataPath() / fileName;
    // A pipe in its place would hold the start up for ever.
    if (auto what = Engine::NotARegularFile(path)) {
        Engine::Log::Warning("The waterfall key " + path.string() + " is " + *what + ", not a file; it is not read");
        return {};
    }
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened supplies no characters, so the result is empty.
    return Trimmed(std::string(std::istreambuf_iterator<char>(file), {}));
}

} // namespace Common::Waterfall
