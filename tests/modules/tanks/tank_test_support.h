#pragma once
// Shared pieces of the tank tests: a record database in a documents folder
// of its own (and a downloads folder beside it), the English catalogue, the
// clock held still, and typing into a tank input as its field does.
#include "core/clock.h"
#include "modules/tanks/tank_controller.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Readable QString in test failures, and the Tab walk of the tests.
#include "tab_walk.h"

namespace orrin::test {

class TankStorageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QString documents() const { return dir_.filePath(QStringLiteral("home/Documents")); }
    QString downloads() const { return dir_.filePath(QStringLiteral("home/Downloads")); }
    QString path(const QString &name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    ScopedManualClock clock_{QDateTime(QDate(2025, 3, 7), QTime(10, 15, 30))};
};

// Sets the input's text and its number as the field's binding does for an edit.
void typeInto(TankInput &input, const QString &text);

}  // namespace orrin::test
