#pragma once
// The stowage plan port page driven as a user would: a window with the
// navigator, a record database and a settings store in a temporary
// documents folder, the test clock and the English catalogue.
#include "app/controls/app_input_field.h"
#include "app/ui/navigator.h"
#include "core/clock.h"
#include "data/storage.h"
#include "modules/stowage_plan/stowage_plan_port_screen.h"

#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

class QAbstractButton;

namespace orrin::test {

class StowagePortTest : public ::testing::Test {
protected:
    static constexpr const char *kPortKey = "07032025101530250";
    static constexpr qint64 kPortId = 7032025101530250;
    static constexpr qint64 kShipId = 6032025090000100;

    void SetUp() override;
    void TearDown() override;

    // Lets queued work run (ready hooks, deferred deletes).
    static void settle();
    static void typeInto(AppInputField *field, const QString &text);
    static void click(QAbstractButton *button);
    // Runs the 100 ms wait of the dialogs' "+" button.
    void runDelays();

    // A port as the port list adds it: id, ship, title and created only.
    StowagePlanPort storeNewPort(const QString &key = QString::fromLatin1(kPortKey), const QString &title = "Rotterdam");
    std::optional<StowagePlanPort> storedPort(const QString &key = QString::fromLatin1(kPortKey)) const;
    // Opens the page for the record stored under `key`, as the port list does.
    StowagePlanPortScreen *openPort(const QString &key = QString::fromLatin1(kPortKey));
    StowagePlanPortScreen *current() const;
    // Closes every page and opens the boxes and the settings store again
    // from their files, as a new run of the application would.
    void restart();

    std::unique_ptr<ScopedManualClock> clock_;
    QTemporaryDir documents_;
    std::unique_ptr<QWidget> window_;
    Navigator *nav_ = nullptr;

private:
    void openWindow();
};

}  // namespace orrin::test
