/*
 * Lays out the ship form that the add and the edit page share, from the name down to the save
 * button. Its fields are bound to the controller's text controllers and observables, so typing
 * changes the controller and a load there fills the form. Messages and the loaded mark come back
 * through change signals. The form stores nothing itself: the page passes in the save action,
 * which calls validate() before it writes.
 */
#include "modules/draft_survey/ship_form.h"

#include "app/controls/app_combo_box.h"
#include "app/controls/focus_chain.h"
#include "app/controls/app_input_field.h"
#include "app/controls/link_button.h"
#include "app/controls/colored_button.h"
#include "app/controls/form_validator.h"
#include "app/controls/icon_font.h"
#include "app/controls/text_style.h"
#include "app/controls/themed_panel.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "modules/draft_survey/ship_form_controller.h"
#include "modules/draft_survey/ship_lcf_reference_dropdown.h"
#include "modules/draft_survey/ship_mark_position_choice.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace orrin {

namespace {

const QColor kLoadedGreen(0x2E, 0x9D, 0x5B);

// Maps a site to its slot in marks_ and positions_: Forward 0, Midship 1, and whatever else
// remains 2. The constructor fills the slots through it and the accessors read through it, so both
// agree whatever the order of kMarkSites.
int indexOf(MarkSite site) { return site == MarkSite::Forward ? 0 : site == MarkSite::Midship ? 1 : 2; }

QWidget *headerStrip(const QString &text, QWidget *parent) {
    auto *strip = new ThemedPanel(8, PanelShade::Card, parent);
    strip->setObjectName(QStringLiteral("formHeader"));
    auto *lay = new QHBoxLayout(strip);
    lay->setContentsMargins(12, 10, 12, 10);
    QLabel *label = makeTextLabel(text, 16, 800, strip);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    lay->addWidget(label);
    return strip;
}

// A form field whose label is also its hint, required.
AppInputFieldOptions requiredField(const QString &label, TextFieldController *text, bool numeric = false,
                                   ObservableDouble *bound = nullptr) {
    AppInputFieldOptions o;
    o.label = label;
    o.hint = label;
    o.requiredMessage = t("validator");
    o.isNumeric = numeric;
    // Null for the fields that only carry text. The draft marks pass their distance here, so the
    // field is given the number as well as the text.
    o.boundNumber = bound;
    o.textController = text;
    return o;
}

// Adds only the leading stretch. The caller adds its widgets and then a closing stretch of the
// same weight; without that second one the row would sit at the right edge.
QHBoxLayout *centredRow() {
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addStretch(1);
    return row;
}

}  // namespace

