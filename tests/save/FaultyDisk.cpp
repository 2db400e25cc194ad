/*
 * Registers a copy of SQLite's default VFS as the new default and swaps the method table of each
 * file opened through it, so that changes ask `mayWrite` on their way to the real functions.
 * `Files` is hooked to the same question. The lambdas given to SQLite capture nothing, as it takes
 * plain function pointers; they find the disk through the extra fields behind the tables.
 */
#include "save/FaultyDisk.h"

namespace pellimo {

FaultyDisk::FaultyDisk(FaultyFiles& files)
    : files_(files), real_(sqlite3_vfs_find(nullptr)), vfs_{*real_, this} {
    files_.onWrite = [this](const Files::Path&) { return mayWrite(); };
    vfs_.zName = "faulty";
    vfs_.xOpen = [](sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto& disk = *static_cast<Vfs*>(vfs)->disk;
        const int code = disk.real_->xOpen(disk.real_, name, file, flags, outFlags);
        if (code == SQLITE_OK) disk.intercept(*file);
        return code;
    };
    vfs_.xDelete = [](sqlite3_vfs* vfs, const char* name, int syncFolder) {
        auto& disk = *static_cast<Vfs*>(vfs)->disk;
        return disk.mayWrite() ? disk.real_->xDelete(disk.real_, name, syncFolder) : SQLITE_IOERR_DELETE;
    };
    sqlite3_vfs_register(&vfs_, true);
}

FaultyDisk::~FaultyDisk() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, true);
    files_.onWrite = nullptr;
}

// The map holds one table for each real one, and its nodes never move, so the pointers in open
// files stay valid.
void FaultyDisk::intercept(sqlite3_file& opened) {
    auto& methods = methods_[opened.pMethods] = {*opened.pMethods, this, opened.pMethods};
    methods.xWrite = [](sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
        const auto& self = *static_cast<const Methods*>(file->pMethods);
        // Of 4096 bytes, 2048 are written before the question; a yes then writes all 4096 from the
        // same offset.
        if (count > 1) self.real->xWrite(file, bytes, count / 2, offset);
        return self.disk->mayWrite() ? self.real->xWrite(file, bytes, count, offset) : SQLITE_FULL;
    };
    methods.xTruncate = [](sqlite3_file* file, sqlite3_int64 size) {
        const auto& self = *static_cast<const Methods*>(file->pMethods);
        return self.disk->mayWrite() ? self.real->xTruncate(file, size) : SQLITE_IOERR_TRUNCATE;
    };
    methods.xSync = [](sqlite3_file* file, int flags) {
        const auto& self = *static_cast<const Methods*>(file->pMethods);
        return self.disk->mayWrite() ? self.real->xSync(file, flags) : SQLITE_IOERR_FSYNC;
    };
    opened.pMethods = &methods;
}

}  // namespace pellimo
