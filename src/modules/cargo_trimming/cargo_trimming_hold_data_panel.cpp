/*
 * Lays out the hold data import in its working order: get the template, pick the filled-in copy,
 * apply it. The buttons hand over to the free functions of the hold data module, and nothing comes
 * back to the panel directly: a pick sets the uploaded flag in the controller, and the panel
 * follows that flag to show the mark and the apply button. The controller is a plain pointer used
 * at each click, so it must outlive the panel.
 */
#include "modules/cargo_trimming/cargo_trimming_hold_data_panel.h"

#include "app/controls/colored_button.h"
#include "app/controls/icon_font.h"
#include "app/controls/link_button.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/translations/app_translations.h"
#include "modules/cargo_trimming/cargo_trimming_form_parts.h"
#include "modules/cargo_trimming/cargo_trimming_hold_data.h"
#include "modules/cargo_trimming/cargo_trimming_port_controller.h"
#include "app/forms/step_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orrin {

namespace {
const QColor kLoadedGreen(0x2E, 0x9D, 0x5B);
}

CargoTrimmingHoldDataPanel::CargoTrimmingHoldDataPanel(CargoTrimmingPortController *controller, QWidget *parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("holdDataPanel"));
    const QString fileName = QString::fromLatin1(kHoldDataFileName);
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(16);

    // 1. The template.
    auto *box = new CargoTrimmingShadedBox(this);
    box->setObjectName(QStringLiteral("holdDataTemplateBox"));
    auto *inner = new QVBoxLayout(box);
    inner->setContentsMargins(16, 12, 16, 8);
    inner->setSpacing(8);
    QLabel *explain = makeTextLabel(t("ballast_calc_v_volume"), 16, 400, box);
    explain->setAlignment(Qt::AlignCenter);
    explain->setWordWrap(true);
    inner->addWidget(explain);
    auto *downloadRow = new QHBoxLayout;
    downloadRow->addStretch(1);
    downloadRow->addWidget(makeTextLabel(t("download"), 16, 800, box));
    download_ = makeLinkButton(fileName, AppColors::errorRed, box);
    download_->setObjectName(QStringLiteral("downloadHoldData"));
    download_->setAccessibleName(t("download") + fileName);  // as the row reads
    connect(download_, &QPushButton::clicked, this, [this] { downloadTrimmingTemplate(*controller_); });
    downloadRow->addWidget(download_);
    downloadRow->addStretch(1);
    inner->addLayout(downloadRow);
    col->addWidget(box);

    // 2. The pick.
    auto *uploadRow = new QHBoxLayout;
    uploadRow->addStretch(1);
    uploadRow->addWidget(makeTextLabel(t("upload"), 16, 800, this));
    upload_ = makeLinkButton(fileName, AppColors::primaryBlue, this);
    upload_->setObjectName(QStringLiteral("uploadHoldData"));
    upload_->setAccessibleName(t("upload") + fileName);
    connect(upload_, &QPushButton::clicked, this, [this] { pickTrimmingDataFile(*controller_, window()); });
    uploadRow->addWidget(upload_);
    loaded_ = makeIconLabel(Glyphs::check, 24, kLoadedGreen, this);
    loaded_->setObjectName(QStringLiteral("holdDataLoaded"));
    // The mark is a glyph of an icon font, which says nothing to a screen reader, so it gets a
    // name in words.
    loaded_->setAccessibleName(fileName + QStringLiteral(" loaded"));
    uploadRow->addWidget(loaded_);
    uploadRow->addStretch(1);
    col->addLayout(uploadRow);

    // 3. The apply.
    apply_ = new ColoredButton(t("apply").toUpper(), AppColors::primaryBlue, AppColors::white,
                               [this] { applyTrimmingData(*controller_); }, this);
    apply_->setObjectName(QStringLiteral("applyHoldData"));
    // setStyleSheet() replaces the whole sheet, so the font size is added to the button's present
    // sheet; set alone, it would drop the button's own styling.
    apply_->setStyleSheet(apply_->styleSheet() + QStringLiteral(" QPushButton { font-size: 16px; }"));
    col->addWidget(apply_);

    // 4.
    col->addWidget(StepForm::divider());

    // The connection reports later changes only, so the direct call below takes the first state.
    // Without it the mark and the apply button would show before a file has been picked.
    connect(&controller_->fileUploadedData, &ObservableBase::changed, this, &CargoTrimmingHoldDataPanel::follow);
    follow();
}

// Visibility rests on the flag alone, which can also come from a stored case. Whether the file is
// still there is checked only when it is applied.
void CargoTrimmingHoldDataPanel::follow() {
    const bool loaded = controller_->fileUploadedData();
    loaded_->setVisible(loaded);
    apply_->setVisible(loaded);
}

}  // namespace orrin
