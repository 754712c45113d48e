/*
 * Builds the port sheet around one name field and runs its save. The field edits the controller's
 * titleText directly, so a derived store() reads the typed name from the controller and not from
 * the widget.
 */
#include "modules/draft_survey/port_form_sheet.h"

#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "modules/draft_survey/port_controller.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orrin {

PortFormSheet::PortFormSheet(const QString &title, QWidget *parent) : QDialog(parent), title_(title) {
    setObjectName(QStringLiteral("portFormSheet"));
    setWindowTitle(title);
    // This comes before the field is built, because the field's options take the address of the
    // controller's titleText.
    controller_ = ControllerRegistry::instance().put<DraftSurveyPortController>(this);

    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(0);
    QLabel *heading = makeTextLabel(title, 18, 800, this);
    heading->setObjectName(QStringLiteral("sheetTitle"));
    heading->setAlignment(Qt::AlignCenter);
    col->addWidget(heading);
    col->addSpacing(16);
    const QString label = t("title_port_form");
    AppInputFieldOptions options;
    options.label = label;
    options.hint = label;
    options.requiredMessage = t("validator");
    options.textController = &controller_->titleText;
    name_ = new AppInputField(options, this);
    name_->setObjectName(QStringLiteral("portTitle"));
    col->addWidget(name_);
    col->addSpacing(16);
    save_ = new ColoredButton(t("draft_survey_calc_port_save"), AppColors::primaryBlue, AppColors::white,
                              [this] { save(); }, this);
    save_->setObjectName(QStringLiteral("savePort"));
    col->addWidget(save_);
    col->addStretch(1);
    setMinimumHeight(210);
    // The signal reports only later theme changes, so the first colour is set by this call.
    restyle();
    connect(&AppThemes::instance(), &AppThemes::themeChanged, this, &PortFormSheet::restyle);
}

// Gives up what the registry holds under this sheet as owner; a controller registered by another
// owner is not named here.
PortFormSheet::~PortFormSheet() { ControllerRegistry::instance().releaseOwner(this); }

void PortFormSheet::restyle() {
    // DialogHost draws the sheet's panel, its edge and the scrim in this colour.
    setProperty("surfaceColor", AppThemes::isDark() ? AppColors::cardDark : AppColors::white);
    update();
}

void PortFormSheet::save() {
    // The order matters: an empty name is stopped at the field with its message, then store()
    // writes. The dialog is accepted only after a successful write, so a refusal leaves the sheet
    // open.
    if (!name_->validate()) return;
    if (!store()) return;
    accept();
}

}  // namespace orrin
