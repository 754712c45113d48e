/*
 * Copies a picked file under a time-stamped name: the source is checked first, then the folder,
 * then free names are tried until a copy succeeds or fails for another reason than a taken name.
 */
#include "io/picked_file_copy.h"

#include "core/clock.h"
#include "core/paths.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orrin {

QString pickedFileCopyName(const QString &pickedFileName) {
    // Whole seconds only: the same file picked twice within one second gets the same name, which
    // the copy loop has to resolve.
    const QString stamp = Clock::instance().now().toString(QStringLiteral("ddMMyyyyHHmmss"));
    return stamp + QLatin1Char('_') + safeFileName(pickedFileName);
}

PickedFileCopy copyPickedFileToDocuments(const QString &pickedPath) {
    PickedFileCopy result;
    const QFileInfo picked(pickedPath);
    // A folder is refused here too, as isFile() is false for it.
    if (pickedPath.isEmpty() || !picked.isFile()) {
        result.error = QStringLiteral("the file %1 cannot be found").arg(pickedPath);
        return result;
    }
    const QString folder = documentsDir();
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        result.error = QStringLiteral("the documents folder %1 cannot be created").arg(folder);
        return result;
    }
    // Built once, before the loop, so every attempt keeps the same stamp.
    const QString name = pickedFileCopyName(picked.fileName());
    // QFile::copy never replaces a file; a name taken between the look-up and
    // the copy only moves the counter on.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString target = freeFilePath(folder, name);
        QFile source(pickedPath);
        if (source.copy(target)) {
            result.path = target;
            qInfo().noquote() << QStringLiteral("PATH FILE - ") + target;
            return result;
        }
        // With no file at the target, the name was not the obstacle, so another name would not
        // help and the copy's own error is reported.
        if (!QFileInfo::exists(target)) {
            result.error = QStringLiteral("the file cannot be copied to %1: %2").arg(target, source.errorString());
            return result;
        }
    }
    // Reached only after 100 failed copies, each with its target present afterwards.
    result.error = QStringLiteral("no free file name for %1 in %2").arg(name, folder);
    return result;
}

}  // namespace orrin
