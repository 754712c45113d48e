#include "core/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace orrin {

namespace {
QString g_documents;
QString g_downloads;
}

QString documentsDir() {
    if (!g_documents.isEmpty()) return g_documents;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void setDocumentsDir(const QString &dir) { g_documents = dir; }

QString downloadsDir() {
    if (!g_downloads.isEmpty()) return g_downloads;
    QString d = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return d.isEmpty() ? documentsDir() : d;
}

void setDownloadsDir(const QString &dir) { g_downloads = dir; }

QString safeFileName(const QString &name) {
    QString out;
    out.reserve(name.size());
    for (QChar c : name) {
        const ushort u = c.unicode();
        const bool bad = u < 32 || c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
                         c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('"') ||
                         c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('|');
        out.append(bad ? QLatin1Char('_') : c);
    }
    while (out.contains(QLatin1String(".."))) out.replace(QLatin1String(".."), QLatin1String("_"));
    // Windows refuses names that end in a dot or a blank.
    while (!out.isEmpty() && (out.endsWith(QLatin1Char('.')) || out.endsWith(QLatin1Char(' '))))
        out.chop(1);
    if (out.isEmpty()) out = QStringLiteral("_");
    return out;
}

QString freeFilePath(const QString &dir, const QString &name) {
    QDir d(dir);
    QString path = d.filePath(name);
    if (!QFileInfo::exists(path)) return path;
    const QFileInfo fi(name);
    const QString stem = fi.completeBaseName();
    const QString ext = fi.suffix().isEmpty() ? QString() : QStringLiteral(".") + fi.suffix();
    for (int i = 1;; ++i) {
        path = d.filePath(QStringLiteral("%1 (%2)%3").arg(stem).arg(i).arg(ext));
        if (!QFileInfo::exists(path)) return path;
    }
}

}  // namespace orrin
