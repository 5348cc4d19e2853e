/*
 * Puts a SQLite VFS in front of the default one and passes calls on to it, except where the chosen
 * failure turns them into SQLite errors or read-only opens. The constructor fills the shared state
 * and registers the layer as default. From then on Open pairs a layer file with a real one and
 * gives SQLite the layer's method table, through which later calls on that file arrive. The state
 * lasts as long as the process, because files may stay open after the layer object is gone.
 */
#include "tests/support/FailingFileLayer.h"

#include <sqlite3.h>
#include <stdexcept>

namespace Testing {
namespace {

// A file of the layer: its own methods in front of the real file, which follows it in memory.
struct LayerFile {
    // Must stay the first member: SQLite holds a pointer to it, which the functions below cast
    // back to LayerFile.
    sqlite3_file base;
    // Points into the same block of memory, right after this struct, so it is never freed on its
    // own.
    sqlite3_file* real;
};

struct LayerState {
    FailingFileLayer::Failure failure = FailingFileLayer::Failure::FullDisk;
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    // Open files point at this table, so it has to outlive the layer object.
    sqlite3_io_methods methods{};
    bool installed = false;
};

LayerState& State() {
    static LayerState state;
    return state;
}

// Works only for files set up by Open, which fills in the real pointer.
sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<LayerFile*>(file)->real;
}

const sqlite3_io_methods& RealMethods(sqlite3_file* file) {
    return *Real(file)->pMethods;
}

int Close(sqlite3_file* file) {
    return RealMethods(file).xClose(Real(file));
}
int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    return RealMethods(file).xRead(Real(file), data, amount, offset);
}
// Failing only while installed: a store opened through the layer works again once it goes, as
// after freeing space on the disk.
bool Failing(FailingFileLayer::Failure failure) {
    return State().installed && State().failure == failure;
}

// On a full disk the end of the write decides. In a file of 4096 bytes, 4096 bytes at offset 0 end
// at 4096 and go through; the same amount at offset 4096 would end at 8192 and gives SQLITE_FULL
// with nothing written.
int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    if (Failing(FailingFileLayer::Failure::FullDisk)) {
        sqlite3_int64 size = 0;
        const int rc = RealMethods(file).xFileSize(Real(file), &size);
        if (rc != SQLITE_OK) {
            return rc;
        }
        if (offset + amount > size) {
            return SQLITE_FULL;
        }
    }
    return RealMethods(file).xWrite(Real(file), data, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return RealMethods(file).xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    return RealMethods(file).xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return RealMethods(file).xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return RealMethods(file).xLock(Real(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return RealMethods(file).xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* out) {
    return RealMethods(file).xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
    return RealMethods(file).xFileControl(Real(file), op, arg);
}
int SectorSize(sqlite3_file* file) {
    return RealMethods(file).xSectorSize(Real(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return RealMethods(file).xDeviceCharacteristics(Real(file));
}
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    return RealMethods(file).xShmMap(Real(file), region, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return RealMethods(file).xShmLock(Real(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) {
    RealMethods(file).xShmBarrier(Real(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return RealMethods(file).xShmUnmap(Real(file), deleteFlag);
}
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    return RealMethods(file).xFetch(Real(file), offset, amount, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* data) {
    return RealMethods(file).xUnfetch(Real(file), offset, data);
}

// A failed access check counts as "does not exist", so Open then refuses the file.
bool Exists(const char* name) {
    int exists = 0;
    sqlite3_vfs* real = State().real;
    return real->xAccess(real, name, SQLITE_ACCESS_EXISTS, &exists) == SQLITE_OK && exists != 0;
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    LayerState& state = State();
    auto* layer = reinterpret_cast<LayerFile*>(file);
    // Null methods tell SQLite that there is nothing to close, which matters for the early return
    // below.
    layer->base.pMethods = nullptr;
    layer->real = reinterpret_cast<sqlite3_file*>(layer + 1);
    // Temporary files without a name live outside the folder.
    if (Failing(FailingFileLayer::Failure::ReadOnlyFolder) && name != nullptr &&
        (flags & SQLITE_OPEN_READWRITE) != 0) {
        if (!Exists(name)) {
            return SQLITE_CANTOPEN;
        }
        // SQLITE_OPEN_CREATE goes together with read-write, so both are removed before the
        // read-only flag is set.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int rc = state.real->xOpen(state.real, name, layer->real, flags, outFlags);
    // The methods decide here, not rc: SQLite calls xClose even after a failed open if pMethods is
    // set, and that call must then reach the real file.
    if (layer->real->pMethods != nullptr) {
        layer->base.pMethods = &state.methods;
    }
    return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDirectory) {
    LayerState& state = State();
    if (Failing(FailingFileLayer::Failure::ReadOnlyFolder)) {
        return SQLITE_IOERR_DELETE;
    }
    return state.real->xDelete(state.real, name, syncDirectory);
}

} // namespace

FailingFileLayer::FailingFileLayer(Failure failure) {
    LayerState& state = State();
    // A second layer would find the first as the default VFS and store it as real, so the layer
    // would forward calls to itself.
    if (state.installed) {
        throw std::logic_error("Only one failing file layer at a time");
    }
    state.failure = failure;
    state.real = sqlite3_vfs_find(nullptr);
    // The copy keeps the real functions for whatever is not replaced below, along with the
    // application data they may read from the VFS they are given.
    state.vfs = *state.real;
    // SQLite sets aside this many bytes per open file, so they must hold both parts: with a
    // LayerFile of 16 bytes and a real file of 120, it is 136.
    state.vfs.szOsFile = static_cast<int>(sizeof(LayerFile)) + state.real->szOsFile;
    state.vfs.zName = "failing-file-layer";
    // The copied link belongs to the real VFS's place in SQLite's list.
    state.vfs.pNext = nullptr;
    state.vfs.xOpen = Open;
    state.vfs.xDelete = Delete;
    // The 3 is the version of the table: it tells SQLite that the shared-memory methods and Fetch
    // and Unfetch are present. The functions follow in the order of SQLite's struct.
    state.methods = sqlite3_io_methods{3,
                                       Close,
                                       Read,
                                       Write,
                                       Truncate,
                                       Sync,
                                       FileSize,
                                       Lock,
                                       Unlock,
                                       CheckReservedLock,
                                       FileControl,
                                       SectorSize,
                                       DeviceCharacteristics,
                                       ShmMap,
                                       ShmLock,
                                       ShmBarrier,
                                       ShmUnmap,
                                       Fetch,
                                       Unfetch};
    sqlite3_vfs_register(&state.vfs, 1);
    state.installed = true;
}

// Registering the real VFS again makes it the default once more. Its pointer stays in the state,
// because files still open keep forwarding to it; clearing installed ends their failures.
FailingFileLayer::~FailingFileLayer() {
    LayerState& state = State();
    sqlite3_vfs_unregister(&state.vfs);
    sqlite3_vfs_register(state.real, 1);
    state.installed = false;
}

} // namespace Testing
