#pragma once
// Shared pieces of the survey controller and screen tests: a documents folder
// of its own with the record database opened in it, the reference ship and
// the reference survey typed as a user would.
#include "data/records/ship.h"
#include "modules/draft_survey/survey_controller_base.h"

#include <QString>
#include <QTemporaryDir>
#include <utility>
#include <vector>

namespace orrin::test {

// A fresh record database in a temporary documents folder for one test.
class SurveyStorage {
public:
    SurveyStorage();
    ~SurveyStorage();
    bool ok() const { return error_.isEmpty(); }
    const QString &error() const { return error_; }

private:
    QTemporaryDir dir_;
    QString error_;
};

// LBP 100, light ship 4500, LCF "From AFT", forward mark 2.0 "Behind FP",
// midship mark 0.0 "Exact on MP", aft mark 3.0 "Front of AP", no table file.
Ship referenceShip();

// The reference survey's texts by input name (initial and final alike;
// "other" is left empty).
const std::vector<std::pair<const char *, const char *>> &referenceSurveyTexts();

// Sets an input's text and its number as the field's binding does for an edit.
void typeInto(SurveyInput &input, const QString &text);
// Types every text of the reference survey into the controller.
void typeReferenceSurvey(SurveyControllerBase &controller);

}  // namespace orrin::test
