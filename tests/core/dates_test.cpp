/*
 * Pins the date and time texts to fixed inputs, with a manual clock standing in for today. Parsing
 * has to give back the value that was formatted, and an invalid QDateTime for text it cannot
 * accept.
 */
#include "core/dates.h"

#include "core/clock.h"

#include <gtest/gtest.h>

namespace orrin {
namespace {

TEST(DatesTest, CreatedTextIsDayMonthYearOfTheClock) {
    ScopedManualClock clock(QDateTime(QDate(2026, 1, 5), QTime(23, 59)));
    EXPECT_EQ(createdText(), QStringLiteral("05-01-2026"));
    EXPECT_EQ(isoDateText(QDate(2025, 3, 7)), QStringLiteral("2025-03-07"));
}

TEST(DatesTest, ShortTimeIsUsEnglish) {
    EXPECT_EQ(shortTimeText(QTime(15, 5)), QStringLiteral("3:05 PM"));
    EXPECT_EQ(shortTimeText(QTime(0, 30)), QStringLiteral("12:30 AM"));
}

TEST(DatesTest, IsoDateTimeRoundTrip) {
    const QDateTime local(QDate(2026, 12, 27), QTime(7, 31, 9, 123), Qt::LocalTime);
    EXPECT_EQ(isoDateTimeText(local), QStringLiteral("2026-12-27T07:31:09.123"));
    EXPECT_EQ(parseIsoDateTime(QStringLiteral("2026-12-27T07:31:09.123")), local);

    const QDateTime utc(QDate(2026, 12, 27), QTime(7, 31, 9, 123), Qt::UTC);
    // Writing takes the whole fraction, 123456, while parsing returns just the 456 below the 123
    // ms that QDateTime holds.
    EXPECT_EQ(isoDateTimeText(utc, 123456), QStringLiteral("2026-12-27T07:31:09.123456Z"));
    // Starts at -1 so that the check for 456 proves the parser set it.
    int us = -1;
    const QDateTime back = parseIsoDateTime(QStringLiteral("2026-12-27T07:31:09.123456Z"), &us);
    EXPECT_EQ(back, utc);
    EXPECT_EQ(back.timeSpec(), Qt::UTC);
    EXPECT_EQ(us, 456);

    EXPECT_FALSE(parseIsoDateTime(QStringLiteral("27-12-2026")).isValid());
    EXPECT_FALSE(parseIsoDateTime(QStringLiteral("2026-02-30T00:00:00")).isValid());
}

}  // namespace
}  // namespace orrin
