/*
 * Forks a child that saves one state, piles up unsaved changes and dies by a signal, either before
 * its second save or during it. The parent confirms which signal ended it, then reopens the file
 * and expects exactly the first state. Exit codes 10 to 12 tell the parent where a child that was
 * not killed stopped.
 */
#include "engine/prefs/PreferenceStore.h"
#include "tests/support/TempFolder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using Engine::PreferenceStore;

using Testing::TempFolder;

namespace {

// At 500 characters each, the batch holds about 1,000,000 bytes, far more than the 64 KiB the
// child may still write.
constexpr int kBatch = 2000;

std::string BatchKey(int i) {
    return "batch." + std::to_string(i);
}

enum class Death { KilledWithUnsavedChanges, KilledWhileSaving };

// Saves state A, changes it to B in memory, adds a large batch and dies without completing a save.
[[noreturn]] void RunChild(const std::filesystem::path& file, Death death) {
    try {
        PreferenceStore store(file);
        store.SetInt("state", 1);
        store.SetString("name", "A");
        if (!store.Save()) {
            _exit(10);
        }
        store.SetInt("state", 2);
        store.DeleteKey("name");
        for (int i = 0; i < kBatch; ++i) {
            store.SetString(BatchKey(i), std::string(500, 'x'));
        }
        if (death == Death::KilledWithUnsavedChanges) {
            raise(SIGKILL);
        }
        // The file size limit stops the process with SIGXFSZ part way through writing the save.
        rlimit noCore{0, 0};
        // SIGXFSZ dumps core by default, and a limit of 0 prevents the dump.
        setrlimit(RLIMIT_CORE, &noCore);
        std::filesystem::path wal = file;
        wal += "-wal";
        // RLIMIT_FSIZE caps a file's total size, not the bytes added, so the limit starts from the
        // log's present size.
        rlim_t limit = static_cast<rlim_t>(std::filesystem::file_size(wal)) + 64 * 1024;
        rlimit fileSize{limit, limit};
        setrlimit(RLIMIT_FSIZE, &fileSize);
        store.Save();
        _exit(11);
    } catch (...) {
        _exit(12);
    }
}

class PreferenceStoreCrashTest : public ::testing::TestWithParam<Death> {};

TEST_P(PreferenceStoreCrashTest, ReopenSeesExactlyTheLastSavedState) {
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "prefs.db";
    // The parent opens its store only after the child is gone, as an SQLite connection must not be
    // carried across a fork.
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        RunChild(file, GetParam());
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exit code " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), GetParam() == Death::KilledWhileSaving ? SIGXFSZ : SIGKILL);

    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("state"), 1);
    EXPECT_EQ(store.GetString("name"), "A");
    EXPECT_FALSE(store.HasKey(BatchKey(0)));
    EXPECT_FALSE(store.HasKey(BatchKey(kBatch - 1)));
}

INSTANTIATE_TEST_SUITE_P(Deaths, PreferenceStoreCrashTest,
                         ::testing::Values(Death::KilledWithUnsavedChanges, Death::KilledWhileSaving),
                         [](const auto& info) {
                             return info.param == Death::KilledWhileSaving ? "WhileSaving"
                                                                           : "WithUnsavedChanges";
                         });

} // namespace
