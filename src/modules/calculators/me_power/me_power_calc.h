#pragma once
// Main-engine power from the fuel consumption: the fuel's specific gravity
// at the inlet temperature, the hourly consumption in litres, the lower
// calorific value of the fuel in use, the brake power in horsepower and
// kilowatts and the load against the rating stated for the current RPM.
// A 0 input counts as not entered and makes the results that need it 0.
namespace orrin {

struct MePowerInputs {
    double sgAt15 = 0.0;               // "Oil S.G. @15"
    double inletTemperature = 0.0;     // "Oil Intel Temp", deg C
    double coefficient = 0.0;          // "Coefficient factor", S.G. change per deg C
    double sfoc = 0.0;                 // "SFOC @ 100%, gm/kw.h"
    double shopTrialLcv = 0.0;         // "LCV @ Shop Trial, Kcal/Kg"
    double consumptionMtPerDay = 0.0;  // "mt/day"
    double netSpecificEnergy = 0.0;    // "Net Specific Energy, MJ/KG"
    double ratingHp = 0.0;             // "HP": MCR at the current RPM
};

// S.G. @15 - (temperature - 15) x coefficient, 4 decimals.
double correctedSg(const MePowerInputs &in);
// Litres per hour: the daily mass in kg over 24 divided by the corrected
// S.G., 2 decimals; 0 while the consumption or the corrected S.G. is 0.
double oilConsumptionLph(const MePowerInputs &in);
// Net specific energy / 4.187 x 1000, kcal/kg, whole number.
double actualLcv(const MePowerInputs &in);
// L/h x actual LCV x 1000 x corrected S.G. / (SFOC x shop-trial LCV) / 0.7355,
// whole number (the litres times the S.G. are the kilograms burnt per hour).
double totalBhp(const MePowerInputs &in);
// The rounded horsepower x 0.7355, whole number.
double totalKw(const MePowerInputs &in);
// The rounded horsepower in per cent of the rating, 1 decimal.
double loadPercent(const MePowerInputs &in);

}  // namespace orrin
