/*
 * Builds the hydrostatics form, in which the user enters a lower and an upper table row and sees
 * the controller's computed values between them. Both surveys share one build() and differ only in
 * the controller that their constructors supply. Inputs write to that controller, and the result
 * boxes hold functions that query its calculation chain. For a ship with a hydrostatic workbook, a
 * card offers to apply the table to the same controller. Fields are created column by column, so
 * the keyboard order is rearranged by name at the end.
 */
#include "modules/draft_survey/survey_hydrostatics_step.h"

#include "modules/draft_survey/final_survey_controller.h"
#include "modules/draft_survey/initial_survey_controller.h"

#include "app/controls/colored_button.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "modules/draft_survey/hydrostatic_import.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orrin {

// Passes on the hydrostatics key, through which a save validates this step. The form stays empty
// until a derived constructor calls build().
SurveyHydrostaticsStep::SurveyHydrostaticsStep(SurveyControllerBase *controller, QWidget *parent)
    : SurveyStepForm(controller, controller->hydrostaticsFormKey, parent) {
    setObjectName(QStringLiteral("hydrostaticsStep"));
}

// Stacks a lower input, a computed box and an upper input. Both inputs show the same unit, so they
// need separate accessible names such as "DRAFT, m lower" and "DRAFT, m upper". The names must
// match the controller's record names and those given to orderFocus(). The returned widget has no
// parent until the caller places it in a row.
QWidget *SurveyHydrostaticsStep::column(const char *lowerName, SurveyInput &lower, const char *upperName,
                                        SurveyInput &upper, const QString &unit, const QString &valueName,
                                        std::function<std::optional<double>()> value,
                                        const QString &lowerAccessible, const QString &upperAccessible) {
    auto *w = new QWidget;
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(8);
    // The lower row carries the unit as its label, the upper one as its hint.
    v->addWidget(numberInput(lowerName, lower, unit, QString(), true, lowerAccessible));
    ResultBoxOptions square;
    square.cornerRadii = CornerRadii::all(0);
    // The function itself is handed over, not its present result, so the box can recompute when
    // inputs change.
    v->addWidget(liveResult(valueName, std::move(value), square));
    v->addWidget(numberInput(upperName, upper, QString(), unit, true, upperAccessible));
    return w;
}

// Returns the card without a parent; the layout it is added to in build() takes it over.
QWidget *SurveyHydrostaticsStep::applyCard() {
    SurveyControllerBase *c = surveyController();
    auto *card = new QWidget;
    card->setObjectName(QStringLiteral("hydrostaticApplyCard"));
    // Lets the style sheet paint the background of this bare container widget.
    card->setAttribute(Qt::WA_StyledBackground);
    const auto restyle = [card] {
        // The selector names the card itself. Without it the background and the rounded corners
        // would also apply to the label and the button inside.
        card->setStyleSheet(QStringLiteral("#hydrostaticApplyCard { background: %1; border-radius: 8px; }")
                                .arg(AppThemes::isDark() ? AppColors::cardDark.name() : QStringLiteral("#EEEEEE")));
    };
    // Called once directly, as the signal below comes only with a later theme change.
    restyle();
    // The card is the context of the connection, so the connection ends with it and the lambda
    // cannot run on a deleted card.
    connect(&AppThemes::instance(), &AppThemes::themeChanged, card, restyle);
    auto *v = new QVBoxLayout(card);
    v->setContentsMargins(16, 8, 16, 8);
    v->setSpacing(8);
    auto *text = new QLabel(t("apply_data_hydrostatic"), card);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    QFont f = text->font();
    f.setWeight(QFont::DemiBold);
    f.setPixelSize(16);
    text->setFont(f);
    v->addWidget(text);
    // The click passes the controller by reference, so it must still exist whenever the button can
    // be pressed.
    auto *button = new ColoredButton(t("apply").toUpper(), AppColors::primaryBlue, AppColors::white,
                                     [c] { applyHydrostaticTable(*c); }, card);
    button->setObjectName(QStringLiteral("hydrostaticApplyButton"));
    // The card's button has a smaller label than the other full-width buttons.
    button->setStyleSheet(button->styleSheet() + QStringLiteral(" QPushButton { font-size: 16px; }"));
    v->addWidget(button);
    return card;
}

