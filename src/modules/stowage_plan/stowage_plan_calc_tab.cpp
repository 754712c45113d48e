/*
 * Builds the scrolling form of a port from top to bottom and keeps its output in step with the
 * controller. Typed text and numbers reach the controller through the text controllers and bound
 * numbers handed to each input field. Results come back through resultsChanged, which makes
 * showResults refresh the result boxes, and the arrival texts come back through their own changed
 * signals to showArrival. The fields are given addresses inside the controller, so it has to stay
 * alive as long as they use them.
 */
#include "modules/stowage_plan/stowage_plan_calc_tab.h"

#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/controls/focus_chain.h"
#include "app/controls/result_box.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/translations/app_translations.h"
#include "modules/stowage_plan/stowage_plan_port_controller.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orrin {

namespace {
constexpr int kResultHeight = 54;
const QString kSfTyped = QStringLiteral("SF (FT³/LT)");
const QString kSfConverted = QStringLiteral("SF (MT³/LT)");
const QString kHoldColumn = QStringLiteral("CH. No");
const QString kWeightColumn = QStringLiteral("Weight (MT)");
const QString kCapacityColumn = QStringLiteral("Capacity (M³)");

QFrame *rule(QWidget *parent) {
    auto *line = new QFrame(parent);
    line->setObjectName(QStringLiteral("rule"));
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(cssColor(AppColors::grey)));
    return line;
}

// The name is for accessibility only; the visible caption is a separate label. The box starts at
// 0.0 until showResults fills it at the end of the constructor.
ResultBox *resultBox(const QString &name, QWidget *parent) {
    ResultBoxOptions o;
    o.height = kResultHeight;
    o.accessibleName = name;
    auto *box = new ResultBox(o, parent);
    box->setValue(0.0);
    return box;
}

// A label and its control in equal halves, 16 apart.
QWidget *halves(QLabel *label, QWidget *control, QWidget *parent) {
    auto *row = new QWidget(parent);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(16);
    // Adding to the layout makes row the parent of both widgets, whatever parent they were created
    // with.
    h->addWidget(label, 1);
    h->addWidget(control, 1);
    return row;
}

// A grid row in the proportions 1 : 2 : 2.
QGridLayout *holdGrid() {
    // Made without a parent, so the caller has to add it to another layout to give it an owner.
    // The header and the hold rows each use a grid of their own, and the equal stretch and spacing
    // are what line up their columns.
    auto *g = new QGridLayout;
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(16);
    g->setVerticalSpacing(12);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 2);
    g->setColumnStretch(2, 2);
    return g;
}
}  // namespace

