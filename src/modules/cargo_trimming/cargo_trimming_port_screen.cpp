/*
 * Builds the port screen as one column of rows and keeps it in step with the controller. The input
 * fields are bound straight to the controller's texts and values; a change there raises one
 * signal, and refreshResults then rewrites the result boxes and the labels that carry hold names.
 * Fields and boxes are registered by name as they are built, and these registries, with the build
 * order, serve the refresh, the validation and the tab order. Saving validates the form, stores
 * the record and closes the page; deleting asks first.
 */
#include "modules/cargo_trimming/cargo_trimming_port_screen.h"

#include "app/controls/app_combo_box.h"
#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/controls/delete_confirm_dialog.h"
#include "app/controls/focus_chain.h"
#include "app/controls/result_box.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/navigator.h"
#include "app/ui/overlays.h"
#include "app/calculator_pages.h"
#include "modules/cargo_trimming/cargo_trimming_form_parts.h"
#include "modules/cargo_trimming/cargo_trimming_hold_choice.h"
#include "modules/cargo_trimming/cargo_trimming_hold_data_panel.h"
#include "modules/cargo_trimming/cargo_trimming_port_controller.h"
#include "app/forms/page_closing.h"
#include "app/forms/step_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

#include <memory>

namespace orrin {

namespace {

constexpr IconGlyph kDeleteGlyph{0xE872, IconFamily::Material};  // "delete"
// The hold name follows the first text and precedes the second, so "CH 2" gives "LCG, m CH 2" and
// "CH 2, MT".
const QString kLcgLabel = QStringLiteral("LCG, m ");
const QString kQuantityLabel = QStringLiteral(", MT");

// The map holds member pointers, not addresses, so one static map serves any controller. The name
// must be one of its keys: an unknown name yields a null member pointer, which must not be applied
// to the controller.
CargoTrimmingNumber *numberOf(CargoTrimmingPortController *c, const QString &name) {
    static const QMap<QString, CargoTrimmingNumber CargoTrimmingPortController::*> members{
        {QStringLiteral("remainedCargo"), &CargoTrimmingPortController::remainedCargo},
        {QStringLiteral("requestedTrim"), &CargoTrimmingPortController::requestedTrim},
        {QStringLiteral("lbp"), &CargoTrimmingPortController::lbp},
        {QStringLiteral("fwdLeft"), &CargoTrimmingPortController::fwdLeft},
        {QStringLiteral("fwdRight"), &CargoTrimmingPortController::fwdRight},
        {QStringLiteral("midLeft"), &CargoTrimmingPortController::midLeft},
        {QStringLiteral("midRight"), &CargoTrimmingPortController::midRight},
        {QStringLiteral("aftLeft"), &CargoTrimmingPortController::aftLeft},
        {QStringLiteral("aftRight"), &CargoTrimmingPortController::aftRight},
        {QStringLiteral("lcgFirst"), &CargoTrimmingPortController::lcgFirst},
        {QStringLiteral("lcgSecond"), &CargoTrimmingPortController::lcgSecond},
        {QStringLiteral("lcf"), &CargoTrimmingPortController::lcf},
        {QStringLiteral("tpc"), &CargoTrimmingPortController::tpc},
        {QStringLiteral("mtc"), &CargoTrimmingPortController::mtc},
    };
    return &(c->*members.value(name));
}

// Clearing the box brings back its placeholder, so a result that can no longer be worked out
// leaves no old number standing.
void showValue(ResultBox *box, const std::optional<double> &value) {
    if (value)
        box->setValue(*value);
    else
        box->clearValue();
}

}  // namespace

CargoTrimmingPortScreen::CargoTrimmingPortScreen(const CargoTrimmingPort &port, QWidget *parent)
    : CalculatorPage(port.title, {}, parent), port_(port) {
    setObjectName(QStringLiteral("cargoTrimmingPortScreen"));
    controller_ = ControllerRegistry::instance().put<CargoTrimmingPortController>(this);
    // The id and key must be in place before the controller becomes ready, because its single load
    // looks the record up by this key. A case without a stored key gets an empty one, with which
    // the controller neither loads, saves nor deletes.
    controller_->recordId.set(port.id);
    controller_->recordKey.set(port.storedKey ? port.storedKey->toString() : QString());

    delete_ = appBar()->addIconAction(kDeleteGlyph, t("list_action_delete"), [this] { confirmDelete(); });
    delete_->setObjectName(QStringLiteral("deletePort"));

    CargoTrimmingPortController *c = controller_;
    // 1. The name.
    AppInputFieldOptions nameOptions;
    nameOptions.label = t("title_port_form");
    nameOptions.hint = nameOptions.label;
    nameOptions.requiredMessage = t("validator");
    // The field works on the controller's own text, so a name loaded later appears here, and the
    // save reads what was typed without copying it over.
    nameOptions.textController = &c->titleText;
    name_ = new AppInputField(nameOptions, body());
    name_->setObjectName(QStringLiteral("title"));
    addToBody(name_);

    // 2, 3. The holds.
    addToBody(cargoTrimmingSectionTitle(QStringLiteral("HOLDS SELECTION"), body()));
    firstHold_ = new CargoTrimmingHoldChoice(t("cargo_trimming_first_hold"), c->holdChoices, &c->chChoiceFirst, body());
    firstHold_->setObjectName(QStringLiteral("chChoiceFirst"));
    secondHold_ =
        new CargoTrimmingHoldChoice(t("cargo_trimming_second_hold"), c->holdChoices, &c->chChoiceSecond, body());
    secondHold_->setObjectName(QStringLiteral("chChoiceSecond"));
    addToBody(StepForm::row({firstHold_, secondHold_}));

    // 4 to 6.
    addToBody(numberRow(QStringLiteral("Remained Cargo"), "remainedCargo", QStringLiteral("mt"), QStringLiteral("mt")));
    addToBody(numberRow(QStringLiteral("Requested Trim"), "requestedTrim", QStringLiteral("m"), QStringLiteral("m")));
    addToBody(numberRow(QStringLiteral("LBP"), "lbp", QStringLiteral("m"), QStringLiteral("m")));

    // 7 to 15. The present drafts and their means.
    addToBody(cargoTrimmingSectionTitle(QStringLiteral("DRAFT CALCULATION (present draft)"), body()));
    addToBody(pairRow(QStringLiteral("FWD"), "fwdLeft", QStringLiteral("FWD (L)"), "fwdRight", QStringLiteral("FWD (R)")));
    addToBody(pairRow(QStringLiteral("MID"), "midLeft", QStringLiteral("MID (L)"), "midRight", QStringLiteral("MID (R)")));
    addToBody(pairRow(QStringLiteral("AFT"), "aftLeft", QStringLiteral("AFT (L)"), "aftRight", QStringLiteral("AFT (R)")));
    addToBody(StepForm::divider());
    // The second text of a result row is a key, not a caption: refreshResults() finds the box by
    // it, and a key changed only here would make that look-up return null. "FWD, m" is the present
    // mean draft, "FWD Draft, m" further down the final one.
    addToBody(resultRow(QStringLiteral("FWD, m"), QStringLiteral("FWD, m")));
    addToBody(resultRow(QStringLiteral("MID, m"), QStringLiteral("MID, m")));
    addToBody(resultRow(QStringLiteral("AFT, m"), QStringLiteral("AFT, m")));
    addToBody(resultRow(QStringLiteral("Trim (present), m"), QStringLiteral("Trim (present), m")));

    // 16 to 18. The hydrostatic values and the hold data panel.
    addToBody(cargoTrimmingSectionTitle(QStringLiteral("HYDROSTATIC CALCULATION"), body()));
    addToBody(StepForm::divider());
    autoData_ = new CargoTrimmingSwitch(body());
    autoData_->setObjectName(QStringLiteral("autoData"));
    autoData_->setAccessibleName(t("auto_data"));
    {
        auto *row = new QWidget(body());
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        QLabel *label = StepForm::caption(QStringLiteral("Auto data"), true, Qt::AlignLeft);
        // The caption and the switch are separate widgets; the buddy tells assistive tools that
        // they belong together.
        label->setBuddy(autoData_);
        h->addWidget(label, 1);
        h->addWidget(autoData_, 0, Qt::AlignRight);
        addToBody(row);
    }
    addToBody(StepForm::divider());
    // The switch and the observable are tied both ways, here and in followAuto. The round ends by
    // itself, because setChecked() with the state the switch already has emits no toggled().
    connect(autoData_, &QCheckBox::toggled, this, [c](bool on) { c->autoData.set(on); });
    panel_ = new CargoTrimmingHoldDataPanel(c, body());
    addToBody(panel_);
    // The panel is hidden rather than destroyed while auto data is off, so its buttons stay valid.
    // They join or leave the tab chain with the switch, which is why the chain is rebuilt here
    // too.
    auto followAuto = [this, c] {
        autoData_->setChecked(c->autoData());
        panel_->setVisible(c->autoData());
        updateTabOrder();
    };
    connect(&c->autoData, &ObservableBase::changed, this, followAuto);
    // The apply button appears only once a file is uploaded, so the chain changes with this flag
    // as well. Showing the button is left to the panel.
    connect(&c->fileUploadedData, &ObservableBase::changed, this, [this] { updateTabOrder(); });

    // 19 to 23.
    QWidget *lcg1 = numberRow(kLcgLabel, "lcgFirst", QStringLiteral("m"), QStringLiteral("m"));
    // The caption is found again by the name that numberRow() gives it, and kept because
    // refreshResults() adds the chosen hold to its text.
    lcgFirstLabel_ = lcg1->findChild<QLabel *>(QStringLiteral("rowLabel"));
    addToBody(lcg1);
    QWidget *lcg2 = numberRow(kLcgLabel, "lcgSecond", QStringLiteral("m"), QStringLiteral("m"));
    lcgSecondLabel_ = lcg2->findChild<QLabel *>(QStringLiteral("rowLabel"));
    addToBody(lcg2);
    addToBody(numberRow(QStringLiteral("LCF, m"), "lcf", QStringLiteral("FM midel, m"), QString()));
    addToBody(numberRow(QStringLiteral("TPC, mt"), "tpc", QStringLiteral("For average MID"), QString()));
    addToBody(numberRow(QStringLiteral("MTC"), "mtc", QStringLiteral("For average MID"), QStringLiteral("For average MID")));

    // 24. The interpolation calculator.
    addToBody(StepForm::divider());
    interpolation_ = new ColoredButton(QStringLiteral("Interpolation calculator").toUpper(), AppColors::accentBlue,
                                       AppColors::white, [this] { openInterpolation(); }, body());
    interpolation_->setObjectName(QStringLiteral("interpolationCalculator"));
    addToBody(interpolation_);
    addToBody(StepForm::divider());

    // 25 to 30. The results.
    addToBody(cargoTrimmingSectionTitle(QStringLiteral("QUANTITY TO BE LOAD"), body()));
    // These two captions change with the chosen hold, so the rows hand out their labels. The keys
    // "first hold" and "second hold" stay fixed whatever is chosen.
    addToBody(resultRow(kQuantityLabel, QStringLiteral("first hold"), &firstQuantityLabel_));
    addToBody(resultRow(kQuantityLabel, QStringLiteral("second hold"), &secondQuantityLabel_));
    addToBody(cargoTrimmingSectionTitle(QStringLiteral("FINAL DRAFTS (TO BE)"), body()));
    addToBody(resultRow(QStringLiteral("FWD Draft, m"), QStringLiteral("FWD Draft, m")));
    addToBody(resultRow(QStringLiteral("AFT Draft, m"), QStringLiteral("AFT Draft, m")));

    // 31. Save.
    save_ = new ColoredButton(t("cargo_timming_calc_port_save"), AppColors::primaryBlue, AppColors::white,
                              [this] { save(); }, body());
    save_->setObjectName(QStringLiteral("savePort"));
    addToBody(save_);

    // This and the two calls below come last because they use the fields, boxes and labels built
    // above. The calls show the controller's state at this moment; the stored record is loaded
    // later and reaches the page through the signals.
    connect(c, &CargoTrimmingPortController::inputsChanged, this, &CargoTrimmingPortScreen::refreshResults);
    followAuto();
    refreshResults();
}

QWidget *CargoTrimmingPortScreen::numberRow(const QString &rowLabel, const char *name, const QString &label,
                                            const QString &hint) {
    // The field's own label is often just a unit, so the spoken name puts the row's caption before
    // it: "LBP" and "m" give "LBP, m".
    AppInputField *field = makeNumber(name, label, hint, rowLabel.trimmed() + QStringLiteral(", ") + label);
    QWidget *row = StepForm::captionRow(rowLabel, field, true);
    row->setParent(body());
    // This relies on the caption being the first label that findChild() meets in the row. Were
    // another label found first, it would take the name, and the hold names would be written into
    // it.
    if (QLabel *caption = row->findChild<QLabel *>()) caption->setObjectName(QStringLiteral("rowLabel"));
    return row;
}

QWidget *CargoTrimmingPortScreen::pairRow(const QString &word, const char *leftName, const QString &leftHint,
                                          const char *rightName, const QString &rightHint) {
    // The labels "L" and "R" repeat in the three draft rows, so the spoken name adds the row's
    // word, as in "FWD, L".
    AppInputField *left = makeNumber(leftName, QStringLiteral("L"), leftHint, word + QStringLiteral(", L"));
    AppInputField *right = makeNumber(rightName, QStringLiteral("R"), rightHint, word + QStringLiteral(", R"));
    QWidget *row = StepForm::row({left, StepForm::caption(word), right}, {2, 1, 2});
    row->setParent(body());
    return row;
}

AppInputField *CargoTrimmingPortScreen::makeNumber(const char *name, const QString &label, const QString &hint,
                                                   const QString &accessibleName) {
    // The one name ties three things together: the controller's number, the widget's object name
    // and the key in numbers_. It must therefore be known to numberOf().
    CargoTrimmingNumber *n = numberOf(controller_, QString::fromLatin1(name));
    AppInputFieldOptions o;
    o.label = label;
    o.hint = hint;
    o.requiredMessage = t("validator");
    o.unparsableMessage = t("validator");
    o.isNumeric = true;
    // Both halves of the number are bound: the results are worked out from the value, while the
    // save parses the text.
    o.boundNumber = &n->value;
    o.textController = &n->text;
    auto *field = new AppInputField(o, body());
    field->setObjectName(QString::fromLatin1(name));
    // The spoken name goes on the inner editor, because that is the widget which takes the focus.
    field->editor()->setAccessibleName(accessibleName);
    numbers_.insert(QString::fromLatin1(name), field);
    // The order of these calls is kept, since tabChain() splits the list by position.
    numberOrder_.append(field);
    return field;
}

QWidget *CargoTrimmingPortScreen::resultRow(const QString &rowLabel, const QString &key, QLabel **labelOut) {
    ResultBoxOptions o;
    o.height = 54;
    o.accessibleName = rowLabel;
    o.placeholder = QString::fromUtf8(kNoResultText);
    auto *box = new ResultBox(o, body());
    box->setObjectName(key);
    results_.insert(key, box);
    QWidget *row = StepForm::captionRow(rowLabel, box, true);
    row->setParent(body());
    // A row whose caption stays as built passes no pointer. As in numberRow(), the first label
    // found is taken for the caption.
    if (labelOut) *labelOut = row->findChild<QLabel *>();
    return row;
}

QList<AppInputField *> CargoTrimmingPortScreen::numberFields() const { return numberOrder_; }

// Runs at each change of a number or a hold choice and rewrites the whole set, so no box has to
// know which inputs it depends on. The four present values are plain numbers and are set directly;
// the other four may have no value and go through showValue().
void CargoTrimmingPortScreen::refreshResults() {
    CargoTrimmingPortController *c = controller_;
    results_.value(QStringLiteral("FWD, m"))->setValue(c->meanFwdDraft());
    results_.value(QStringLiteral("MID, m"))->setValue(c->meanMidDraft());
    results_.value(QStringLiteral("AFT, m"))->setValue(c->meanAftDraft());
    results_.value(QStringLiteral("Trim (present), m"))->setValue(c->presentTrim());
    showValue(results_.value(QStringLiteral("first hold")), c->firstHoldQuantity());
    showValue(results_.value(QStringLiteral("second hold")), c->secondHoldQuantity());
    showValue(results_.value(QStringLiteral("FWD Draft, m")), c->finalFwdDraft());
    showValue(results_.value(QStringLiteral("AFT Draft, m")), c->finalAftDraft());

    const QString first = c->chChoiceFirst(), second = c->chChoiceSecond();
    // With "CH 3" as the first hold the captions become "LCG, m CH 3" and "CH 3, MT", and the LCG
    // editor is spoken as "LCG, m CH 3, m". With no hold chosen the quantity reads "First hold,
    // MT" and the editor is spoken as "LCG, m first hold, m".
    lcgFirstLabel_->setText(kLcgLabel + first);
    lcgSecondLabel_->setText(kLcgLabel + second);
    // A hold not chosen yet is called by its place ("First hold, MT"), so
    // that no row label reads ", MT" alone and the two LCG fields and the
    // two quantities never share a name.
    const QString firstName = first.isEmpty() ? QStringLiteral("first hold") : first;
    const QString secondName = second.isEmpty() ? QStringLiteral("second hold") : second;
    firstQuantityLabel_->setText((first.isEmpty() ? QStringLiteral("First hold") : first) + kQuantityLabel);
    secondQuantityLabel_->setText((second.isEmpty() ? QStringLiteral("Second hold") : second) + kQuantityLabel);
    numbers_.value(QStringLiteral("lcgFirst"))->editor()->setAccessibleName(kLcgLabel + firstName + QStringLiteral(", m"));
    numbers_.value(QStringLiteral("lcgSecond"))->editor()->setAccessibleName(kLcgLabel + secondName + QStringLiteral(", m"));
    // The spoken name is copied from the caption, so it must be set after the caption has its new
    // text.
    results_.value(QStringLiteral("first hold"))->setAccessibleName(firstQuantityLabel_->text());
    results_.value(QStringLiteral("second hold"))->setAccessibleName(secondQuantityLabel_->text());
}

// Lists the stops from the top of the page to the bottom, the input fields as whole widgets. It
// goes by the controller's flags, not by what is visible at the moment, so it also gives the right
// chain before the page is shown.
QList<QWidget *> CargoTrimmingPortScreen::tabChain() const {
    QList<QWidget *> order{name_, firstHold_->comboBox(), secondHold_->comboBox()};
    // Positions 0 to 8 are the cargo, the trim, the LBP and the six drafts, which stand above the
    // switch; 9 to 13 are the two LCGs, LCF, TPC and MTC below it. A number row added or moved in
    // the constructor shifts this split, and the 9 here and in the second loop must follow.
    for (int i = 0; i < 9; ++i) order.append(numberOrder_[i]);
    order.append(autoData_);
    if (controller_->autoData()) {
        order.append(panel_->downloadButton());
        order.append(panel_->uploadButton());
        // The apply button is hidden until a file is uploaded, so it is left out until then.
        if (controller_->fileUploadedData()) order.append(panel_->applyButton());
    }
    for (int i = 9; i < numberOrder_.size(); ++i) order.append(numberOrder_[i]);
    order.append(interpolation_);
    order.append(save_);
    return order;
}

// Gives the widgets that take the focus themselves: an input field is replaced by its inner
// editor, and the other stops stand as they are.
QList<QWidget *> CargoTrimmingPortScreen::focusOrder() const {
    QList<QWidget *> order;
    for (QWidget *w : tabChain()) {
        auto *field = qobject_cast<AppInputField *>(w);
        order.append(field ? field->editor() : w);
    }
    return order;
}

// The fields move in the chain as a whole (chainTabOrder): chaining their
// editors would leave the fields' outer widgets behind as stops of their own.
void CargoTrimmingPortScreen::updateTabOrder() { chainTabOrder(tabChain()); }

void CargoTrimmingPortScreen::save() {
    bool ok = name_->validate();
    // validate() stands before the && so that it runs even after an earlier field has failed. The
    // other way round, the first bad field would keep the later ones from showing their messages.
    for (AppInputField *f : numberOrder_) ok = f->validate() && ok;
    ok = firstHold_->validate() && ok;
    ok = secondHold_->validate() && ok;
    if (!ok) return;
    // The ship is the one of the record the page was opened with; the form has no field for it.
    const BoxStatus status = controller_->saveCargoTrimmingPort(port_.shipId);
    // A failed save leaves the page open with what was typed, so nothing is lost and the user can
    // try again.
    if (!status) {
        Toasts::error(status.error());
        return;
    }
    closeOwnPage(this);
}

void CargoTrimmingPortScreen::confirmDelete() {
    // The callback needs the dialog that open() has yet to return, so it captures a shared holder
    // that is filled afterwards. The QPointer inside turns null when the dialog is destroyed, and
    // the second one does the same for this screen, which may be gone before the answer comes.
    auto dialog = std::make_shared<QPointer<QDialog>>();
    QPointer<CargoTrimmingPortScreen> self(this);
    *dialog = DeleteConfirmDialog::open([dialog, self] {
        // The dialog is closed before the screen is tested, so it does not stay open when the
        // screen has gone.
        if (*dialog) (*dialog)->accept();
        if (!self) return;
        // The outcome is shown either way, but the page closes only after a successful delete; a
        // case that could not be deleted stays open.
        const BoxStatus status = self->controller_->deleteCargoTrimmingPort();
        showDeleteOutcome(status);
        if (status) closeOwnPage(self);
    }, title());
}

void CargoTrimmingPortScreen::openInterpolation() {
    // The calculators' route, by its name: this tool does not know their pages.
    openPageByName(QString::fromLatin1(kLinearInterpolationPage));
}

}  // namespace orrin
