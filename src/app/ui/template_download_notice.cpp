#include "app/ui/template_download_notice.h"

#include "app/translations/app_translations.h"
#include "app/ui/overlays.h"
#include "io/template_download.h"

#include <QDir>
#include <QFileInfo>

namespace orrin {

void downloadTemplateWithNotice(const QString &resourcePath, const QString &fileName,
                                const QString &sameNameMessage) {
    const TemplateDownload d = downloadTemplateFile(resourcePath, fileName);
    switch (d.status) {
    case TemplateDownload::Status::NoDownloadsFolder:
        return;
    case TemplateDownload::Status::Failed:
        Snackbars::show(t("apply_error"), fileName + QStringLiteral(" - ") + d.error, MessageKind::Error);
        return;
    case TemplateDownload::Status::Written: {
        const QFileInfo file(d.path);
        const QString written = file.fileName();
        // The name the file was written under and, on a line of its own,
        // the folder that holds it.
        const QString message = (written == fileName && !sameNameMessage.isEmpty()
                                     ? sameNameMessage
                                     : t("download_snack_bar_desc_other_one") + written +
                                           t("download_snack_bar_desc_other_two")) +
                                QLatin1Char('\n') + QDir::toNativeSeparators(file.absolutePath());
        // The white download arrow of Material Icons (file_download).
        Snackbars::show(t("download_snack_bar_title"), message, MessageKind::Info, QString(QChar(0xE2C4)));
        return;
    }
    }
}

}  // namespace orrin
