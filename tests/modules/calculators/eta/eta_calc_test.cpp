// The passage and required-speed arithmetic of the ETA calculator.
#include "modules/calculators/eta/eta_calc.h"

#include <gtest/gtest.h>
#include <optional>

namespace orrin {
namespace {

// Building through combineDateAndTime puts the fixtures on whole minutes, because that helper
// drops seconds (see RowTexts below).
QDateTime at(int y, int mo, int d, int h, int mi) { return combineDateAndTime(QDate(y, mo, d), QTime(h, mi)); }

// One row of the passage table. minutesToArrival may be negative, as in the row with -2 * 60, so
// -1 is reserved as the marker for no passage and cannot stand for an arrival one minute before
// the departure.
struct PassageCase {
    const char *name;
    double distance, speed, utc;
    const char *sign;
    long long minutesToArrival;  // from the departure; -1: no passage
    const char *steaming;
};

TEST(EtaCalc, PassageToTheNearestMinuteWithTheCorrectionOnTheArrivalOnly) {
    const QDateTime departure = at(2026, 12, 27, 8, 0);
    // 100 nm at 12 kn is 8.333 h, or 500 min. With "-" 3 the arrival is 500 - 180 = 320 min after
    // the departure, while the steaming text keeps 8 h 20 min. A correction of -5 with "+" gives
    // 500 - 300 = 200 min. The 1.15 h row guards the rounding: the binary value lies just under
    // 1.15, so cutting its fraction down instead of rounding could give 8 min in place of 9.
    const PassageCase cases[] = {
        {"100 nm at 12 kn is 8 h 20 min", 100, 12, 0, "", 8 * 60 + 20, "0 d / 8 hr / 20 m"},
        {"\"-\" 3 moves only the arrival", 100, 12, 3, "-", 5 * 60 + 20, "0 d / 8 hr / 20 m"},
        {"\"+\" 2", 100, 12, 2, "+", 10 * 60 + 20, "0 d / 8 hr / 20 m"},
        {"no sign counts as +", 100, 12, 2, "", 10 * 60 + 20, "0 d / 8 hr / 20 m"},
        {"half an hour of correction", 100, 12, 0.5, "+", 8 * 60 + 50, "0 d / 8 hr / 20 m"},
        {"a negative correction with +", 100, 12, -5, "+", 3 * 60 + 20, "0 d / 8 hr / 20 m"},
        {"a correction larger than the passage", 10, 10, 3, "-", -2 * 60, "0 d / 1 hr / 0 m"},
        {"1.15 h is 1 h 9 min", 23, 20, 0, "", 69, "0 d / 1 hr / 9 m"},
        {"more than a day", 300, 10, 0, "", 30 * 60, "1 d / 6 hr / 0 m"},
        {"no distance", 0, 12, 3, "+", -1, "0 d / 0 hr / 0 m"},
        {"no speed", 100, 0, 3, "+", -1, "0 d / 0 hr / 0 m"},
        {"negative distance", -100, 12, 0, "", -1, "0 d / 0 hr / 0 m"},
        {"negative speed", 100, -12, 0, "", -1, "0 d / 0 hr / 0 m"},
        {"too long for a date", 99999999, 0.0000001, 0, "", -1, "0 d / 0 hr / 0 m"},
    };
    for (const PassageCase &c : cases) {
        EtaInputs in;
        in.departure = departure;
        in.distance = c.distance;
        in.speed = c.speed;
        in.utcHours = c.utc;
        in.utcSign = utcSignOf(QString::fromLatin1(c.sign));
        // Both text functions take the optional itself, so an empty passage still has a text to
        // show: zeros in the same layout.
        const std::optional<EtaPassage> p = etaPassage(in);
        EXPECT_EQ(steamingTimeText(p), QString::fromLatin1(c.steaming)) << c.name;
        if (c.minutesToArrival == -1) {
            EXPECT_FALSE(p.has_value()) << c.name;
            EXPECT_EQ(arrivalTimeText(p), QStringLiteral("00.00.0000 | 00:00")) << c.name;
            // The rows without a passage must leave here, since the checks below read through p.
            continue;
        }
        ASSERT_TRUE(p.has_value()) << c.name;
        EXPECT_EQ(p->arrival, departure.addSecs(c.minutesToArrival * 60)) << c.name;
        EXPECT_EQ(arrivalTimeText(p), departure.addSecs(c.minutesToArrival * 60).toString("dd.MM.yyyy | HH:mm"))
            << c.name;
    }
}

TEST(EtaCalc, ArrivalTextCrossesMidnight) {
    EtaInputs in;
    in.departure = at(2026, 12, 27, 23, 30);
    in.distance = 17.5;  // 1 h 45 min at 10 kn
    in.speed = 10;
    EXPECT_EQ(arrivalTimeText(etaPassage(in)), QStringLiteral("28.12.2026 | 01:15"));
    // The speed of 10 kn carries over from above, so 300 nm takes 30 h: 08:00 on the 27th becomes
    // 14:00 on the 28th.
    in.departure = at(2026, 12, 27, 8, 0);
    in.distance = 300;
    EXPECT_EQ(arrivalTimeText(etaPassage(in)), QStringLiteral("28.12.2026 | 14:00"));
}

// Speed is distance over the signed hours left: 50 nm over -2.5 h is -20. Equal moments leave
// nothing to divide by and give no value, unless the distance is 0 too, which gives 0.0.
TEST(EtaCalc, RequiredSpeedOnTheRealTimeLeft) {
    struct Case {
        const char *name;
        double distance;
        QDateTime current, arrival;
        std::optional<double> speed;
    } const cases[] = {
        {"25 h 30 min", 300, at(2026, 12, 27, 8, 0), at(2026, 12, 28, 9, 30), 11.76},
        {"arrival 2 h 30 min in the past", 50, at(2026, 12, 27, 8, 0), at(2026, 12, 27, 5, 30), -20.0},
        {"less than an hour", 10, at(2026, 12, 27, 8, 0), at(2026, 12, 27, 8, 30), 20.0},
        {"equal moments", 50, at(2026, 12, 27, 8, 0), at(2026, 12, 27, 8, 0), std::nullopt},
        {"no distance, equal moments", 0, at(2026, 12, 27, 8, 0), at(2026, 12, 27, 8, 0), 0.0},
        {"no distance", 0, at(2026, 12, 27, 8, 0), at(2026, 12, 28, 9, 30), 0.0},
    };
    for (const Case &c : cases) {
        const std::optional<double> s = requiredSpeed(c.distance, c.current, c.arrival);
        ASSERT_EQ(s.has_value(), c.speed.has_value()) << c.name;
        if (s) {
            // The result itself is rounded to two decimals: 300 / 25.5 is 11.7647, and the
            // comparison with 11.76 tolerates no more than a few units in the last binary place.
            EXPECT_DOUBLE_EQ(*s, *c.speed) << c.name;
        }
    }
}

TEST(EtaCalc, RowTexts) {
    EXPECT_EQ(nowDateText(QDate(2026, 3, 5)), QStringLiteral("05.03.2026"));
    EXPECT_EQ(pickedDateText(QDate(2026, 3, 5)), QStringLiteral("5.3.2026"));
    // Seconds are cut, not rounded: 42 s past 09:05 stays 09:05, both in the text and in the
    // combined moment. The two date texts differ in padding, 05.03 against 5.3.
    EXPECT_EQ(nowTimeText(QTime(9, 5, 42)), QStringLiteral("09:05"));
    EXPECT_EQ(combineDateAndTime(QDate(2026, 3, 5), QTime(9, 5, 42)), QDateTime(QDate(2026, 3, 5), QTime(9, 5)));
}

// The sign multiplies the typed number, so a minus on -5 h turns into +300 min. A missing sign
// acts as plus, and an unknown sign text is read as a missing one.
TEST(EtaCalc, UtcCorrectionInMinutes) {
    EXPECT_EQ(utcCorrectionMinutes(0.5, UtcSign::None), 30);
    EXPECT_EQ(utcCorrectionMinutes(12, UtcSign::Minus), -720);
    EXPECT_EQ(utcCorrectionMinutes(-5, UtcSign::Minus), 300);
    EXPECT_EQ(utcSignOf(QStringLiteral("x")), UtcSign::None);
}

}  // namespace
}  // namespace orrin