ShipForm::ShipForm(ShipFormController *controller, std::function<void()> onSave, QWidget *parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("shipForm"));
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(16);
    // 1. The name.
    title_ = new AppInputField(requiredField(t("title_ship_form"), &controller->titleText));
    title_->setObjectName(QStringLiteral("shipTitle"));
    col->addWidget(title_);

    // 2. Light ship and LBP, side by side.
    auto *pair = new QHBoxLayout;
    pair->setSpacing(16);
    lightShip_ = new AppInputField(requiredField(QStringLiteral("Lightship"), &controller->lightShipText, true));
    lightShip_->setObjectName(QStringLiteral("lightShip"));
    lbp_ = new AppInputField(requiredField(QStringLiteral("LBP"), &controller->lbpText, true));
    lbp_->setObjectName(QStringLiteral("lbp"));
    auto *lbpColumn = new QVBoxLayout;
    lbpColumn->setSpacing(2);
    lbpColumn->addWidget(lbp_);
    // This label carries the controller's LBP message, which is separate from the required message
    // that the field is given in its own options. It starts hidden and so takes no room until
    // there is something to say.
    lbpError_ = makeTextLabel(QString(), 12, 400, this, AppThemes::current().messageText);
    // The colour is written into the style sheet as a fixed value, so it has to be set again when
    // the theme changes. The label is the connection's context, which ends the connection when the
    // label is destroyed.
    connect(&AppThemes::instance(), &AppThemes::themeChanged, lbpError_,
            [l = lbpError_] { l->setStyleSheet(textStyleSheet(12, 400, AppThemes::current().messageText)); });
    lbpError_->setObjectName(QStringLiteral("lbpError"));
    lbpError_->setContentsMargins(12, 0, 0, 0);
    lbpError_->setWordWrap(true);
    lbpError_->hide();
    lbpColumn->addWidget(lbpError_);
    // The error label can make this column taller than the one beside it. The stretch at the foot
    // of both columns takes up the difference, so the two fields stay level at the top.
    lbpColumn->addStretch(1);
    auto *lightColumn = new QVBoxLayout;
    lightColumn->addWidget(lightShip_);
    lightColumn->addStretch(1);
    pair->addLayout(lightColumn, 1);
    pair->addLayout(lbpColumn, 1);
    col->addLayout(pair);
    // An empty message hides the label and clears the description. The text also goes to the line
    // edit as its accessible description, because a screen reader on the field would not otherwise
    // connect it with the label below.
    auto showLbpError = [this, controller] {
        const QString message = controller->lbpError();
        lbpError_->setText(message);
        lbpError_->setVisible(!message.isEmpty());
        lbp_->lineEdit()->setAccessibleDescription(message);
    };
    connect(&controller->lbpError, &ObservableBase::changed, this, showLbpError);

    // 3, 4. The LCF reference.
    col->addWidget(headerStrip(QStringLiteral("LCF IN HYDROSTATIC TABLES?"), this));
    lcf_ = new ShipLcfReferenceDropdown(controller, this);
    col->addWidget(lcf_);

    // 5, 6. The draft marks.
    col->addWidget(headerStrip(QStringLiteral("DRAFT MARKS?"), this));
    // Each mark gives one row: the distance field on the left and its position choices on the
    // right, in equal halves. Both are built from the same Mark, so they work on the same site's
    // observables.
    for (MarkSite site : ShipFormController::kMarkSites) {
        const ShipFormController::Mark m = controller->mark(site);
        auto *row = new QHBoxLayout;
        row->setSpacing(16);
        AppInputFieldOptions options = requiredField(m.label, m.text, true, m.distance);
        options.contentPadding = QMargins(6, 26, 6, 26);
        auto *field = new AppInputField(options);
        field->setObjectName(m.label);
        auto *fieldColumn = new QVBoxLayout;
        fieldColumn->addWidget(field);
        fieldColumn->addStretch(1);
        auto *positions = new ShipMarkPositionChoice(m, this);
        row->addLayout(fieldColumn, 1);
        row->addWidget(positions, 1);
        col->addLayout(row);
        // Stored by site and not by loop count, because markField() and markPositions() look the
        // widgets up by site.
        marks_[indexOf(site)] = field;
        positions_[indexOf(site)] = positions;
    }

    // 7, 8, 9. The hydrostatic table.
    col->addWidget(headerStrip(QStringLiteral("HYDROSTATIC SETUP"), this));
    // This call also creates download_, upload_ and loaded_, so it must come before the tab order
    // below, which uses the first two.
    col->addWidget(buildHydrostaticSetup());

    // 10. Save.
    save_ = new ColoredButton(t("draft_survey_calc_ship_save"), AppColors::primaryBlue, AppColors::white,
                              std::move(onSave), this);
    save_->setObjectName(QStringLiteral("saveShip"));
    col->addWidget(save_);

    // Tab follows the form as it is read: each mark's choices come between
    // its distance and the next distance.
    QList<QWidget *> order{title_, lightShip_, lbp_, static_cast<QWidget *>(lcf_->comboBox())};
    // For i = 0 the forward distance is appended, then every forward choice; i = 1 goes on with
    // the midship distance. The bound 3 matches the three values of indexOf, and all slots must be
    // filled by now.
    for (int i = 0; i < 3; ++i) {
        order.append(marks_[i]);
        for (QRadioButton *r : positions_[i]->allChoices()) order.append(r);
    }
    order << download_ << upload_ << save_;
    chainTabOrder(order);
}

