/*
 * Holds the measurements and results common to both draft surveys as one plain base struct.
 * InitialSurvey and FinalSurvey derive from it and add their own members, so shared code can take
 * either one as a DraftSurveyFields. The numbers beside the members are the storage indices used
 * by the common field table, which refers to these members by name.
 */
#pragma once
// The fields that the initial and the final draft survey share (indices 0
// to 57 and 60). Drafts and lengths in metres, weights in tonnes.
#include "data/records/stored_record.h"

#include <QString>

namespace orrin {

// Has no type id, box name or adapter of its own; those belong to the derived types. Because it is
// a separate base, FinalSurvey::named() can copy the whole shared part in one assignment. Renaming
// a member here means changing the field table too.
struct DraftSurveyFields : StoredRecord {
    qint64 id = 0;                     // 0: surveyId of the last save
    // A plain number, not a pointer: the survey neither owns the port nor keeps it alive.
    qint64 portId = 0;                 // 1: `id` of the Port
    // Every double starts at 0.0, so a fresh survey cannot be told from one with a true zero
    // reading by the value alone.
    double fwdLeft = 0.0;              // 2
    double fwdRight = 0.0;             // 3
    double midLeft = 0.0;              // 4
    double midRight = 0.0;             // 5
    double aftLeft = 0.0;              // 6
    double aftRight = 0.0;             // 7
    double fCor = 0.0;                 // 8
    double mCor = 0.0;                 // 9
    double aCor = 0.0;                 // 10
    double fp = 0.0;                   // 11
    double mp = 0.0;                   // 12
    double ap = 0.0;                   // 13
    double relTrim = 0.0;              // 14
    double tTrim = 0.0;                // 15
    double densityOfWater = 0.0;       // 16
    double fuelOil = 0.0;              // 17
    double lubOil = 0.0;               // 18
    double dieselOil = 0.0;            // 19
    double ballast = 0.0;              // 20
    double freshOfWater = 0.0;         // 21
    double other = 0.0;                // 22
    double total = 0.0;                // 23
    // Stored and read like its neighbours, but both surveys' toString() filters leave out index
    // 24.
    double mmm = 0.0;                  // 24
    double draft1 = 0.0;               // 25
    double draft2 = 0.0;               // 26
    double draft3 = 0.0;               // 27
    double displ1 = 0.0;               // 28
    double displ2 = 0.0;               // 29
    double displ3 = 0.0;               // 30
    double tpc1 = 0.0;                 // 31
    double tpc2 = 0.0;                 // 32
    double tpc3 = 0.0;                 // 33
    double lcf1 = 0.0;                 // 34
    double lcf2 = 0.0;                 // 35
    double lcf3 = 0.0;                 // 36
    double mtcOne1 = 0.0;              // 37
    double mtcOne2 = 0.0;              // 38
    double mtcOne3 = 0.0;              // 39
    double mtcOne4 = 0.0;              // 40
    double mtcOne5 = 0.0;              // 41
    double mtcOne6 = 0.0;              // 42
    double mtcTwo1 = 0.0;              // 43
    double mtcTwo2 = 0.0;              // 44
    double mtcTwo3 = 0.0;              // 45
    double mtcTwo4 = 0.0;              // 46
    double mtcTwo5 = 0.0;              // 47
    double mtcTwo6 = 0.0;              // 48
    double displ = 0.0;                // 49
    double tpc = 0.0;                  // 50
    double lcf = 0.0;                  // 51
    double deltaMtc = 0.0;             // 52
    double firstTCorr = 0.0;           // 53
    double secondTCorr = 0.0;          // 54
    double displCorrForTrim = 0.0;     // 55
    double displCorrForDensity = 0.0;  // 56
    double netDispl = 0.0;             // 57
    // 58 is never written; 59 differs between the two survey types.
    QString created;  // 60

    // Doubles are compared exactly, with no tolerance: two results that differ in the last bit are
    // unequal, and a NaN makes a record unequal even to its own copy. The StoredRecord base takes
    // part as well.
    bool operator==(const DraftSurveyFields &) const = default;
};

}  // namespace orrin
