/*
 * Builds a sheet with one required name field and a save button, and runs the steps of saving. The
 * button and the Enter key both lead to save, which validates, then calls the subclass's store,
 * and closes the sheet only if both succeed. The colour of the surface is set at the start and
 * again on each theme change.
 */
#include "app/controls/name_form_sheet.h"

#include "app/controls/form_validator.h"
#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orrin {

NameFormSheet::NameFormSheet(const NameFormSheetOptions &options, QWidget *parent)
    : QDialog(parent), title_(options.title) {
    setObjectName(options.sheetName);
    setWindowTitle(options.title);

    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(0);
    QLabel *heading = makeTextLabel(options.title, 18, 800, this);
    heading->setObjectName(QStringLiteral("sheetTitle"));
    heading->setAlignment(Qt::AlignCenter);
    col->addWidget(heading);
    col->addSpacing(16);
    AppInputFieldOptions field;
    field.label = options.fieldLabel;
    field.hint = options.fieldLabel;
    field.requiredMessage = t("validator");
    // The field edits the text controller the caller passed in, so store can read the name from
    // there and needs nothing from the sheet.
    field.textController = options.text;
    name_ = new AppInputField(field, this);
    name_->setObjectName(options.fieldName);
    col->addWidget(name_);
    col->addSpacing(16);
    save_ = new ColoredButton(options.buttonText, AppColors::primaryBlue, AppColors::white, [this] { save(); }, this);
    connect(name_, &AppInputField::returnPressed, this, &NameFormSheet::save);  // Enter saves
    save_->setObjectName(options.buttonName);
    col->addWidget(save_);
    col->addStretch(1);
    setMinimumHeight(210);
    // The signal connected below reports only later changes, so the first colour must be set here.
    restyle();
    connect(&AppThemes::instance(), &AppThemes::themeChanged, this, &NameFormSheet::restyle);
}

void NameFormSheet::restyle() {
    // DialogHost draws the sheet's panel, its edge and the scrim in this colour.
    setProperty("surfaceColor", AppThemes::isDark() ? AppColors::cardDark : AppColors::white);
    update();
}

void NameFormSheet::save() {
    // A refused name keeps the sheet open, and validateFields puts the focus back in the field.
    if (!validateFields({name_})) return;
    // Runs only with a valid name; accept comes last because it closes the dialog with the
    // accepted result.
    if (!store()) return;
    accept();
}

}  // namespace orrin
