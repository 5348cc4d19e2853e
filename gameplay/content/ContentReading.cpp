/*
 * Loads JSON content files and walks their entries so that one bad entry costs only itself.
 * ForEachEntry labels each entry, hands it to the reader and catches what that throws; Refuse is
 * how a reader throws its reason. Failures go to the log, and the caller sees an empty optional or
 * fewer entries.
 */
#include "gameplay/content/ContentReading.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <exception>
#include <stdexcept>

namespace Content {

std::optional<Common::Utils::Json> LoadFile(const std::string& path) {
    std::optional<Common::Utils::Json> file = Engine::Resources::LoadJson(path);
    if (!file) {
        Engine::Log::Error("Content file " + path + " is missing or is not JSON");
    }
    return file;
}

std::string Quoted(const std::string& text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(1, '"').append(text).append(1, '"');
    return quoted;
}

void Refuse(const std::string& reason) {
    throw std::invalid_argument(reason);
}

std::string EntryLabel(const Common::Utils::Json& entry, size_t position) {
    if (entry.is_object()) {
        // An empty or non-text name falls through to the id, then to the position: position 2
        // gives "entry 3".
        for (const char* member : {"name", "id"}) {
            auto name = entry.find(member);
            if (name != entry.end() && name->is_string() && !name->get_ref<const std::string&>().empty()) {
                return Quoted(name->get<std::string>());
            }
        }
    }
    return "entry " + std::to_string(position + 1);
}

void ForEachEntry(const std::string& kind, const std::string& path, const Common::Utils::Json& file,
                  const std::function<void(const Common::Utils::Json& entry, const std::string& label)>& read) {
    if (!file.is_array()) {
        Engine::Log::Error("Content file " + path + " refused: it holds no list");
        return;
    }
    for (size_t position = 0; position < file.size(); ++position) {
        const std::string label = EntryLabel(file[position], position);
        // The try sits inside the loop so that the walk continues after a refusal. Whatever the
        // reader stored before throwing stays stored, so readers should store last.
        try {
            read(file[position], label);
        } catch (const std::exception& error) {
            Engine::Log::Error(kind + " " + label + " refused (" + path + "): " + error.what());
        }
    }
}

} // namespace Content
