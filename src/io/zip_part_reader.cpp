/*
 * Reads named parts out of a zip archive into memory under caps on entries, part size and total
 * size. open() must come first: it fills the name table that contains() and read() look parts up
 * in. read() inflates a part and adds its size to a running total, so earlier parts reduce the
 * room for later ones.
 */
#include "io/zip_part_reader.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

#include <algorithm>

namespace orrin {

namespace {

// Whole mebibytes are shortened, other sizes stay exact: 67108864 gives "64 MiB", 1048577 gives
// "1048577 bytes".
QString sizeText(qint64 bytes) {
    constexpr qint64 mebi = 1024 * 1024;
    if (bytes >= mebi && bytes % mebi == 0) return QString::number(bytes / mebi) + QStringLiteral(" MiB");
    return QString::number(bytes) + QStringLiteral(" bytes");
}

}  // namespace

// The archive is read from `device` during later calls, so the device must outlive this object.
ZipPartReader::ZipPartReader(QIODevice *device, ZipPartLimits limits)
    : zip_(std::make_unique<QuaZip>(device)), limits_(limits) {}

ZipPartReader::~ZipPartReader() {
    if (zip_->isOpen()) zip_->close();
}

// The common form for comparing names: "\XL\Workbook.xml" and "xl/workbook.xml" give the same key.
QString ZipPartReader::key(const QString &partName) {
    QString k = partName;
    k.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (k.startsWith(QLatin1Char('/'))) k.remove(0, 1);
    return k.toLower();
}

bool ZipPartReader::open(QString *error) {
    if (!zip_->open(QuaZip::mdUnzip)) {
        *error = QStringLiteral("the file is not an .xlsx workbook (no readable zip archive)");
        return false;
    }
    const int count = zip_->getEntriesCount();
    if (count < 0 || count > limits_.maxEntries) {
        *error = QStringLiteral("the archive holds too many entries (%1, at most %2)")
                     .arg(count)
                     .arg(limits_.maxEntries);
        return false;
    }
    for (bool more = zip_->goToFirstFile(); more; more = zip_->goToNextFile()) {
        const QString name = zip_->getCurrentFileName();
        // Keeps the spelling stored in the archive, which read() needs to select the entry. Of
        // names with one key the first entry stands.
        if (!name.isEmpty() && !names_.contains(key(name))) names_.insert(key(name), name);
    }
    // The loop ends the same way at the last entry and on an error, so the two are told apart
    // here.
    if (zip_->getZipError() != UNZ_OK) {
        *error = QStringLiteral("the zip archive's directory is damaged");
        return false;
    }
    return true;
}

bool ZipPartReader::contains(const QString &partName) const { return names_.contains(key(partName)); }

std::optional<QByteArray> ZipPartReader::read(const QString &partName, QString *error) {
    const auto it = names_.constFind(key(partName));
    if (it == names_.constEnd()) {
        *error = partName + QStringLiteral(" is missing");
        return std::nullopt;
    }
    // The table already settled the case, so the stored spelling is matched exactly.
    if (!zip_->setCurrentFile(it.value(), QuaZip::csSensitive)) {
        *error = partName + QStringLiteral(" cannot be found in the archive");
        return std::nullopt;
    }
    QuaZipFileInfo64 info;
    if (!zip_->getCurrentFileInfo(&info)) {
        *error = partName + QStringLiteral(" cannot be read");
        return std::nullopt;
    }
    // The smaller of the part cap and what is left of the total. It does not go below zero, since
    // a part is counted only if it fits its room.
    const qint64 room = std::min(limits_.maxPartBytes, limits_.maxTotalBytes - inflatedTotal_);
    if (info.uncompressedSize > quint64(room)) {
        *error = partName + QStringLiteral(" is too large (more than %1 uncompressed)").arg(sizeText(room));
        return std::nullopt;
    }

    QuaZipFile file(zip_.get());
    if (!file.open(QIODevice::ReadOnly)) {
        *error = partName + QStringLiteral(" cannot be read (damaged or encrypted)");
        return std::nullopt;
    }
    // The declared size is only a hint: room for it and one byte more, so
    // that a part of the declared size is read without growing the buffer
    // and a longer one is noticed. Past it the buffer grows by chunks.
    QByteArray bytes;
    // A declared 5000 bytes gives a buffer of 5001: the part fills 5000 and the next read returns
    // 0. The 16 MiB ceiling keeps a false declaration from claiming much memory before any data
    // arrives.
    bytes.resize(qsizetype(std::min<quint64>(info.uncompressedSize, 16u * 1024 * 1024)) + 1);
    constexpr qint64 chunk = 256 * 1024;
    qint64 filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            // One byte past the room is enough to know it is too large.
            bytes.resize(qsizetype(std::min(filled + chunk, room + 1)));
        }
        const qint64 got = file.read(bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            *error = partName + QStringLiteral(" is damaged (it does not inflate)");
            return std::nullopt;
        }
        filled += got;
        if (filled > room) {
            *error = partName + QStringLiteral(" is too large (more than %1 uncompressed)").arg(sizeText(room));
            return std::nullopt;
        }
        // The buffer has free space at each read, so 0 can only mean the end of the part.
        if (got == 0) break;
    }
    bytes.resize(qsizetype(filled));
    file.close();
    // The checksum is compared when the entry is closed after being read to its end, so this test
    // must follow close().
    if (file.getZipError() != UNZ_OK) {
        *error = partName + QStringLiteral(" is damaged (checksum or size does not match)");
        return std::nullopt;
    }
    // Parts that failed on the way do not count towards the total.
    inflatedTotal_ += bytes.size();
    return bytes;
}

}  // namespace orrin
