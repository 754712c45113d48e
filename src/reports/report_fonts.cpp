/*
 * Registers the two report faces from their bytes and removes them again on destruction, with an
 * id of -1 marking a face that is not registered.
 */
#include "reports/report_fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace orrin {

namespace {
int addFont(const QString &path, QString *family) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty()) return -1;
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    if (id < 0) return -1;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        QFontDatabase::removeApplicationFont(id);
        return -1;
    }
    *family = families.first();
    return id;
}
}  // namespace

ReportFonts::ReportFonts(const ReportFontFiles &files) {
    regularId_ = addFont(files.regular, &families_.regular);
    // The bold face is skipped when the regular one failed, as ok() is false by then; the
    // destructor removes whichever ids were obtained.
    if (regularId_ >= 0) boldId_ = addFont(files.bold, &families_.bold);
}

ReportFonts::~ReportFonts() {
    if (boldId_ >= 0) QFontDatabase::removeApplicationFont(boldId_);
    if (regularId_ >= 0) QFontDatabase::removeApplicationFont(regularId_);
}

}  // namespace orrin