QWidget *ShipForm::buildHydrostaticSetup() {
    auto *box = new QWidget(this);
    auto *col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(16);

    auto *panel = new ThemedPanel(8, PanelShade::Card, box);
    panel->setObjectName(QStringLiteral("hydrostaticPanel"));
    auto *panelCol = new QVBoxLayout(panel);
    panelCol->setContentsMargins(16, 16, 16, 8);
    panelCol->setSpacing(8);
    QLabel *explain = makeTextLabel(t("draft_survey_calc_ship_hydrostatic"), 16, 400, panel);
    explain->setAlignment(Qt::AlignCenter);
    explain->setWordWrap(true);
    panelCol->addWidget(explain);
    QHBoxLayout *downloadRow = centredRow();
    downloadRow->addWidget(makeTextLabel(t("download"), 16, 800, panel));
    download_ = makeLinkButton(QStringLiteral("Hydrostatic.xlsx"), AppColors::errorRed, panel);
    download_->setObjectName(QStringLiteral("downloadHydrostatic"));
    download_->setAccessibleName(t("download") + download_->text());  // as the row reads
    // The button reads controller_ when it is clicked, so the controller has to outlive the form's
    // use.
    connect(download_, &QPushButton::clicked, this, [this] { controller_->downloadHydrostaticTemplate(); });
    downloadRow->addWidget(download_);
    downloadRow->addStretch(1);
    panelCol->addLayout(downloadRow);
    col->addWidget(panel);

    QHBoxLayout *uploadRow = centredRow();
    uploadRow->addWidget(makeTextLabel(t("upload"), 16, 800, box));
    upload_ = makeLinkButton(QStringLiteral("Hydrostatic.xlsx"), AppColors::primaryBlue, box);
    upload_->setObjectName(QStringLiteral("uploadHydrostatic"));
    // The link shows only the file name, the same as the download link, so the spoken name adds
    // the word in front to tell the two apart.
    upload_->setAccessibleName(t("upload") + upload_->text());
    connect(upload_, &QPushButton::clicked, this, [this] { controller_->pickHydrostaticFile(); });
    uploadRow->addWidget(upload_);
    loaded_ = makeIconLabel(Glyphs::check, 24, kLoadedGreen, box);
    loaded_->setObjectName(QStringLiteral("hydrostaticLoaded"));
    loaded_->setAccessibleName(QStringLiteral("Hydrostatic.xlsx loaded"));
    uploadRow->addWidget(loaded_);
    uploadRow->addStretch(1);
    col->addLayout(uploadRow);
    // The mark follows the controller's flag, whether a picked file or the load of a stored ship
    // sets it. The call after the connection gives the first state, since the signal tells only of
    // changes: with the flag false, the mark starts hidden.
    auto follow = [this] { loaded_->setVisible(controller_->hydrostaticFileLoaded()); };
    connect(&controller_->hydrostaticFileLoaded, &ObservableBase::changed, this, follow);
    follow();
    return box;
}

bool ShipForm::validate() {
    // Both checks run before their results are joined. Writing them as one && expression would
    // skip checkForm() when a field fails, and the user would see the controller's messages, such
    // as the one for LBP, only on a later try. If the fields pass and the state fails, the result
    // is false.
    const bool fields = validateForm(this);
    const bool state = controller_->checkForm();
    return fields && state;
}

AppInputField *ShipForm::markField(MarkSite site) const { return marks_[indexOf(site)]; }

ShipMarkPositionChoice *ShipForm::markPositions(MarkSite site) const { return positions_[indexOf(site)]; }

}  // namespace orrin
