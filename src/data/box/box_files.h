#pragma once
// Operating-system services of the box files: the exclusive lock on a box's
// lock file, flushing a file to disk and replacing a file atomically.
#include "data/box/box_result.h"

#include <QFileDevice>
#include <QString>

namespace orrin {

// An exclusive, non-blocking lock on a whole file (flock on Linux and
// macOS, LockFileEx on Windows). Only the holder ever deletes the file.
class BoxLockFile {
public:
    BoxLockFile() = default;
    BoxLockFile(const BoxLockFile &) = delete;
    BoxLockFile &operator=(const BoxLockFile &) = delete;
    // Lets the lock go without deleting the file.
    ~BoxLockFile();

    // Opens `path` for writing (creating or truncating it) and takes the
    // lock without waiting. Fails when another process holds it.
    BoxStatus acquire(const QString &path);
    // Deletes the lock file while still holding its lock, then lets it go.
    void releaseAndDelete();
    bool held() const;

private:
    void unlockAndClose();
    QString path_;
#ifdef _WIN32
    void *handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

// Flushes what was written to `file` down to the disk.
bool syncFileToDisk(QFileDevice &file);
// Flushes the data written to `file` (and the size needed to read it back)
// down to the disk, without the other metadata where the system allows it.
bool syncFileDataToDisk(QFileDevice &file);
// Makes a rename inside `dir` durable (no-op where not needed).
void syncDirectory(const QString &dir);
// Replaces `to` by `from` in one atomic step (rename over the old file).
BoxStatus replaceFileAtomically(const QString &from, const QString &to);

}  // namespace orrin
