/*
 * Builds the drafts form of both surveys from the row, input and live-result helpers of
 * SurveyStepForm. Input fields are bound to the controller's SurveyInputs, and result boxes get
 * functions that ask the controller's calculation chain, so no number is kept here. The final
 * survey first places a section for its changed marks, then the shared rows. That section follows
 * the controller's observables: a click or a radio button writes to the controller, and change
 * signals redraw the widgets. Because its widgets are destroyed and rebuilt, the keyboard order is
 * kept by hand in sectionFocusables_ and must change together with them.
 */
#include "modules/draft_survey/survey_drafts_step.h"

#include "app/controls/colored_button.h"
#include "app/controls/icon_font.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "modules/draft_survey/final_survey_controller.h"
#include "modules/draft_survey/initial_survey_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orrin {

namespace {
// Material Icons "straighten" (a ruler): the closed changed-marks section.
constexpr IconGlyph kRulerGlyph{0xE41C, IconFamily::Material};

}  // namespace

// Hands the base the drafts key, through which a save validates this step. No rows are added yet:
// the derived constructors do that, so the final survey can put its section on top.
SurveyDraftsStep::SurveyDraftsStep(SurveyControllerBase *controller, QWidget *parent)
    : SurveyStepForm(controller, controller->draftsFormKey, parent) {
    setObjectName(QStringLiteral("draftsStep"));
}

// Adds rows from top to bottom in call order, so it is called once, at the point of the derived
// constructor where the readings belong. The lambdas hold the bare controller pointer, which must
// stay valid as long as the result boxes use it.
void SurveyDraftsStep::buildReadingsAndResults(const QString &totalCaption) {
    SurveyControllerBase *c = surveyController();

    // The three reading rows, left : station : right at 2 : 1 : 2.
    const struct {
        // The left and right names are the record names of the inputs as well, so they must stay
        // equal to those the controller uses.
        const char *left, *right;
        SurveyInput *leftInput, *rightInput;
        const char *station;
    } stations[] = {
        {"fwdLeft", "fwdRight", &c->fwdLeft, &c->fwdRight, "FWD"},
        {"midLeft", "midRight", &c->midLeft, &c->midRight, "MID"},
        {"aftLeft", "aftRight", &c->aftLeft, &c->aftRight, "AFT"},
    };
    for (const auto &s : stations) {
        const QString station = QString::fromLatin1(s.station);
        // Named by the grid's row and column: "FWD, L, m".
        QWidget *left = numberInput(s.left, *s.leftInput, QStringLiteral("L, m"), station + QStringLiteral(" (L)"), true,
                                    station + QStringLiteral(", L, m"));
        QWidget *right = numberInput(s.right, *s.rightInput, QStringLiteral("R, m"), station + QStringLiteral(" (R)"),
                                     true, station + QStringLiteral(", R, m"));
        addItem(row({left, caption(station), right}, {2, 1, 2}));
    }
    addDivider();

    // Each result is passed as a function and not as a number, so the box can ask again after an
    // input changes. An empty optional stands for a result that cannot be computed.
    addItem(captionedPair(QStringLiteral("F Cor , m"), liveResult(QStringLiteral("F Cor , m"), [c] { return c->calcFCor(); }),
                          QStringLiteral("FP, m"), liveResult(QStringLiteral("FP, m"), [c] { return c->calcFp(); })));
    addItem(captionedPair(QStringLiteral("M Cor, m"), liveResult(QStringLiteral("M Cor, m"), [c] { return c->calcMCor(); }),
                          QStringLiteral("MP, m"), liveResult(QStringLiteral("MP, m"), [c] { return c->calcMp(); })));
    addItem(captionedPair(QStringLiteral("A Cor, m"), liveResult(QStringLiteral("A Cor, m"), [c] { return c->calcACor(); }),
                          QStringLiteral("AP, m"), liveResult(QStringLiteral("AP, m"), [c] { return c->calcAp(); })));
    addDivider();
    // calcRelTrim() gives a plain double, as it has a value for every input; it is wrapped to fit
    // the optional that liveResult expects.
    addItem(captionedPair(
        QStringLiteral("R. TRIM, m"),
        liveResult(QStringLiteral("R. TRIM, m"), [c] { return std::optional<double>(c->calcRelTrim()); }),
        QStringLiteral("T. TRIM, m"), liveResult(QStringLiteral("T. TRIM, m"), [c] { return c->calcTTrim(); })));
    addDivider();

    // The deductibles, two a row; "Other, mt" alone and optional.
    addItem(row({numberInput("densityOfWater", c->densityOfWater, QStringLiteral("Density of water, m³/mt"), QString()),
                 numberInput("fuelOil", c->fuelOil, QStringLiteral("Fuel oil, mt"), QString())}));
    addItem(row({numberInput("lubOil", c->lubOil, QStringLiteral("Lub oil, mt"), QString()),
                 numberInput("dieselOil", c->dieselOil, QStringLiteral("Diesel oil, mt"), QString())}));
    addItem(row({numberInput("ballast", c->ballast, QStringLiteral("Ballast, mt"), QString()),
                 numberInput("freshOfWater", c->freshOfWater, QStringLiteral("FW, mt"), QString())}));
    // The final false lifts the required rule; an empty text is saved as 0.0.
    addItem(numberInput("other", c->other, QStringLiteral("Other, mt"), QString(), false));
    addDivider();

    addItem(captionRow(totalCaption,
                       liveResult(totalCaption, [c] { return std::optional<double>(c->calcTotal()); }), true));
    // Comes after the last field is added, so that the order covers the whole form.
    updateTabOrder();
}