StowagePlanCalcTab::StowagePlanCalcTab(StowagePlanPortController *controller, StowagePlanCalcTabActions actions,
                                       QWidget *parent)
    : QScrollArea(parent), controller_(controller) {
    setObjectName(QStringLiteral("stowageCalcTab"));
    setFrameShape(QFrame::NoFrame);
    // The content follows the width of the viewport, which matters because the horizontal bar is
    // switched off next.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);  // the fields inside take the focus, the area follows it
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("stowageCalcContent"));
    auto *col = new QVBoxLayout(content);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(16);

    // 1. The port name.
    const QString nameLabel = t("title_port_form");
    AppInputFieldOptions nameOptions;
    nameOptions.label = nameLabel;
    nameOptions.hint = nameLabel;
    nameOptions.requiredMessage = t("validator");
    nameOptions.textController = &controller->portNameText;
    name_ = new AppInputField(nameOptions, content);
    name_->setObjectName(QStringLiteral("portName"));
    col->addWidget(name_);
    col->addWidget(rule(content));

    // 2. Arrival date and time.
    const QString dateLabel = t("stowage_plan_calc_port_date");
    const QString timeLabel = t("stowage_plan_calc_port_time");
    date_ = new ColoredButton(dateLabel, AppColors::primaryBlue, AppColors::white, actions.pickDate, content);
    date_->setObjectName(QStringLiteral("arrivalDate"));
    time_ = new ColoredButton(timeLabel, AppColors::primaryBlue, AppColors::white, actions.pickTime, content);
    time_->setObjectName(QStringLiteral("arrivalTime"));
    col->addWidget(halves(makeTextLabel(dateLabel, 16, 700, content), date_, content));
    col->addWidget(halves(makeTextLabel(timeLabel, 16, 700, content), time_, content));

    // 3. The stowage factor, typed and converted.
    AppInputFieldOptions sfOptions;
    sfOptions.label = kSfTyped;
    sfOptions.hint = kSfTyped;
    sfOptions.requiredMessage = t("validator");
    sfOptions.isNumeric = true;
    // The factor lives in two controller fields: sfText is what was typed, sfValue is the number
    // the calculation reads. Saving parses the text again instead of taking sfValue.
    sfOptions.boundNumber = &controller->sfValue;
    sfOptions.textController = &controller->sfText;
    sfOptions.unparsableMessage = t("validator");
    sf_ = new AppInputField(sfOptions, content);
    sf_->setObjectName(QStringLiteral("stowageFactor"));
    col->addWidget(halves(makeTextLabel(kSfTyped, 16, 700, content), sf_, content));
    convertedSf_ = resultBox(kSfConverted, content);
    convertedSf_->setObjectName(QStringLiteral("convertedStowageFactor"));
    col->addWidget(halves(makeTextLabel(kSfConverted, 16, 700, content), convertedSf_, content));

    // 4. The holds.
    col->addWidget(rule(content));
    auto *header = holdGrid();
    int column = 0;
    for (const QString &h : {kHoldColumn, kWeightColumn, kCapacityColumn}) {
        QLabel *l = makeTextLabel(h, 16, 700, content);
        l->setAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        header->addWidget(l, 0, column++);
    }
    col->addLayout(header);
    col->addWidget(rule(content));
    auto *holds = holdGrid();
    // weights_ and capacities_ are declared with a literal 9, so their size has to change together
    // with kStowageHoldCount.
    for (int i = 0; i < kStowageHoldCount; ++i) {
        // Labels and object names count from 1, the arrays from 0: i = 0 is "CH 1" and
        // "holdWeight1" and uses holdWeightValues[0].
        const QString hold = QStringLiteral("CH %1").arg(i + 1);
        holds->addWidget(makeTextLabel(hold, 16, 700, content), i, 0);
        // Unlike the factor, a weight gets no requiredMessage, as a hold may stay empty. Text that
        // is no number has its message, and saveStowagePlanPort refuses it.
        AppInputFieldOptions w;
        w.label = kWeightColumn;
        w.hint = kWeightColumn;
        w.isNumeric = true;
        w.boundNumber = &controller->holdWeightValues[i];
        w.textController = &controller->holdWeightTexts[i];
        w.unparsableMessage = t("validator");
        weights_[i] = new AppInputField(w, content);
        weights_[i]->setObjectName(QStringLiteral("holdWeight%1").arg(i + 1));
        // A grid input is named by its row and its column.
        weights_[i]->editor()->setAccessibleName(hold + QStringLiteral(", ") + kWeightColumn);
        holds->addWidget(weights_[i], i, 1);
        // The row is part of the name, since nine boxes called only by their column could not be
        // told apart by a screen reader.
        capacities_[i] = resultBox(hold + QStringLiteral(", ") + kCapacityColumn, content);
        capacities_[i]->setObjectName(QStringLiteral("holdCapacity%1").arg(i + 1));
        holds->addWidget(capacities_[i], i, 2);
    }
    col->addLayout(holds);

    // 5. The totals: "Total", then across four fifths the two sums with their units.
    col->addWidget(rule(content));
    auto *totals = new QHBoxLayout;
    totals->setSpacing(16);
    totals->addWidget(makeTextLabel(QStringLiteral("Total"), 16, 700, content), 1, Qt::AlignVCenter);
    auto *sums = new QVBoxLayout;
    sums->setSpacing(12);
    totalWeight_ = resultBox(QStringLiteral("Total, MT"), content);
    totalWeight_->setObjectName(QStringLiteral("totalHoldWeight"));
    totalCapacity_ = resultBox(QStringLiteral("Total, M³"), content);
    totalCapacity_->setObjectName(QStringLiteral("totalCapacity"));
    for (auto [box, unit] : {std::pair{totalWeight_, QStringLiteral("MT")}, std::pair{totalCapacity_, QStringLiteral("M³")}}) {
        auto *line = new QHBoxLayout;
        line->setSpacing(12);
        line->addWidget(box, 1);
        QLabel *u = makeTextLabel(unit, 16, 700, content);
        // The same minimum width for both units keeps the two boxes equally wide, as long as
        // neither text needs more than 40.
        u->setMinimumWidth(40);
        line->addWidget(u);
        sums->addLayout(line);
    }
    totals->addLayout(sums, 4);
    col->addLayout(totals);

    // 6. Save.
    col->addWidget(rule(content));
    save_ = new ColoredButton(t("save"), AppColors::primaryBlue, AppColors::white, actions.save, content);
    save_->setObjectName(QStringLiteral("saveStowagePort"));
    col->addWidget(save_);
    // Takes up the spare height, so that in a tall window the rows stay together at the top
    // instead of spreading out.
    col->addStretch(1);
    // The scroll area becomes the owner of content here, and so of everything built inside it. It
    // is called once the layout is set and filled.
    setWidget(content);

    // Has to wait until every input exists, because tabStops reads the member pointers, and most
    // of them hold no value before they are assigned above.
    chainTabOrder(tabStops());

    // These connections cover later changes only, so showResults and showArrival also run once by
    // hand below to show the state the controller already has.
    connect(controller_, &StowagePlanPortController::resultsChanged, this, &StowagePlanCalcTab::showResults);
    connect(&controller_->arrivalDateText, &ObservableBase::changed, this, &StowagePlanCalcTab::showArrival);
    connect(&controller_->arrivalTimeText, &ObservableBase::changed, this, &StowagePlanCalcTab::showArrival);
    showResults();
    showArrival();
}

