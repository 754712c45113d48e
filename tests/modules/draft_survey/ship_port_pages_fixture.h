#pragma once
// The ship and port pages of the draft survey driven as a user would: a
// window with the navigator, a record database in a temporary documents
// folder, the test clock and the English catalogue.
#include "app/controls/app_input_field.h"
#include "app/ui/navigator.h"
#include "core/clock.h"
#include "data/storage.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace orrin::test {

class ShipPortPagesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Navigator *nav() const { return nav_; }
    template <class P>
    P *current() const {
        return qobject_cast<P *>(nav_->currentPage());
    }
    // Lets queued work run (the controllers' ready hooks, deferred deletes).
    static void settle();
    // Replaces the field's text as typing would.
    static void typeInto(AppInputField *field, const QString &text);

    // Records stored directly, as an earlier run would have left them.
    Ship storeShip(const QString &key, qint64 id, const QString &title);
    Port storePort(const QString &key, qint64 id, qint64 shipId, const QString &title);

    std::unique_ptr<ScopedManualClock> clock_;
    QTemporaryDir documents_;
    std::unique_ptr<QWidget> window_;
    Navigator *nav_ = nullptr;
};

}  // namespace orrin::test