// ---- initial survey -----------------------------------------------------------

InitialSurveyDraftsStep::InitialSurveyDraftsStep(QWidget *parent)
    : SurveyDraftsStep(surveyControllerFor<InitialSurveyController>(this), parent),
      controller_(static_cast<InitialSurveyController *>(surveyController())) {
    // The cast above is sound because the base was given the result of surveyControllerFor for
    // this same controller type.
    buildReadingsAndResults(QStringLiteral("TOTAL, mt"));
}

// ---- final survey ---------------------------------------------------------------

FinalSurveyDraftsStep::FinalSurveyDraftsStep(QWidget *parent)
    : SurveyDraftsStep(surveyControllerFor<FinalSurveyController>(this), parent),
      controller_(static_cast<FinalSurveyController *>(surveyController())) {
    FinalSurveyController *c = controller_;
    // The order forward, midship, aft is shared with the name and label arrays of the rebuild and
    // with the index taken by markPositionChoices().
    const struct {
        SurveyInput *distance;
        Observable<QString> *position;
        MarkSite site;
    } marks[3] = {{&c->dFValue, &c->dFSelect, MarkSite::Forward},
                  {&c->dMValue, &c->dMSelect, MarkSite::Midship},
                  {&c->dAValue, &c->dASelect, MarkSite::Aft}};
    // Copies only pointers to the controller's observables. This has to precede the first rebuild
    // of the section, which reads through them.
    for (int i = 0; i < 3; ++i) {
        marks_[i].distance = marks[i].distance;
        marks_[i].position = marks[i].position;
        marks_[i].site = marks[i].site;
    }

    marksButton_ = new ColoredButton(QStringLiteral("Click if mark dist. changed"), AppColors::primaryBlue,
                                     AppColors::white, nullptr, this);
    marksButton_->setObjectName(QStringLiteral("changedMarksButton"));
    // A toggle whose pressed state is the section's: assistive technology
    // tells whether it is open, and a click, Space, Return and a screen
    // reader's press or toggle action all switch it through `toggled`.
    marksButton_->setCheckable(true);
    // restyleMarksButton() also fires this signal when it changes the checked state. By then `on`
    // equals marksChanged, so the comparison keeps a change made by the controller from being
    // toggled straight back.
    connect(marksButton_, &QPushButton::toggled, this, [this, c](bool on) {
        if (on != c->marksChanged.get()) c->toggleChangedMarks();
        restyleMarksButton();
    });
    addItem(marksButton_);
    // Registered before the readings, so Tab reaches the button first; the section's fields are
    // later inserted right behind it.
    addFocusable(marksButton_);

    section_ = new QWidget(this);
    section_->setObjectName(QStringLiteral("changedMarksSection"));
    sectionLayout_ = new QVBoxLayout(section_);
    sectionLayout_->setContentsMargins(0, 0, 0, 0);
    sectionLayout_->setSpacing(16);
    // The holder stays in the form for good and only its contents are replaced, which keeps the
    // section's place above the readings.
    addItem(section_);
    addDivider();

    buildReadingsAndResults(QStringLiteral("TOTAL"));

    // The first drawing is done by hand, since the signal connected below reports later changes
    // only and the survey may already have its marks open.
    restyleMarksButton();
    rebuildChangedMarksSection();
    connect(&c->marksChanged, &ObservableBase::changed, this, [this] {
        restyleMarksButton();
        rebuildChangedMarksSection();
    });
    // These connections are made once, on the controller's observables, and outlive each rebuild
    // of the widgets. They capture the index and look up the row's current widgets; while the
    // section is closed they find none and do nothing.
    for (int i = 0; i < 3; ++i) {
        connect(&marks_[i].distance->value, &ObservableBase::changed, this, [this, i] {
            buildMarkPositionChoice(marks_[i], false);
        });
        connect(marks_[i].position, &ObservableBase::changed, this, [this, i] { showMarkPosition(marks_[i]); });
    }
}

