/*
 * Builds, at compile time, the part of the field table that the initial and final surveys have in
 * common, and supplies the separator rule for their text form. Each survey's source file calls
 * draftSurveyCommonFields() with its own type and joins its extra fields on with std::tuple_cat.
 * The finished table then drives writing, reading, checking and printing, with
 * draftSurveySeparator() passed along for printing only. An edit to an entry here therefore
 * changes the stored layout of both survey types together.
 */
#pragma once
// Field table of indices 0 to 57 shared by both survey types (private to
// their adapters).
#include "data/records/record_fields.h"

namespace orrin::fields {

// T must have all 58 members by these exact names, which InitialSurvey and FinalSurvey inherit
// from DraftSurveyFields; a missing one is a compile error. The table stops at 57 because index 59
// holds a different member in each type. `created` is shared too, but its index is 60, so each
// type adds it after its own 59 to keep the entries in ascending order.
template <class T>
constexpr auto draftSurveyCommonFields() {
    // T is named in each field<T> call because it cannot be deduced from the pointer: for an
    // inherited member, &T::id has the type of a pointer to a member of DraftSurveyFields, not of
    // T. Entry positions equal indices in this part, from 0 to 57; after it they part, since 58 is
    // skipped and 59 sits at position 58.
    return std::tuple{field<T>(0, "id", &T::id),
                      field<T>(1, "portId", &T::portId),
                      field<T>(2, "fwdLeft", &T::fwdLeft),
                      field<T>(3, "fwdRight", &T::fwdRight),
                      field<T>(4, "midLeft", &T::midLeft),
                      field<T>(5, "midRight", &T::midRight),
                      field<T>(6, "aftLeft", &T::aftLeft),
                      field<T>(7, "aftRight", &T::aftRight),
                      field<T>(8, "fCor", &T::fCor),
                      field<T>(9, "mCor", &T::mCor),
                      field<T>(10, "aCor", &T::aCor),
                      field<T>(11, "fp", &T::fp),
                      field<T>(12, "mp", &T::mp),
                      field<T>(13, "ap", &T::ap),
                      field<T>(14, "relTrim", &T::relTrim),
                      field<T>(15, "tTrim", &T::tTrim),
                      field<T>(16, "densityOfWater", &T::densityOfWater),
                      field<T>(17, "fuelOil", &T::fuelOil),
                      field<T>(18, "lubOil", &T::lubOil),
                      field<T>(19, "dieselOil", &T::dieselOil),
                      field<T>(20, "ballast", &T::ballast),
                      field<T>(21, "freshOfWater", &T::freshOfWater),
                      field<T>(22, "other", &T::other),
                      field<T>(23, "total", &T::total),
                      field<T>(24, "mmm", &T::mmm),
                      field<T>(25, "draft1", &T::draft1),
                      field<T>(26, "draft2", &T::draft2),
                      field<T>(27, "draft3", &T::draft3),
                      field<T>(28, "displ1", &T::displ1),
                      field<T>(29, "displ2", &T::displ2),
                      field<T>(30, "displ3", &T::displ3),
                      field<T>(31, "tpc1", &T::tpc1),
                      field<T>(32, "tpc2", &T::tpc2),
                      field<T>(33, "tpc3", &T::tpc3),
                      field<T>(34, "lcf1", &T::lcf1),
                      field<T>(35, "lcf2", &T::lcf2),
                      field<T>(36, "lcf3", &T::lcf3),
                      field<T>(37, "mtcOne1", &T::mtcOne1),
                      field<T>(38, "mtcOne2", &T::mtcOne2),
                      field<T>(39, "mtcOne3", &T::mtcOne3),
                      field<T>(40, "mtcOne4", &T::mtcOne4),
                      field<T>(41, "mtcOne5", &T::mtcOne5),
                      field<T>(42, "mtcOne6", &T::mtcOne6),
                      field<T>(43, "mtcTwo1", &T::mtcTwo1),
                      field<T>(44, "mtcTwo2", &T::mtcTwo2),
                      field<T>(45, "mtcTwo3", &T::mtcTwo3),
                      field<T>(46, "mtcTwo4", &T::mtcTwo4),
                      field<T>(47, "mtcTwo5", &T::mtcTwo5),
                      field<T>(48, "mtcTwo6", &T::mtcTwo6),
                      field<T>(49, "displ", &T::displ),
                      field<T>(50, "tpc", &T::tpc),
                      field<T>(51, "lcf", &T::lcf),
                      field<T>(52, "deltaMtc", &T::deltaMtc),
                      field<T>(53, "firstTCorr", &T::firstTCorr),
                      field<T>(54, "secondTCorr", &T::secondTCorr),
                      field<T>(55, "displCorrForTrim", &T::displCorrForTrim),
                      field<T>(56, "displCorrForDensity", &T::displCorrForDensity),
                      field<T>(57, "netDispl", &T::netDispl)};
}

// The survey text form: "Port {" (the word is the same for both types),
// ", " before the second and third pairs and a bare "," before every later
// one; `mmm` is never printed.
inline QString draftSurveySeparator(int n) { return n <= 2 ? QStringLiteral(", ") : QStringLiteral(","); }

}  // namespace orrin::fields
