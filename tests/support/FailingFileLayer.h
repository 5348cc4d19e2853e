#pragma once

namespace Testing {

// A file layer under SQLite that behaves as a read-only folder or a full disk would, whoever runs
// the test (root included). While it lives it is SQLite's default, so every store opened then
// goes through it; one at a time. Stores opened through it work normally once it is gone, as
// after space is freed.
//
// - ReadOnlyFolder: files that exist open read-only, no file can be made or deleted.
// - FullDisk: no write may make a file longer; writes within a file's length still work.
class FailingFileLayer {
public:
    enum class Failure { ReadOnlyFolder, FullDisk };
    explicit FailingFileLayer(Failure failure);
    ~FailingFileLayer();
    FailingFileLayer(const FailingFileLayer&) = delete;
    FailingFileLayer& operator=(const FailingFileLayer&) = delete;
};

} // namespace Testing
