/*
 * Lays out the page and wires its widgets to the controller, which holds the values. Buttons and
 * fields write to the controller, and followValues callbacks copy its texts and results back into
 * the labels. The rows never talk to each other: a picked date reaches the arrival text by way of
 * the controller's observables. The controller is therefore created before any widget, and the
 * labels before the callbacks that fill them.
 */
#include "modules/calculators/eta/eta_screen.h"
#include "app/controls/return_press.h"

#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/controls/icon_font.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "modules/calculators/calculator_form_parts.h"
#include "modules/calculators/panel_toggle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orrin {

namespace {

// All three glyphs come from the Eva family, which iconButton also names in its style sheet; a
// glyph from another family would need a change there too.
constexpr IconGlyph kDatePickerGlyph{0xEA58, IconFamily::Eva};
constexpr IconGlyph kTimePickerGlyph{0xEA76, IconFamily::Eva};
constexpr IconGlyph kNowGlyph{0xEAD9, IconFamily::Eva};

// Names of the moments for the accessible names of their rows.
QString momentName(EtaMoment m) {
    switch (m) {
        case EtaMoment::PanelCurrent: return QStringLiteral("Current");
        case EtaMoment::PanelArrival: return QStringLiteral("Arrival");
        default: return QStringLiteral("Departure");
    }
}

// The button shows just a glyph, so the name is supplied both as the accessible name and as the
// tooltip.
QPushButton *iconButton(const IconGlyph &glyph, const QString &name, QWidget *parent) {
    auto *b = new QPushButton(glyph.text(), parent);
    pressOnReturn(b);
    b->setAccessibleName(name);
    b->setToolTip(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setFixedSize(48, 40);
    // The theme's text colour is written into the style string, so the string has to be built
    // again on each theme change. With the button as the connection's context, the callback ends
    // when the button is destroyed.
    const auto restyle = [b] {
        // The idle state has a transparent border as wide as the focus border, so the glyph does
        // not move when focus arrives.
        b->setStyleSheet(QStringLiteral("QPushButton { %1 background: transparent; border: 2px solid transparent;"
                                        " border-radius: 8px; }"
                                        "QPushButton:hover { background: rgba(127, 173, 235, 60); }"
                                        "QPushButton:focus { border: 2px solid %2; }")
                             .arg(iconStyleSheet(IconFamily::Eva, 26, AppThemes::current().text),
                                  AppColors::primaryBlue.name()));
    };
    restyle();
    QObject::connect(&AppThemes::instance(), &AppThemes::themeChanged, b, restyle);
    return b;
}

QLabel *heading(const QString &text, QWidget *parent) { return makeTextLabel(text, 18, 700, parent); }

// A bold 18 label and its red bold 18 text, named by the label.
QWidget *textResultRow(const QString &label, QLabel **value, QWidget *parent) {
    // The value label is handed back through the pointer argument, which lets the caller store it
    // in a member while the row owns it.
    auto *row = new QWidget(parent);
    auto *lay = new QHBoxLayout(row);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(16);
    QLabel *caption = makeTextLabel(label, 18, 700, row);
    *value = makeTextLabel(QString(), 18, 700, row, AppColors::errorRed);
    (*value)->setAccessibleName(label);
    (*value)->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lay->addWidget(caption);
    // The stretch gives the value all the width the caption leaves over.
    lay->addWidget(*value, 1);
    return row;
}

}  // namespace

// The drop-down both watches utcSign and writes to it, so a reset that empties the sign also
// reaches the selector without a call from the page.
UtcSignSelector::UtcSignSelector(EtaCalcController *controller, QWidget *parent)
    : ChoiceDropdown(
          t("dropdown_button_form"), controller->utcSigns, &controller->utcSign,
          [controller](const QString &sign) { controller->utcSign.set(sign); }, parent, Look::Prompted) {
    comboBox()->setObjectName(QStringLiteral("utcSign"));
    comboBox()->setAccessibleDescription(QStringLiteral("UTC Arrival sign"));
}

// One constructor serves both kinds of row; `date` picks the label, text, glyph and actions. For
// the departure date the names come out as "Departure date", "Pick departure date" and "Departure
// date now".
EtaMomentRow::EtaMomentRow(EtaCalcController *c, EtaMoment moment, Part part, QWidget *parent) : QWidget(parent) {
    const bool date = part == Part::Date;
    const QString what = momentName(moment) + (date ? QStringLiteral(" date") : QStringLiteral(" time"));
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(8);
    QLabel *label = makeTextLabel(t(date ? "eta_date" : "eta_time"), 16, 700, this);
    value_ = makeTextLabel(QString(), 18, 700, this, AppColors::primaryBlue);
    // These object names repeat in the rows of all three moments, so a search by name should start
    // from the row, not from the page.
    value_->setObjectName(date ? QStringLiteral("dateText") : QStringLiteral("timeText"));
    value_->setAccessibleName(what);
    picker_ = iconButton(date ? kDatePickerGlyph : kTimePickerGlyph,
                         QStringLiteral("Pick ") + what.toLower(), this);
    now_ = iconButton(kNowGlyph, what + QStringLiteral(" now"), this);
    lay->addWidget(label, 1);
    lay->addWidget(value_, 2);
    lay->addWidget(picker_, 1, Qt::AlignCenter);
    lay->addWidget(now_, 1, Qt::AlignCenter);

    // Refers to a member of the controller, not to a local copy. That is why the callback may
    // capture it by reference and use it after this constructor has returned; the controller must
    // outlive the callback.
    Observable<QString> &text = date ? c->dateTextOf(moment) : c->timeTextOf(moment);
    followValues(value_, {&text}, [this, &text] {
        value_->setText(text());
        value_->setAccessibleDescription(text());
    });
    // window() is asked at the click, because during construction the row may not yet sit in its
    // final window.
    connect(picker_, &QPushButton::clicked, this, [this, c, moment, date] {
        if (date)
            c->chooseDate(moment, window());
        else
            c->chooseTime(moment, window());
    });
    connect(now_, &QPushButton::clicked, this, [c, moment, date] {
        if (date)
            c->setDateNow(moment);
        else
            c->setTimeNow(moment);
    });
}

EtaCalcScreen::EtaCalcScreen() : CalculatorPage(t("eta_title")) {
    // Comes first because the sign selector, the inputs and the rows below all take references or
    // pointers to its fields.
    auto *c = ControllerRegistry::instance().put<EtaCalcController>(this);
    controller_ = c;

    sign_ = new UtcSignSelector(c, body());
    addToBody(halvesRow(sign_, calculatorInput(c->utcHours, QStringLiteral("UTC Arrival"), 2)));
    addToBody(rule());

    // Appends one date row and one time row per call. dateRow() and timeRow() index the lists by
    // the enum's value, so the calls must follow the enum: Departure, PanelCurrent, PanelArrival.
    const auto addMoment = [this, c](EtaMoment m, QVBoxLayout *column) {
        auto *pair = new QWidget;
        QVBoxLayout *rows = calculatorColumn(pair, 8);
        dateRows_.append(new EtaMomentRow(c, m, EtaMomentRow::Part::Date, pair));
        timeRows_.append(new EtaMomentRow(c, m, EtaMomentRow::Part::Time, pair));
        rows->addWidget(dateRows_.last());
        rows->addWidget(timeRows_.last());
        column->addWidget(pair);
    };
    addToBody(heading(t("eta_current_date_time"), body()));
    addMoment(EtaMoment::Departure, bodyLayout());
    addToBody(rule());

    addToBody(halvesRow(calculatorInput(c->distance, QStringLiteral("Distance to Go, nm")),
                        calculatorInput(c->speed, QStringLiteral("Speed, Kn"))));
    addToBody(rule());
    // Sets arrival_, as the next call sets steaming_; both have to run before the object names and
    // the callback below use the pointers.
    addToBody(textResultRow(QStringLiteral("Arrival date / time:"), &arrival_, body()));
    addToBody(textResultRow(QStringLiteral("Steaming time:"), &steaming_, body()));
    arrival_->setObjectName(QStringLiteral("arrivalTimeText"));
    steaming_->setObjectName(QStringLiteral("steamingTimeText"));
    // One callback fills both texts, since both derive from the same passage. The accessible name
    // stays the caption, and the current value goes into the accessible description.
    followValues(this, c->passageValues(), [this, c] {
        arrival_->setText(c->arrivalTimeText());
        arrival_->setAccessibleDescription(arrival_->text());
        steaming_->setText(c->steamingTimeText());
        steaming_->setAccessibleDescription(steaming_->text());
    });
    addToBody(rule());

    toggle_ = new PanelToggleButton(QStringLiteral("Your Arrival Time?"), &c->arrivalMode, [c] { c->toggleArrivalMode(); });
    toggle_->setObjectName(QStringLiteral("arrivalModeToggle"));
    addToBody(toggle_);

    // Has no parent until the TogglePanel receives it below. The rows added meanwhile belong to it
    // through its column layout.
    auto *content = new QWidget;
    QVBoxLayout *panel = calculatorColumn(content, 16);
    panel->addWidget(heading(t("eta_current_date_time"), content));
    addMoment(EtaMoment::PanelCurrent, panel);
    panel->addWidget(heading(t("eta_arrival_date_time"), content));
    addMoment(EtaMoment::PanelArrival, panel);
    panel->addWidget(
        calculatorInput(c->panelDistance, QStringLiteral("Distance to Go, nm")));
    // The caption beside the box is a separate label, so the same text is passed to the box as
    // well.
    requiredSpeed_ = calculatorResultBox(QStringLiteral("Speed, Kn:"), AppColors::errorRed);
    QLabel *speedLabel = makeTextLabel(QStringLiteral("Speed, Kn:"), 18, 700, content);
    panel->addWidget(halvesRow(speedLabel, requiredSpeed_));
    // The result may be empty, hence showResult with the optional. On a fresh page both panel
    // moments hold the creation minute: distance 0 gives 0, while 100 gives nothing until one of
    // the moments changes.
    followValues(this, c->requiredSpeedValues(), [this, c] { showResult(requiredSpeed_, c->requiredSpeed()); });
    // The panel follows the same arrivalMode flag that the button above flips through the
    // controller.
    panel_ = new TogglePanel(&c->arrivalMode, content, 8, body());
    panel_->setObjectName(QStringLiteral("requiredSpeedPanel"));
    addToBody(panel_);

    // Placed in the body as its last item, so it comes after the panel.
    addToBody(resetButton([c] { c->reset(); }));
}

// value() yields a null pointer for an index outside the list, where operator[] would not check.
EtaMomentRow *EtaCalcScreen::dateRow(EtaMoment m) const { return dateRows_.value(int(m)); }
EtaMomentRow *EtaCalcScreen::timeRow(EtaMoment m) const { return timeRows_.value(int(m)); }

}  // namespace orrin
