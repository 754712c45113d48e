/*
 * Fills the report data with fixed numbers that fit together, so tests can compare printed text
 * with known values; the expected texts of the report tests repeat them.
 */
#pragma once
// A port call of a bulk carrier: the initial survey in ballast, the final one loaded.
#include "reports/draft_survey_report_data.h"

namespace orrin::test {

inline DraftSurveyColumn initialSurveySample() {
    DraftSurveyColumn c;
    c.fwdLeft = 5.0, c.fwdRight = 5.25;  // mean 5.125 prints 5.13
    c.aftLeft = 6.1, c.aftRight = 6.1;   // mean prints 6.10
    c.midLeft = 5.6, c.midRight = 5.64;
    c.fCor = -0.012, c.aCor = 0.018, c.mCor = 0.0;
    // Each corrected draft is its mean plus its correction: 5.125 - 0.012 = 5.113.
    c.fp = 5.113, c.ap = 6.118, c.mp = 5.62;
    // Aft minus forward corrected draft, 6.118 - 5.113.
    c.tTrim = 1.005;
    c.mmm = 5.6;
    c.displ = 18456.32;
    c.tpc = 24.85;
    c.lcf = -1.23;
    c.deltaMtc = 12.4;
    c.densityOfWater = 1.018;
    c.displCorrForTrim = 18470.11;
    c.displCorrForDensity = 18398.05;
    c.ballast = 4520.5;
    c.freshOfWater = 180.0;
    c.fuelOil = 620.35;
    c.dieselOil = 85.2;
    c.other = 0.0;
    // The displacement corrected for density less the five weights: 18398.05 - 5406.05.
    c.netDispl = 12992.0;
    return c;
}

inline DraftSurveyColumn finalSurveySample() {
    DraftSurveyColumn c;
    c.fwdLeft = 11.82, c.fwdRight = 11.86;
    c.aftLeft = 12.14, c.aftRight = 12.18;
    c.midLeft = 12.0, c.midRight = 12.02;
    c.fCor = -0.004, c.aCor = 0.006, c.mCor = 0.0;
    c.fp = 11.836, c.ap = 12.166, c.mp = 12.01;
    c.tTrim = 0.33;
    c.mmm = 12.01;
    c.displ = 49870.4;
    c.tpc = 28.12;
    c.lcf = -4.05;
    c.deltaMtc = 8.9;
    c.densityOfWater = 1.02;
    c.displCorrForTrim = 49872.77;
    c.displCorrForDensity = 49629.51;
    c.ballast = 310.0;
    c.freshOfWater = 150.25;
    c.fuelOil = 540.1;
    c.dieselOil = 80.0;
    c.other = 12.5;
    // By the same sum, 49629.51 - 1092.85.
    c.netDispl = 48536.66;
    return c;
}

// Both variants share everything except the final survey, so differences between two pages come
// from that column.
inline DraftSurveyReportData reportSample(bool withFinal) {
    DraftSurveyReportData d;
    d.shipName = QStringLiteral("MV Northern Star");
    d.portName = QStringLiteral("Novorossiysk");
    d.dateText = QStringLiteral("2024-05-01");
    d.timeText = QStringLiteral("3:05 PM");
    d.lightShip = 6230.5;
    d.lbp = 172.0;
    d.initial = initialSurveySample();
    d.initialConstant = 312;
    // Otherwise the optional stays empty, which marks a report with an initial survey alone.
    if (withFinal) d.final = finalSurveySample();
    return d;
}

}  // namespace orrin::test