void FinalSurveyDraftsStep::restyleMarksButton() {
    marksButton_->setChecked(controller_->marksChanged.get());
    if (controller_->marksChanged.get())
        marksButton_->setColors(AppColors::cardLight, AppColors::black);
    else
        marksButton_->setColors(AppColors::primaryBlue, AppColors::white);
}

// Empties the section and fills it again for the current marksChanged. The old widgets leave the
// focus list before they are deleted, so the form is not left with pointers to them.
void FinalSurveyDraftsStep::rebuildChangedMarksSection() {
    for (QWidget *w : sectionFocusables_) removeFocusable(w);
    sectionFocusables_.clear();
    // The rows outlive their widgets. A null choice and an empty radio list are how the other
    // methods recognise a closed section.
    for (MarkRow &m : marks_) {
        m.choice = nullptr;
        m.choiceLayout = nullptr;
        m.radios.clear();
    }
    // takeAt() passes the layout item to the caller, and deleting an item does not delete its
    // widget, so both are deleted. A row takes its field and radio buttons with it.
    while (QLayoutItem *item = sectionLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }

    if (!controller_->marksChanged.get()) {
        QLabel *icon = makeIconLabel(kRulerGlyph, 24, AppColors::grey, section_);
        icon->setObjectName(QStringLiteral("changedMarksIcon"));
        sectionLayout_->addWidget(icon, 0, Qt::AlignHCenter);
        updateTabOrder();
        return;
    }

    const char *names[3] = {"dFValue", "dMValue", "dAValue"};
    const char *labels[3] = {"dF", "dM", "dA"};
    for (int i = 0; i < 3; ++i) {
        MarkRow &m = marks_[i];
        const QString label = QString::fromLatin1(labels[i]);
        AppInputField *distance = numberInput(names[i], *m.distance, label, label, false);
        removeFocusable(distance);  // placed after the button below
        distance->setParent(section_);
        // The radio buttons get a holder of their own so they can be exchanged while the user
        // types a distance, without touching the field being typed in.
        m.choice = new QWidget(section_);
        m.choice->setObjectName(QStringLiteral("%1Position").arg(label));
        m.choiceLayout = new QVBoxLayout(m.choice);
        m.choiceLayout->setContentsMargins(0, 0, 0, 0);
        m.choiceLayout->setSpacing(4);
        // Forced, because a reopened section needs its buttons whatever offersExactOn says, and
        // because the focus order is set below for all three rows together.
        buildMarkPositionChoice(m, true);
        auto *r = row({distance, m.choice});
        r->setParent(section_);
        sectionLayout_->addWidget(r);
        // Each distance is followed by its own choices. With distances 0, 0 and 2.5 the list holds
        // 7 widgets: three fields and 1, 1 and 2 buttons.
        sectionFocusables_.append(distance);
        for (QRadioButton *b : m.radios) sectionFocusables_.append(b);
    }
    insertFocusablesAfter(marksButton_, sectionFocusables_);
    updateTabOrder();
}

