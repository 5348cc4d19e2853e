// The cost of a frame's save: the end-of-frame commit of the keys a frame changed, in one
// transaction, on a store file of a played game (1,000 keys). Run: build-*/bench/preference_save_bench
#include "engine/prefs/PreferenceStore.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr int storedKeys = 1000;

class StoreFile {
public:
    StoreFile()
        : folder_(std::filesystem::temp_directory_path() /
                  ("preference-save-bench-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(folder_);
    }
    ~StoreFile() { std::filesystem::remove_all(folder_); }
    std::filesystem::path path() const { return folder_ / "preferences.sqlite"; }

private:
    std::filesystem::path folder_;
};

// range(0): the keys one frame changes.
void FrameSave(benchmark::State& state) {
    StoreFile file;
    Engine::PreferenceStore store(file.path());
    for (int i = 0; i < storedKeys; ++i) {
        store.SetString("key." + std::to_string(i), std::string(40, 'v'));
    }
    store.Save();
    const int changed = static_cast<int>(state.range(0));
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < changed; ++i) {
            store.SetInt("key." + std::to_string((frame * changed + i) % storedKeys), frame);
        }
        store.CommitFrame(frame / 60.0);
    }
    if (store.HasUnsavedChanges()) {
        state.SkipWithError("a frame's save failed");
    }
}
BENCHMARK(FrameSave)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// A frame that changed nothing: the commit is skipped.
void UnchangedFrame(benchmark::State& state) {
    StoreFile file;
    Engine::PreferenceStore store(file.path());
    store.SetInt("key", 1);
    store.Save();
    int frame = 0;
    for (auto _ : state) {
        store.SetInt("key", 1);
        store.CommitFrame(++frame / 60.0);
    }
}
BENCHMARK(UnchangedFrame);

} // namespace

BENCHMARK_MAIN();