// Fourteen stops: name, date, time and factor, then the nine weights, then save. The result boxes
// are left out because nothing is typed there.
QList<QWidget *> StowagePlanCalcTab::tabStops() const {
    QList<QWidget *> out{name_, date_, time_, sf_};
    for (AppInputField *w : weights_) out.append(w);
    out.append(save_);
    return out;
}

// Refreshes every box, whichever input changed, from a single copy of the results, so the boxes
// always belong to the same calculation.
void StowagePlanCalcTab::showResults() {
    const StowagePlanResult r = controller_->results();
    convertedSf_->setValue(r.convertedStowageFactor);
    for (int i = 0; i < kStowageHoldCount; ++i) capacities_[i]->setValue(r.capacities[i]);
    totalWeight_->setValue(r.totalHoldWeight);
    totalCapacity_->setValue(r.totalCapacity);
}

// Serves both arrival signals, so a change of one text sets both buttons again. An empty text
// means nothing is chosen yet, and the button then shows its caption as a prompt.
void StowagePlanCalcTab::showArrival() {
    const QString date = controller_->arrivalDateText();
    const QString time = controller_->arrivalTimeText();
    date_->setLabel(date.isEmpty() ? t("stowage_plan_calc_port_date") : date);
    time_->setLabel(time.isEmpty() ? t("stowage_plan_calc_port_time") : time);
    // The buttons are the inputs of their rows: named by the row, the choice as their value.
    date_->setAccessibleName(t("stowage_plan_calc_port_date"));
    // Empty until a date is chosen, so the prompt on the button is not read out as a value.
    date_->setAccessibleDescription(date);
    time_->setAccessibleName(t("stowage_plan_calc_port_time"));
    time_->setAccessibleDescription(time);
}

}  // namespace orrin