// Adds the items from top to bottom and is meant to run once, from the constructor of the concrete
// step, when the controller is already known to the base.
void SurveyHydrostaticsStep::build() {
    SurveyControllerBase *c = surveyController();

    // Shows MMM as calcMmm() gives it, while the DRAFT column of the grid uses the rounded value
    // from calcMmmRounded().
    addItem(captionRow(QStringLiteral("MMM, m"), liveResult(QStringLiteral("MMM, m"), [c] { return c->calcMmm(); }),
                       true));
    addDivider();

    // The apply card of an imported hydrostatic table goes here.
    applyCardPlace_ = new QWidget(this);
    applyCardPlace_->setObjectName(QStringLiteral("hydrostaticApplyCardPlace"));
    applyCardLayout_ = new QVBoxLayout(applyCardPlace_);
    applyCardLayout_->setContentsMargins(0, 0, 0, 0);
    applyCardLayout_->setSpacing(16);
    // The divider shares the holder with the card, so hiding the holder leaves no second line
    // under the one above.
    applyCardLayout_->addWidget(applyCard());
    applyCardLayout_->addWidget(divider());
    // Compares with "NONE", the controller's mark for a ship without a workbook. The card is built
    // either way and only its visibility depends on the ship.
    applyCardPlace_->setVisible(c->urlFile.get() != QLatin1String("NONE"));
    addItem(applyCardPlace_);

    // The main grid: headings above four columns of equal width.
    QWidget *headings = row({caption(QStringLiteral("DRAFT")), caption(QStringLiteral("DISPL")),
                             caption(QStringLiteral("TPC")), caption(QStringLiteral("LCF"))});
    // In each column the inputs ending in 1 and 3 enclose the computed box: draft1 above, draft3
    // below and the rounded MMM between them.
    QWidget *grid = row({
        column("draft1", c->draft1, "draft3", c->draft3, QStringLiteral("m"), QStringLiteral("DRAFT"),
               [c] { return c->calcMmmRounded(); }, QStringLiteral("DRAFT, m lower"),
               QStringLiteral("DRAFT, m upper")),
        column("displ1", c->displ1, "displ3", c->displ3, QStringLiteral("mt"), QStringLiteral("DISPL"),
               [c] { return c->calcDispl(); }, QStringLiteral("DISPL, mt lower"),
               QStringLiteral("DISPL, mt upper")),
        column("tpc1", c->tpc1, "tpc3", c->tpc3, QStringLiteral("mt"), QStringLiteral("TPC"),
               [c] { return c->calcTpc(); }, QStringLiteral("TPC, mt lower"),
               QStringLiteral("TPC, mt upper")),
        column("lcf1", c->lcf1, "lcf3", c->lcf3, QStringLiteral("m"), QStringLiteral("LCF"),
               [c] { return c->calcLcf(); }, QStringLiteral("LCF, m lower"),
               QStringLiteral("LCF, m upper")),
    });
    auto *main = new QWidget;
    auto *mv = new QVBoxLayout(main);
    mv->setContentsMargins(0, 0, 0, 0);
    mv->setSpacing(8);
    // Headings and grid form a single item of the form, so the distance between them is the 8 set
    // here.
    mv->addWidget(headings);
    mv->addWidget(grid);
    addItem(main);
    addDivider();

    // The two MTC blocks, two columns each.
    const QString one = QStringLiteral("MTC 1 (+0,5)");
    const QString two = QStringLiteral("MTC 2 (-0,5)");
    // Two captions stand over four columns, each covering a pair: the drafts and the MTC values of
    // one block.
    QWidget *blockHeadings = row({caption(one), caption(two)});
    // The first pair works with the draft half above MMM and the second with the one half below.
    // The block's caption is put before each name, because "m" alone would not tell the two draft
    // columns apart.
    QWidget *mtc = row({
        column("mtcOne1", c->mtcOne1, "mtcOne3", c->mtcOne3, QStringLiteral("m"), one + QStringLiteral(" draft"),
               [c] { return c->calcMmmPlusHalf(); }, one + QStringLiteral(" lower draft"),
               one + QStringLiteral(" upper draft")),
        column("mtcOne4", c->mtcOne4, "mtcOne6", c->mtcOne6, QStringLiteral("mtc 1"), one + QStringLiteral(" MTC"),
               [c] { return c->calcMtcPlusHalf(); }, one + QStringLiteral(" lower MTC"),
               one + QStringLiteral(" upper MTC")),
        column("mtcTwo1", c->mtcTwo1, "mtcTwo3", c->mtcTwo3, QStringLiteral("m"), two + QStringLiteral(" draft"),
               [c] { return c->calcMmmMinusHalf(); }, two + QStringLiteral(" lower draft"),
               two + QStringLiteral(" upper draft")),
        column("mtcTwo4", c->mtcTwo4, "mtcTwo6", c->mtcTwo6, QStringLiteral("mtc 2"), two + QStringLiteral(" MTC"),
               [c] { return c->calcMtcMinusHalf(); }, two + QStringLiteral(" lower MTC"),
               two + QStringLiteral(" upper MTC")),
    });
    auto *blocks = new QWidget;
    auto *bv = new QVBoxLayout(blocks);
    bv->setContentsMargins(0, 0, 0, 0);
    bv->setSpacing(8);
    bv->addWidget(blockHeadings);
    bv->addWidget(mtc);
    addItem(blocks);
    // Tab goes along the grid's rows, as a table row is read.
    orderFocus({QStringLiteral("draft1"), QStringLiteral("displ1"), QStringLiteral("tpc1"), QStringLiteral("lcf1"),
                QStringLiteral("draft3"), QStringLiteral("displ3"), QStringLiteral("tpc3"), QStringLiteral("lcf3"),
                QStringLiteral("mtcOne1"), QStringLiteral("mtcOne4"), QStringLiteral("mtcTwo1"),
                QStringLiteral("mtcTwo4"), QStringLiteral("mtcOne3"), QStringLiteral("mtcOne6"),
                QStringLiteral("mtcTwo3"), QStringLiteral("mtcTwo6")});
    // The columns registered their fields as draft1, draft3, displ1, displ3 and so on, which would
    // send Tab down each column. The list above names all sixteen inputs, so a new one has to be
    // added there too. This call comes last, to apply the finished order.
    updateTabOrder();
}

// Building in the body is possible because the base already holds the controller by then; the cast
// only restores the type it was obtained with.
InitialSurveyHydrostaticsStep::InitialSurveyHydrostaticsStep(QWidget *parent)
    : SurveyHydrostaticsStep(surveyControllerFor<InitialSurveyController>(this), parent),
      controller_(static_cast<InitialSurveyController *>(surveyController())) {
    build();
}

// Same form as for the initial survey, bound to the final survey's controller, so entries in one
// survey do not reach the other.
FinalSurveyHydrostaticsStep::FinalSurveyHydrostaticsStep(QWidget *parent)
    : SurveyHydrostaticsStep(surveyControllerFor<FinalSurveyController>(this), parent),
      controller_(static_cast<FinalSurveyController *>(surveyController())) {
    build();
}

}  // namespace orrin
