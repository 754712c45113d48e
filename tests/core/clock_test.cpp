/*
 * Drives timed code without real waiting. While a ScopedManualClock is in scope, Clock::instance()
 * follows it, so timers set through the singleton run inside advance(), and captured locals can be
 * checked as soon as it returns.
 */
#include "core/clock.h"

#include <gtest/gtest.h>

#include <QObject>
#include <vector>

namespace orrin {
namespace {

TEST(ManualClockTest, FiresTimersInDueOrderOnlyWhenAdvanced) {
    ScopedManualClock clock;
    std::vector<int> fired;
    Clock::instance().singleShot(3000, nullptr, [&] { fired.push_back(3); });
    Clock::instance().singleShot(2000, nullptr, [&] { fired.push_back(2); });
    // Due times are inclusive: 1999 ms fires nothing, and one more reaches 2000 exactly.
    clock->advance(1999);
    EXPECT_TRUE(fired.empty());
    clock->advance(1);
    EXPECT_EQ(fired, std::vector<int>{2});
    clock->advance(1000);
    EXPECT_EQ(fired, (std::vector<int>{2, 3}));
    EXPECT_EQ(clock->pendingTimers(), 0);
}

TEST(ManualClockTest, NowMovesToEachTimersDueTimeAndTimersCanChain) {
    ScopedManualClock clock(QDateTime(QDate(2025, 3, 7), QTime(10, 0)));
    QDateTime seen;
    Clock::instance().singleShot(500, nullptr, [&] {
        seen = Clock::instance().now();
        Clock::instance().singleShot(500, nullptr, [&] { seen = Clock::instance().now(); });
    });
    // One advance also runs timers set by callbacks: the inner one is due at 500 + 500 = 1000 ms,
    // within the 2000 ms step.
    clock->advance(2000);
    EXPECT_EQ(seen, QDateTime(QDate(2025, 3, 7), QTime(10, 0, 1)));
    EXPECT_EQ(clock->now(), QDateTime(QDate(2025, 3, 7), QTime(10, 0, 2)));
}

TEST(ManualClockTest, CancelledOrOrphanedTimersDoNotRun) {
    ScopedManualClock clock;
    int runs = 0;
    const TimerId id = Clock::instance().singleShot(10, nullptr, [&] { ++runs; });
    Clock::instance().cancel(id);
    auto *ctx = new QObject;
    Clock::instance().singleShot(10, ctx, [&] { ++runs; });
    // Destroying the context before the due time drops its timer.
    delete ctx;
    clock->advance(100);
    EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace orrin
