#pragma once
// The state of the initial survey screen of one port: its inputs, the chain
// up to the ship's constant, and the load and save of its record in
// "initialSurveyBox".
#include "data/box/typed_box.h"
#include "data/records/initial_survey.h"
#include "modules/draft_survey/survey_controller_base.h"

namespace orrin {

class InitialSurveyController : public SurveyControllerBase {
    Q_OBJECT
public:
    explicit InitialSurveyController(QObject *parent = nullptr);

    QString surveyBoxName() const override { return QString::fromLatin1(InitialSurvey::kBoxName); }
    SurveyKind kind() const override { return SurveyKind::Initial; }

    // The opened "initialSurveyBox".
    TypedBox<InitialSurvey> initialSurveyBox;
    TypedBox<InitialSurvey> &mainBox() { return initialSurveyBox; }

    // Loads the port's stored survey after the screen's first frame.
    void onReady() override;

    // The first stored survey of the port (box key order) is shown and will
    // be replaced by the save; without one the form stays empty.
    void loadInitialSurvey();
    using SurveyControllerBase::matchesSurveyPort;
    bool matchesSurveyPort(const InitialSurvey &record) const { return record.portId == portId.get(); }

    // Validates the three step forms, stores the survey (update when it was
    // loaded, else add), refreshes the survey menu and closes the screen.
    // False when nothing was stored: a form failed (its fields show their
    // messages), a result cannot be computed or the write failed (a toast
    // says so).
    bool saveInitialSurvey();
    // The record the save stores; none when a result cannot be computed.
    std::optional<InitialSurvey> buildInitialSurvey() const;
    BoxResult<std::uint32_t> addInitialSurvey(const InitialSurvey &record);
    BoxStatus updateInitialSurvey(const InitialSurvey &record);

    // The ship's constant: net displacement less light ship, whole tonnes.
    std::optional<std::int64_t> calcConstant() const;
};

}  // namespace orrin
