#pragma once
// The arithmetic of one tank, ballast or oil: the two trim grids read at the
// ship's true trim, the corrected sounding, the volume from the chosen
// method's table and the weight.
//
// Every function is pure over TankCalcInput. Results are rounded where the
// function says so (roundTo: the exact double, half away from zero) and the
// rounded value is what later steps use. An interpolation between two equal
// bounds whose values differ has no result, and neither has arithmetic that
// overflows (table values at the limits of a double): the function gives
// none rather than a value that is not a finite number, and callers show
// the placeholder.
#include <optional>

namespace orrin {

enum class TankMethod {
    None,                  // no method chosen yet: volume and weight are 0
    CorrectionToVolume,    // "Correction to volume": the volume-by-trim grid
    CorrectionToSounding,  // "Correction to sounding": sounding correction, then the volume table
};

// One four-row grid: row 1 the two trims, rows 2 and 4 a sounding each with
// the table's values at that sounding under the two trims. The field names
// are the cells' places in the grid (1, 3 trims; 4, 12 soundings; 5, 7 and
// 13, 15 the values under the left and the right trim).
struct TankTrimGrid {
    double trim1 = 0, trim3 = 0;
    double sounding4 = 0, value5 = 0, value7 = 0;
    double sounding12 = 0, value13 = 0, value15 = 0;
};

// The two-row volume table of the sounding method.
struct TankVolumeTable {
    double sounding1 = 0, sounding3 = 0;  // first and second sounding
    double volume4 = 0, volume6 = 0;      // their volumes
};

struct TankCalcInput {
    double sounding = 0;  // m, as entered
    double trueTrim = 0;  // m
    double density = 0;   // t/m³
    // Oil only: the tank temperature and the temperature at which `density` holds, °C.
    double temp = 0;
    double densityBarge = 0;
    TankMethod method = TankMethod::None;
    // The sounding-correction values are centimetres ("Unit-CM"), else metres.
    bool correctionInCentimetres = false;
    TankTrimGrid volumeTrim;          // interpOne1 ... interpOne15
    TankTrimGrid soundingCorrection;  // interpTwoOne1 ... interpTwoOne15
    TankVolumeTable volumeTable;      // interpTwoTwo1 ... interpTwoTwo6
};

// The method named by its text ("Correction to volume", "Correction to
// sounding"); any other text is no method.
TankMethod tankMethodFromText(const char *utf8);

// One grid row at the true trim, 2 decimals: 0 when the row and the trims
// are all 0 (an empty row, whatever the true trim); the row's value when both trims equal the true trim and the two
// values agree; else interpolated between the trims.
std::optional<double> trimGridRowAtTrim(double leftTrim, double rightTrim, double leftValue, double rightValue,
                                        double trueTrim);
// The first (sounding4) and the second (sounding12) row of a grid at the true trim.
std::optional<double> trimGridFirstRow(const TankTrimGrid &grid, double trueTrim);
std::optional<double> trimGridSecondRow(const TankTrimGrid &grid, double trueTrim);
// A grid between its two rows at `sounding`, 2 decimals.
std::optional<double> trimGridAtSounding(const TankTrimGrid &grid, double trueTrim, double sounding);

std::optional<double> volumeTrimFirstRow(const TankCalcInput &in);
std::optional<double> volumeTrimSecondRow(const TankCalcInput &in);
std::optional<double> soundingCorrectionFirstRow(const TankCalcInput &in);
std::optional<double> soundingCorrectionSecondRow(const TankCalcInput &in);

// The volume-by-trim grid at the sounding as entered, m³, 2 decimals.
std::optional<double> volumeFromVolumeTrimTable(const TankCalcInput &in);
// The sounding-correction grid at the sounding as entered, 2 decimals, in
// the grid's unit.
std::optional<double> soundingCorrection(const TankCalcInput &in);
// The sounding plus the correction (in metres), 2 decimals.
std::optional<double> correctedSounding(const TankCalcInput &in);
// The volume table at the corrected sounding, m³: 0 for an empty table,
// 2 decimals at an exact row, 3 between two rows.
std::optional<double> volumeFromVolumeTable(const TankCalcInput &in);

// The chosen method's volume, 2 decimals; 0 without a method.
std::optional<double> computeTotalVolume(const TankCalcInput &in);

// Ballast: the total volume times the density, 2 decimals.
std::optional<double> ballastTotalWeight(const TankCalcInput &in);

// Oil: the density at the tank temperature, 3 decimals:
// density - density * 0.00068 * (temp - densityBarge); no value when that
// is not a finite number (inputs at the ends of the doubles).
std::optional<double> oilCorrectedDensity(const TankCalcInput &in);
// Oil: the chosen method's own volume (not the 2-decimal total) times the
// corrected density, 3 decimals; 0 without a method.
std::optional<double> oilTotalWeight(const TankCalcInput &in);

}  // namespace orrin
