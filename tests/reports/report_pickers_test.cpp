#include <gtest/gtest.h>

#include "app/ui/dialogs.h"
#include "core/clock.h"
#include "app/controls/report_labels.h"
#include "reports/report_pickers.h"

namespace orrin {
namespace {

class ReportPickersTest : public ::testing::Test {
protected:
    void TearDown() override { DialogHost::closeAll(); }
    template <class Dialog>
    Dialog *openPicker() {
        auto *d = qobject_cast<Dialog *>(DialogHost::top());
        EXPECT_NE(d, nullptr);
        return d;
    }
    ScopedManualClock clock_{QDateTime(QDate(2025, 3, 7), QTime(10, 15, 30))};
    Observable<std::optional<QDate>> date_;
    Observable<std::optional<QTime>> time_;
};

TEST_F(ReportPickersTest, DatePickerOpensOnTodayWithinTwentyTwentyToTwentyOneHundred) {
    pickReportDate(date_, nullptr);
    auto *picker = openPicker<ReportDatePickerDialog>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->selectedDate(), QDate(2025, 3, 7));
    EXPECT_EQ(picker->calendar()->minimumDate(), QDate(2020, 1, 1));
    EXPECT_EQ(picker->calendar()->maximumDate(), QDate(2100, 1, 1));
    picker->calendar()->setSelectedDate(QDate(2019, 12, 31));
    EXPECT_EQ(picker->selectedDate(), QDate(2020, 1, 1));
    picker->calendar()->setSelectedDate(QDate(2100, 1, 2));
    EXPECT_EQ(picker->selectedDate(), QDate(2100, 1, 1));
}

TEST_F(ReportPickersTest, AConfirmedDateIsStoredAndACancelKeepsIt) {
    int changes = 0;
    QObject::connect(&date_, &ObservableBase::changed, [&] { ++changes; });
    pickReportDate(date_, nullptr);
    auto *picker = openPicker<ReportDatePickerDialog>();
    ASSERT_NE(picker, nullptr);
    picker->calendar()->setSelectedDate(QDate(2024, 5, 1));
    picker->accept();
    EXPECT_EQ(date_.get(), QDate(2024, 5, 1));
    EXPECT_EQ(changes, 1);

    pickReportDate(date_, nullptr);
    picker = openPicker<ReportDatePickerDialog>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->selectedDate(), QDate(2024, 5, 1));  // opens on the earlier choice
    picker->calendar()->setSelectedDate(QDate(2030, 1, 1));
    picker->reject();
    EXPECT_EQ(date_.get(), QDate(2024, 5, 1));
    EXPECT_EQ(reportDateLabel(date_.get()), QStringLiteral("2024-05-01"));
}

TEST_F(ReportPickersTest, TimePickerOpensOnTheCurrentTimeAndStoresHourAndMinute) {
    pickReportTime(time_, nullptr);
    auto *picker = openPicker<ReportTimePickerDialog>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->selectedTime(), QTime(10, 15));
    picker->setTime(QTime(15, 5));
    picker->accept();
    EXPECT_EQ(time_.get(), QTime(15, 5));
    EXPECT_EQ(reportTimeLabel(time_.get(), false), QStringLiteral("3:05 PM"));

    pickReportTime(time_, nullptr);
    picker = openPicker<ReportTimePickerDialog>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->selectedTime(), QTime(15, 5));
    picker->setTime(QTime(8, 0));
    picker->reject();
    EXPECT_EQ(time_.get(), QTime(15, 5));
}

TEST_F(ReportPickersTest, APickerOutlivingItsControllerStoresNothing) {
    auto *date = new Observable<std::optional<QDate>>();
    pickReportDate(*date, nullptr);
    auto *picker = openPicker<ReportDatePickerDialog>();
    ASSERT_NE(picker, nullptr);
    delete date;
    picker->accept();  // must not touch the deleted value
    SUCCEED();
}

}  // namespace
}  // namespace orrin
