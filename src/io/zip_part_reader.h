#pragma once
// Reads the parts (entries) of a zip container that comes from outside:
// every part is inflated with a cap on its size, counted on the bytes that
// really come out, not on the size the archive declares, and the whole
// archive has a cap on its entries and on all bytes inflated together.
// Part names are matched as the package format wants them: without case and
// without a leading "/".
#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>

class QIODevice;
class QuaZip;

namespace orrin {

struct ZipPartLimits {
    qint64 maxPartBytes = 64LL * 1024 * 1024;
    qint64 maxTotalBytes = 256LL * 1024 * 1024;
    int maxEntries = 10000;
};

class ZipPartReader {
public:
    // `device` must stay open and alive while the reader is used.
    ZipPartReader(QIODevice *device, ZipPartLimits limits);
    ~ZipPartReader();
    ZipPartReader(const ZipPartReader &) = delete;
    ZipPartReader &operator=(const ZipPartReader &) = delete;

    // Reads the archive's directory; false with a reason in `error` when the
    // device holds no readable zip archive.
    bool open(QString *error);

    bool contains(const QString &partName) const;

    // All bytes of a part; none with a reason in `error` when it is missing,
    // damaged, encrypted or larger than the limits allow.
    std::optional<QByteArray> read(const QString &partName, QString *error);

private:
    static QString key(const QString &partName);

    std::unique_ptr<QuaZip> zip_;
    ZipPartLimits limits_;
    QHash<QString, QString> names_;  // key() -> name as stored
    qint64 inflatedTotal_ = 0;
};

}  // namespace orrin
