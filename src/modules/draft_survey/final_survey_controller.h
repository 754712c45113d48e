#pragma once
// The state of the final survey screen of one port: the inputs of the
// initial survey plus the draft marks changed for this survey alone, the
// initial survey's net displacement, the chain up to the cargo, and the load
// and save of its record in "finalSurveyBox".
#include "data/box/typed_box.h"
#include "data/records/final_survey.h"
#include "data/records/initial_survey.h"
#include "modules/draft_survey/survey_controller_base.h"

namespace orrin {

class FinalSurveyController : public SurveyControllerBase {
    Q_OBJECT
public:
    explicit FinalSurveyController(QObject *parent = nullptr);

    QString surveyBoxName() const override { return QString::fromLatin1(FinalSurvey::kBoxName); }
    SurveyKind kind() const override { return SurveyKind::Final; }

    // The opened boxes: the initial surveys (for the net displacement) and
    // the final surveys.
    TypedBox<InitialSurvey> initialSurveyBox;
    TypedBox<FinalSurvey> finalSurveyBox;
    TypedBox<FinalSurvey> &mainBox() { return finalSurveyBox; }

    // The changed distances of the forward, midship and aft marks (text and
    // number; 0 means unchanged) and their positions ("NONE" when unset).
    SurveyInput dFValue, dMValue, dAValue;
    Observable<QString> dFSelect{QStringLiteral("NONE")};
    Observable<QString> dMSelect{QStringLiteral("NONE")};
    Observable<QString> dASelect{QStringLiteral("NONE")};

    // Net displacement of the port's initial survey (0.0 when there is none)
    // and whether the port has one: without it there is no cargo.
    ObservableDouble initialNetDispl{0.0};
    ObservableBool initialSurveyFound{false};

    // The "Click if mark dist. changed" section of the drafts step is open.
    ObservableBool marksChanged{false};

    void onReady() override;

    // initialNetDispl := netDispl of the first initial survey of the port.
    void loadInitialNetDispl();
    void loadFinalSurvey();
    using SurveyControllerBase::matchesSurveyPort;
    bool matchesSurveyPort(const FinalSurvey &record) const { return record.portId == portId.get(); }
    bool matchesSurveyPort(const InitialSurvey &record) const { return record.portId == portId.get(); }

    // Opens the changed-marks section, or closes it and clears its values.
    void toggleChangedMarks();
    // Empties the three distances and sets the positions back to "NONE".
    void clearChangedMarks();

    // As InitialSurveyController::saveInitialSurvey; a survey whose port has
    // no initial survey has no cargo and is refused too.
    bool saveFinalSurvey();
    std::optional<FinalSurvey> buildFinalSurvey() const;
    BoxResult<std::uint32_t> addFinalSurvey(const FinalSurvey &record);
    BoxStatus updateFinalSurvey(const FinalSurvey &record);

    // Net displacement less the initial survey's, 2 decimals; none while the
    // port has no initial survey.
    std::optional<double> calcCargo() const;

    static QString noInitialSurveyMessage();

protected:
    void fillKindInput(DraftSurveyInput &in) const override;
};

}  // namespace orrin
