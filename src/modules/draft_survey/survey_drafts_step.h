#pragma once
// The first step of both surveys: the six draft readings, the density of the
// water and the deductibles, with the corrections, the drafts at the
// perpendiculars, the trims and the deductibles' total shown live. The final
// survey's variant adds, at the top, the section in which the draft marks of
// this survey alone can be changed ("Click if mark dist. changed").
#include "modules/draft_survey/survey_step_form.h"

#include <QList>

class QAbstractButton;
class QRadioButton;
class QVBoxLayout;

namespace orrin {

class ColoredButton;
class FinalSurveyController;
class InitialSurveyController;

class SurveyDraftsStep : public SurveyStepForm {
    Q_OBJECT
protected:
    SurveyDraftsStep(SurveyControllerBase *controller, QWidget *parent);
    // The reading rows down to the total; `totalCaption` differs per survey.
    void buildReadingsAndResults(const QString &totalCaption);
};

class InitialSurveyDraftsStep : public SurveyDraftsStep {
    Q_OBJECT
public:
    // Binds to the registered InitialSurveyController (registering one,
    // owned by this step, only when none is registered).
    explicit InitialSurveyDraftsStep(QWidget *parent = nullptr);
    InitialSurveyController *controller() const { return controller_; }

private:
    InitialSurveyController *controller_;
};

class FinalSurveyDraftsStep : public SurveyDraftsStep {
    Q_OBJECT
public:
    explicit FinalSurveyDraftsStep(QWidget *parent = nullptr);
    FinalSurveyController *controller() const { return controller_; }

    ColoredButton *changedMarksButton() const { return marksButton_; }
    // The section under the button: an icon while closed, the three mark
    // rows while open.
    QWidget *changedMarksSection() const { return section_; }
    // The radio buttons offered for a mark (0 forward, 1 midship, 2 aft).
    QList<QRadioButton *> markPositionChoices(int mark) const;

private:
    struct MarkRow {
        SurveyInput *distance;
        Observable<QString> *position;
        MarkSite site;
        QWidget *choice = nullptr;           // holder of the radio buttons
        QVBoxLayout *choiceLayout = nullptr;
        QList<QRadioButton *> radios;
        bool offersExactOn = false;
    };
    void rebuildChangedMarksSection();
    void restyleMarksButton();
    void buildMarkPositionChoice(MarkRow &row, bool force);
    void showMarkPosition(MarkRow &row);

    FinalSurveyController *controller_;
    ColoredButton *marksButton_ = nullptr;
    QWidget *section_ = nullptr;
    QVBoxLayout *sectionLayout_ = nullptr;
    QList<QWidget *> sectionFocusables_;
    MarkRow marks_[3];
};

}  // namespace orrin
