/*
 * Copies a resource into the downloads folder under a name not yet taken. The folder and the
 * resource are checked first, so an early failure leaves no file behind. Each attempt then looks
 * up a free path and creates it with NewOnly.
 */
#include "io/template_download.h"

#include "core/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orrin {

TemplateDownload downloadTemplateFile(const QString &resourcePath, const QString &fileName) {
    TemplateDownload result;
    const QString folder = downloadsDir();
    if (folder.isEmpty()) {
        result.status = TemplateDownload::Status::NoDownloadsFolder;
        return result;
    }
    if (!QDir().mkpath(folder)) {
        result.error = QStringLiteral("the folder %1 cannot be created").arg(folder);
        return result;
    }
    QFile resource(resourcePath);
    if (!resource.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("the template %1 is missing").arg(fileName);
        return result;
    }
    const QByteArray bytes = resource.readAll();

    // NewOnly refuses a file that appeared after the look-up: take the next name.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString target = freeFilePath(folder, fileName);
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // The name was taken between look-up and open, so try again; when nothing stands
            // there, the cause is another one and is reported.
            if (QFileInfo::exists(target)) continue;
            result.error = QStringLiteral("%1 cannot be written: %2").arg(target, out.errorString());
            return result;
        }
        // QFile buffers its writes, so a full disk may show only at flush(). The part-written file
        // is removed; NewOnly makes sure that it is this call's own.
        if (out.write(bytes) != bytes.size() || !out.flush()) {
            result.error = QStringLiteral("%1 cannot be written: %2").arg(target, out.errorString());
            out.close();
            out.remove();
            return result;
        }
        out.close();
        result.status = TemplateDownload::Status::Written;
        result.path = target;
        return result;
    }
    result.error = QStringLiteral("no free file name for %1 in %2").arg(fileName, folder);
    return result;
}

}  // namespace orrin
