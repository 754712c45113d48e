#include "data/box/box_files.h"

#include <QDir>
#include <QFile>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace orrin {

#ifdef _WIN32

namespace {
QString lastErrorText() {
    wchar_t *buf = nullptr;
    const DWORD err = GetLastError();
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   err, 0, reinterpret_cast<LPWSTR>(&buf), 0, nullptr);
    QString s = buf ? QString::fromWCharArray(buf).trimmed() : QStringLiteral("error %1").arg(err);
    if (buf) LocalFree(buf);
    return s;
}
}  // namespace

BoxStatus BoxLockFile::acquire(const QString &path) {
    if (handle_) return {};
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    HANDLE h = CreateFileW(native.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return BoxFailure{QStringLiteral("cannot open the lock file %1: %2").arg(path, lastErrorText())};
    OVERLAPPED ov = {};
    if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &ov)) {
        const DWORD err = GetLastError();
        CloseHandle(h);
        if (err == ERROR_LOCK_VIOLATION || err == ERROR_IO_PENDING)
            return BoxFailure{
                QStringLiteral("the box is in use by another running instance (its lock file %1 is locked)").arg(path)};
        SetLastError(err);
        return BoxFailure{QStringLiteral("cannot lock %1: %2").arg(path, lastErrorText())};
    }
    SetEndOfFile(h);  // truncates the file we now hold
    handle_ = h;
    path_ = path;
    return {};
}

bool BoxLockFile::held() const { return handle_ != nullptr; }

void BoxLockFile::unlockAndClose() {
    if (!handle_) return;
    OVERLAPPED ov = {};
    UnlockFileEx(static_cast<HANDLE>(handle_), 0, MAXDWORD, MAXDWORD, &ov);
    CloseHandle(static_cast<HANDLE>(handle_));
    handle_ = nullptr;
}

void BoxLockFile::releaseAndDelete() {
    if (!handle_) return;
    FILE_DISPOSITION_INFO info = {};
    info.DeleteFile = TRUE;
    SetFileInformationByHandle(static_cast<HANDLE>(handle_), FileDispositionInfo, &info, sizeof info);
    unlockAndClose();
}

bool syncFileToDisk(QFileDevice &file) {
    const int fd = file.handle();
    if (fd < 0) return false;
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(fd))) != 0;
}

bool syncFileDataToDisk(QFileDevice &file) { return file.flush() && syncFileToDisk(file); }

void syncDirectory(const QString &) {}

BoxStatus replaceFileAtomically(const QString &from, const QString &to) {
    const std::wstring f = QDir::toNativeSeparators(from).toStdWString();
    const std::wstring t = QDir::toNativeSeparators(to).toStdWString();
    if (!MoveFileExW(f.c_str(), t.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return BoxFailure{QStringLiteral("cannot rename %1 to %2: %3").arg(from, to, lastErrorText())};
    return {};
}

#else

BoxStatus BoxLockFile::acquire(const QString &path) {
    if (fd_ >= 0) return {};
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return BoxFailure{
            QStringLiteral("cannot open the lock file %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)))};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK)
            return BoxFailure{
                QStringLiteral("the box is in use by another running instance (its lock file %1 is locked)").arg(path)};
        return BoxFailure{QStringLiteral("cannot lock %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(err)))};
    }
    // Truncated only once held, so another holder's file is never touched.
    if (::ftruncate(fd, 0) != 0) {
        // An old lock file that keeps its bytes does no harm.
    }
    fd_ = fd;
    path_ = path;
    return {};
}

bool BoxLockFile::held() const { return fd_ >= 0; }

void BoxLockFile::unlockAndClose() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

void BoxLockFile::releaseAndDelete() {
    if (fd_ < 0) return;
    ::unlink(QFile::encodeName(path_).constData());
    unlockAndClose();
}

bool syncFileToDisk(QFileDevice &file) {
    const int fd = file.handle();
    if (fd < 0) return false;
    return ::fsync(fd) == 0;
}

bool syncFileDataToDisk(QFileDevice &file) {
    if (!file.flush()) return false;
    const int fd = file.handle();
    if (fd < 0) return false;
#ifdef __APPLE__
    return ::fcntl(fd, F_FULLFSYNC) == 0 || ::fsync(fd) == 0;
#else
    int r;
    do {
        r = ::fdatasync(fd);
    } while (r != 0 && errno == EINTR);
    return r == 0;
#endif
}

void syncDirectory(const QString &dir) {
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

BoxStatus replaceFileAtomically(const QString &from, const QString &to) {
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return BoxFailure{
            QStringLiteral("cannot rename %1 to %2: %3").arg(from, to, QString::fromLocal8Bit(std::strerror(errno)))};
    return {};
}

#endif

BoxLockFile::~BoxLockFile() { unlockAndClose(); }

}  // namespace orrin