// A distance of 0.0, which an empty field also gives, offers only ExactOn; another distance offers
// FrontOf and Behind. Going from 0 to 1.5 exchanges the buttons, while 1.5 to 1.52 returns early
// and leaves them alone.
void FinalSurveyDraftsStep::buildMarkPositionChoice(MarkRow &m, bool force) {
    if (!m.choice) return;
    const bool exactOn = m.distance->value.get() == 0.0;
    if (!force && exactOn == m.offersExactOn && !m.radios.isEmpty()) return;
    m.offersExactOn = exactOn;

    // The new choices take the place of the old ones in the tab order.
    int at = -1;
    // Finds the first place the old buttons held. With the midship pair at 3 and 4, removing the
    // first moves the second to 3, so `at` stays 3.
    for (QRadioButton *b : m.radios) {
        const int i = int(sectionFocusables_.indexOf(b));
        if (i >= 0 && (at < 0 || i < at)) at = i;
        sectionFocusables_.removeAll(b);
        removeFocusable(b);
        delete b;
    }
    m.radios.clear();

    const QList<MarkPosition> offered = exactOn ? QList<MarkPosition>{MarkPosition::ExactOn}
                                                : QList<MarkPosition>{MarkPosition::FrontOf, MarkPosition::Behind};
    for (MarkPosition p : offered) {
        // This text is the label and also the value stored in the controller, and
        // showMarkPosition() finds the selected button by comparing it. Other wording would no
        // longer match stored positions.
        const QString text = [&] { const auto sv = markPositionText(m.site, p); return QString::fromLatin1(sv.data(), qsizetype(sv.size())); }();
        auto *b = new QRadioButton(text, m.choice);
        b->setObjectName(text);
        b->setStyleSheet(radioButtonStyleSheet());
        b->setAccessibleName(text);
        b->setMinimumHeight(30);
        Observable<QString> *position = m.position;
        // Only the button being switched on writes; the one switched off must not overwrite the
        // new position.
        connect(b, &QRadioButton::toggled, this, [position, text](bool on) {
            if (on) position->set(text);
        });
        m.choiceLayout->addWidget(b);
        m.radios.append(b);
    }
    showMarkPosition(m);
    if (force || at < 0) return;  // the section's rebuild orders its focus itself

    QList<QWidget *> added;
    for (QRadioButton *b : m.radios) added.append(b);
    // The widget in front is normally the row's distance field. In {dF, r, dM, r, dA, r},
    // replacing the button at 3 gives `at` 3, so the two new ones follow dM at index 2 and take
    // places 3 and 4.
    QWidget *before = at > 0 ? sectionFocusables_.value(at - 1) : marksButton_;
    for (int k = 0; k < added.size(); ++k) sectionFocusables_.insert(at + k, added[k]);
    insertFocusablesAfter(before, added);
    updateTabOrder();
}

// Checks the button whose text is the stored position. If none of the offered texts matches, all
// end up unchecked.
void FinalSurveyDraftsStep::showMarkPosition(MarkRow &m) {
    for (QRadioButton *b : m.radios) {
        const bool selected = b->text() == m.position->get();
        if (b->isChecked() == selected) continue;
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted for the change. Checking fires `toggled`, which only writes back the text already
        // stored.
        b->setAutoExclusive(false);
        b->setChecked(selected);
        b->setAutoExclusive(true);
    }
}

// The list is empty while the section is closed and for an index outside 0 to 2. The pointers hold
// only until the buttons are next rebuilt.
QList<QRadioButton *> FinalSurveyDraftsStep::markPositionChoices(int mark) const {
    if (mark < 0 || mark > 2) return {};
    return marks_[mark].radios;
}

}  // namespace orrin
