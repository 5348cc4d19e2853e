/*
 * Passes static preference calls on to the current Runtime's store, looked up afresh on each call.
 * A PreferenceSaveGroup holds back that store's saves for its lifetime or until End, so several
 * changes are saved together.
 */
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Engine {
namespace {

PreferenceStore& Store() {
    return Runtime::Current().preferences();
}

} // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Store().SetInt(key, value);
}
int PlayerPrefs::AddToInt(const std::string& key, int amount, int defaultValue) {
    // Adding in 64 bits cannot overflow: 2147483647 plus 1 is clamped back to 2147483647. A key
    // that is missing or holds another type counts from defaultValue.
    const int64_t sum = int64_t{Store().GetInt(key, defaultValue)} + amount;
    const int kept = static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    Store().SetInt(key, kept);
    return kept;
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Store().SetFloat(key, value);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}
bool PlayerPrefs::HasKey(const std::string& key) {
    return Store().HasKey(key);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}
bool PlayerPrefs::Save() {
    return Store().Save();
}

// The store is remembered so that the hold is released on the same one it was placed on.
PreferenceSaveGroup::PreferenceSaveGroup() : store_(&Store()) {
    store_->HoldSaves();
}

PreferenceSaveGroup::~PreferenceSaveGroup() {
    End();
}

// Releases the hold once only; later calls, the destructor's included, repeat the first result.
// Inside another group the release saves nothing yet and answers true.
bool PreferenceSaveGroup::End() {
    if (!ended_) {
        ended_ = true;
        saved_ = store_->ReleaseSaves();
    }
    return saved_;
}

} // namespace Engine
