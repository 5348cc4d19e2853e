#pragma once

#include "utilities/json/Json.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Reading the game's content files (data/Content/...): lists of entries, one record each.
namespace Content {

// The JSON of the content file at the resource path; none, with an error naming the path, when
// it is missing or not JSON.
std::optional<Common::Utils::Json> LoadFile(const std::string& path);

// How an entry of a content list is named in messages: its "name" (else its "id") in double
// quotes when it has one, else "entry " and its position counted from 1.
std::string EntryLabel(const Common::Utils::Json& entry, size_t position);

// Calls read(entry, label) for each entry of the list at the top of the file; an entry whose read
// throws (a value that does not fit its field, a missing required field, a value the reader
// refuses) is refused with the error "<kind> <label> refused (<path>): <reason>" and the next one
// goes on. A file that holds no list is refused as a whole with an error.
void ForEachEntry(const std::string& kind, const std::string& path, const Common::Utils::Json& file,
                  const std::function<void(const Common::Utils::Json& entry, const std::string& label)>& read);

// The text in double quotes, as messages name entries and types.
std::string Quoted(const std::string& text);

// Refuses the entry being read by ForEachEntry, which logs the reason.
[[noreturn]] void Refuse(const std::string& reason);

// The asset of that name in the list; none when there is none.
template <class T> std::shared_ptr<T> FindNamed(const std::vector<std::shared_ptr<T>>& assets, const std::string& name) {
    auto found = std::find_if(assets.begin(), assets.end(), [&](const auto& asset) { return asset->GetName() == name; });
    return found == assets.end() ? nullptr : *found;
}

} // namespace Content
