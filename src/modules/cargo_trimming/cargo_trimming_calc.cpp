/*
 * Works out a trimming case in small steps that call each other: draft means give the present
 * trim, that gives the trim change, and sinkage and arms then lead to final drafts and hold
 * quantities. Nothing is cached, and later steps work with the rounded figures of earlier ones. A
 * separate look-up walks a hold data table to find LCF, TPC and MTC for a draft.
 */
#include "modules/cargo_trimming/cargo_trimming_calc.h"

#include "core/rounding.h"

#include <cmath>

namespace orrin {

namespace cargo_trimming {

namespace {
double meanOf(double a, double b) {
    // A mean with a missing reading would be half the real draft, so 5.2 and 0 give 0, not 2.6.
    if (a == 0 || b == 0) return 0.0;
    return roundTo((a + b) / 2, 3);
}
}  // namespace

double meanFwdDraft(const CargoTrimmingInputs &in) { return meanOf(in.fwdLeft, in.fwdRight); }
double meanMidDraft(const CargoTrimmingInputs &in) { return meanOf(in.midLeft, in.midRight); }
double meanAftDraft(const CargoTrimmingInputs &in) { return meanOf(in.aftLeft, in.aftRight); }

double presentTrim(const CargoTrimmingInputs &in) { return roundTo(meanAftDraft(in) - meanFwdDraft(in), 3); }

double trimChange(const CargoTrimmingInputs &in) {
    const double present = presentTrim(in);
    if (in.requestedTrim == 0 && present == 0) return 0.0;
    return roundTo(in.requestedTrim - present, 3);
}

std::optional<double> sinkage(const CargoTrimmingInputs &in) {
    if (in.remainedCargo == 0) return 0.0;
    if (in.tpc == 0) return std::nullopt;
    // TPC is per centimetre, hence the 100: 500 t at TPC 50 is 10 cm, or 0.1 m.
    return roundTo(in.remainedCargo / in.tpc / 100, 3);
}

std::optional<double> finalAftDraft(const CargoTrimmingInputs &in) {
    if (in.lbp == 0 || in.lcf == 0) return 0.0;
    const std::optional<double> sink = sinkage(in);
    if (!sink) return std::nullopt;
    // The aft end takes the share of the trim change given by its distance from LCF: with LBP 180,
    // LCF 2 and a change of 0.9 that is 88 / 180 of it, 0.44 m. The forward draft drops by the
    // other 0.46.
    return roundTo((meanAftDraft(in) + *sink) + ((in.lbp / 2 - in.lcf) * trimChange(in)) / in.lbp, 3);
}

std::optional<double> finalFwdDraft(const CargoTrimmingInputs &in) {
    if (in.lbp == 0 || in.lcf == 0) return 0.0;
    const std::optional<double> sink = sinkage(in);
    if (!sink) return std::nullopt;
    return roundTo((meanFwdDraft(in) + *sink) - ((in.lbp / 2 + in.lcf) * trimChange(in)) / in.lbp, 3);
}

double lcgSpan(const CargoTrimmingInputs &in) {
    if (in.lcgFirst == 0 && in.lcgSecond == 0) return 0.0;
    return roundTo(in.lcgFirst - in.lcgSecond, 3);
}

double firstHoldArm(const CargoTrimmingInputs &in) {
    if (in.lcgFirst == 0 && in.lcf == 0) return 0.0;
    return roundTo(in.lcgFirst - in.lcf, 3);
}

double secondHoldArm(const CargoTrimmingInputs &in) {
    if (in.lcgSecond == 0 && in.lcf == 0) return 0.0;
    return roundTo(in.lcgSecond - in.lcf, 3);
}

// With W 1000, MTC 200, a trim change of 0.5 and arms 40 and -60, the first hold gets (10000 +
// 60000) / 100 = 700, which leaves 300 for the second.
std::optional<double> firstHoldQuantity(const CargoTrimmingInputs &in) {
    if (in.remainedCargo == 0 || in.mtc == 0) return 0.0;
    const double d1 = firstHoldArm(in);
    const double d2 = secondHoldArm(in);
    // The arms are already rounded, so LCGs too close to tell apart also end here, before a
    // division by zero.
    if (d1 == d2) return std::nullopt;
    // The moment of the two loads about LCF equals the moment to change trim.
    return roundTo((100 * trimChange(in) * in.mtc - in.remainedCargo * d2) / (d1 - d2), 2);
}

std::optional<double> secondHoldQuantity(const CargoTrimmingInputs &in) {
    if (in.remainedCargo == 0 || in.mtc == 0) return 0.0;
    const std::optional<double> first = firstHoldQuantity(in);
    if (!first) return std::nullopt;
    return roundTo(in.remainedCargo - *first, 2);
}

}  // namespace cargo_trimming

HoldDataLookup lookUpHoldData(const HoldDataColumns &columns, double draft) {
    HoldDataLookup r;
    if (columns.size() < 4) {
        r.error = HoldDataLookupError::TooFewColumns;
        return r;
    }
    if (draft == 0) {
        r.error = HoldDataLookupError::DraftNotEntered;
        return r;
    }
    const std::vector<double> &drafts = columns[0];
    bool stopped = false;
    int i = 0;
    // The drafts must rise down the column, since the walk ends at the first one above. For 6.5 in
    // 5, 6, 7 it leaves lower 6, upper 7 and i at 2.
    for (double d : drafts) {
        if (d == draft) {
            r.exactDraft = draft;
            r.lowerDraft = 0.0;
            r.upperDraft = 0.0;
            stopped = true;
            break;
        }
        r.exactDraft = 0.0;
        if (d < draft) {
            r.lowerDraft = d;
            ++i;
        } else if (d > draft) {
            r.upperDraft = d;
            stopped = true;
            break;
        }
    }
    r.index = i;
    // No draft reached the wanted one; an empty drafts column ends here too.
    if (!stopped) {
        r.error = HoldDataLookupError::AboveTable;
        return r;
    }
    const bool exact = r.exactDraft != 0;
    // A match in the first row also has i at 0, so the test for an exact match has to come with
    // it.
    if (!exact && i == 0) {
        r.error = HoldDataLookupError::BelowTable;
        return r;
    }

    auto entry = [](const std::vector<double> &list, int at, bool roundLcf) -> std::optional<double> {
        if (at < 0 || std::size_t(at) >= list.size()) return std::nullopt;
        return roundLcf ? roundTo(list[std::size_t(at)], 2) : list[std::size_t(at)];
    };
    auto valueOf = [&](const std::vector<double> &list, bool isLcf) -> std::optional<double> {
        if (exact) return entry(list, i, isLcf);
        const std::optional<double> low = entry(list, i - 1, isLcf);
        const std::optional<double> high = entry(list, i, isLcf);
        if (!low || !high || *low == 0 || *high == 0) return std::nullopt;
        // For 6.5 between 6 and 7, with TPC 40 and 42, the fraction is 0.5 and the result 41.
        return roundTo(*low + (*high - *low) * ((draft - r.lowerDraft) / (r.upperDraft - r.lowerDraft)), 2);
    };
    r.lcf = valueOf(columns[1], true);
    r.tpc = valueOf(columns[2], false);
    r.mtc = valueOf(columns[3], false);
    return r;
}

}  // namespace orrin
