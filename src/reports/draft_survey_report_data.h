#pragma once
// What the draft survey report prints, free of the stored record types: the
// header texts, the ship's light ship and LBP, and the values of each survey.
#include <QString>
#include <optional>

namespace orrin {

// The figures of one survey that the report prints.
struct DraftSurveyColumn {
    double fwdLeft = 0.0, fwdRight = 0.0;
    double midLeft = 0.0, midRight = 0.0;
    double aftLeft = 0.0, aftRight = 0.0;
    double fCor = 0.0, mCor = 0.0, aCor = 0.0;
    double fp = 0.0, mp = 0.0, ap = 0.0;
    double tTrim = 0.0;
    double mmm = 0.0;
    double displ = 0.0;
    double tpc = 0.0;
    double lcf = 0.0;
    double deltaMtc = 0.0;
    double densityOfWater = 0.0;
    double displCorrForTrim = 0.0;
    double displCorrForDensity = 0.0;
    double ballast = 0.0;
    double freshOfWater = 0.0;
    double fuelOil = 0.0;
    double dieselOil = 0.0;
    double other = 0.0;
    double netDispl = 0.0;
};

struct DraftSurveyReportData {
    QString shipName;
    QString portName;
    QString dateText;  // "yyyy-MM-dd"
    QString timeText;  // the picked time of day, or "Pick a time"
    double lightShip = 0.0;
    double lbp = 0.0;
    DraftSurveyColumn initial;
    long long initialConstant = 0;  // the ship's constant, whole tonnes
    std::optional<DraftSurveyColumn> final;
};

}  // namespace orrin
