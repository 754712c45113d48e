/*
 * Assembles a tank form as one column of inputs, result rows, correction panels, a divider and a
 * save button. A derived screen calls attach to wire the page to its controller, then adds items
 * from top to bottom, because the order of the calls is the order on the page. Typed values go to
 * the controller through the text and number bound to each input. When the controller signals
 * changed inputs, refreshResults calls every stored value function again and updates its box.
 */
#include "modules/tanks/tank_screen.h"

#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/controls/delete_confirm_dialog.h"
#include "app/controls/focus_chain.h"
#include "app/controls/result_box.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "app/ui/navigator.h"
#include "modules/tanks/tank_controller.h"
#include "modules/tanks/tank_correction_panels.h"

#include <QFrame>
#include <QScrollArea>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace orrin {

namespace {
constexpr IconGlyph kDeleteGlyph{0xE872, IconFamily::Material};  // "delete"
const QString kNoResultText = QStringLiteral("—");

PageFrameOptions tankFrame() {
    PageFrameOptions o;
    o.barStyle = AppBarStyle::Card;
    o.spacing = 0;  // the items set their own gaps
    return o;
}
}  // namespace

TankScreenBase::TankScreenBase(const QString &title, QWidget *parent) : CalculatorPage(title, tankFrame(), parent) {
    form_ = new QWidget(body());
    form_->setObjectName(QStringLiteral("tankForm"));
    auto *column = new QVBoxLayout(form_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    addToBody(form_);
}

void TankScreenBase::attach(TankControllerBase *controller, std::function<void()> onBack,
                            std::function<void()> onDelete) {
    controller_ = controller;
    controller->tankFormKey.attach(form_);
    // The controller can ask for closing at any time, so the page is popped only while it is the
    // current one. Otherwise the pop would remove whichever page lies on top.
    controller->closeTankScreen = [this] {
        Navigator *nav = Navigator::instance();
        if (nav && nav->currentPage() == this) nav->pop();
    };
    appBar()->setBackAction(std::move(onBack));
    // The icon's handler owns onDelete and passes it on without moving it, so the icon still works
    // after the dialog was closed with "No".
    delete_ = appBar()->addIconAction(kDeleteGlyph, t("list_action_delete"), [this, onDelete = std::move(onDelete)] {
        // "No" closes the dialog; "Delete" deletes, and the dialog goes with the screen.
        DeleteConfirmDialog::open(onDelete, title());
    });
    delete_->setObjectName(QStringLiteral("deleteTank"));
    // Reading order: the bar's back and delete, then the form.
    chainTabOrder({appBar()->backButton(), delete_});
    connect(controller, &TankControllerBase::calcInputsChanged, this, &TankScreenBase::refreshResults);
}

// The gap goes before an item, not after it, so neither the first nor the last has a spare one.
// Three items give widget, 16, widget, 16, widget. The cast relies on the vertical layout set in
// the constructor.
void TankScreenBase::addItem(QWidget *item) {
    auto *column = static_cast<QVBoxLayout *>(form_->layout());
    if (column->count() > 0) column->addSpacing(16);
    column->addWidget(item);
}

// Creates and records the field but does not place it; the caller still has to hand it to addItem
// or addPair.
AppInputField *TankScreenBase::nameInput(TankControllerBase *controller) {
    AppInputFieldOptions o;
    o.label = t("title_tank_form");
    o.hint = o.label;
    o.requiredMessage = t("validator");
    o.textController = &controller->titleText;
    name_ = new AppInputField(o, form_);
    name_->setObjectName(QStringLiteral("tankTitle"));
    inputs_.append(name_);
    return name_;
}

// The field joins inputs() in order of creation, not of placement. Create the left field of a pair
// in a statement before the right one: C++ does not fix the order in which the arguments of one
// call are evaluated.
AppInputField *TankScreenBase::numericInput(const QString &label, const QString &hint, TankInput &input) {
    AppInputFieldOptions o;
    o.label = label;
    o.hint = hint;
    o.requiredMessage = t("validator");
    o.isNumeric = true;
    o.boundNumber = &input.value;
    o.textController = &input.text;
    auto *field = new AppInputField(o, form_);
    inputs_.append(field);
    return field;
}

void TankScreenBase::addPair(AppInputField *left, AppInputField *right) {
    auto *row = new QWidget(form_);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(16);
    h->addWidget(left, 1);
    h->addWidget(right, 1);
    addItem(row);
}

void TankScreenBase::addResultRow(const QString &label, bool boldLabel, std::function<std::optional<double>()> value,
                                  std::optional<QColor> border) {
    auto *row = new QWidget(form_);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(16);
    QLabel *caption = makeTextLabel(label, 16, boldLabel ? 700 : 400, row);
    caption->setWordWrap(true);
    ResultBoxOptions o;
    o.height = 54;
    o.borderColor = border;
    o.placeholder = kNoResultText;
    o.accessibleName = label;
    auto *box = new ResultBox(o, row);
    caption->setBuddy(box);
    h->addWidget(caption, 1);
    h->addWidget(box, 1);
    addItem(row);
    // The label doubles as the key for resultBox, so it should be unique on a screen; with
    // duplicates the first row is found. The refresh that follows gives the new box its value
    // without waiting for an input change.
    results_.append({label, box, std::move(value)});
    refreshResults();
}

void TankScreenBase::addPanels(TankCorrectionPanels *panels) {
    // The inputs inside the panels are not added to inputs(), which covers the form's own rows.
    panels_ = panels;
    // The dropdown and the two panels follow the item above directly.
    auto *column = static_cast<QVBoxLayout *>(form_->layout());
    column->addSpacing(16);
    column->addWidget(panels);
}

void TankScreenBase::addDivider() {
    auto *line = new QFrame(form_);
    line->setObjectName(QStringLiteral("tankDivider"));
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("QFrame#tankDivider { background: %1; border: none; }")
                            .arg(cssColor(AppColors::greyLight)));
    addItem(line);
}

void TankScreenBase::addSaveButton(std::function<void()> onSave) {
    save_ = new ColoredButton(t("save"), AppColors::primaryBlue, AppColors::white, std::move(onSave), form_);
    save_->setObjectName(QStringLiteral("saveTankScreen"));
    addItem(save_);
}

ResultBox *TankScreenBase::resultBox(const QString &label) const {
    for (const Result &r : results_)
        if (r.label == label) return r.box;
    return nullptr;
}

void TankScreenBase::refreshResults() {
    for (const Result &r : results_) {
        // Calling an empty std::function throws, so a row without one counts as having no value. A
        // missing value clears the box, so a figure from earlier inputs does not stay on show.
        const std::optional<double> v = r.value ? r.value() : std::nullopt;
        if (v) r.box->setValue(*v);
        else r.box->clearValue();
    }
}

}  // namespace orrin
