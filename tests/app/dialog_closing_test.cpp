// What the dialog host holds follows what the user sees: a dialog that keeps
// itself open when asked to close stays on top over its scrim, reachable by
// the next Back or Escape; one that closes or hides itself leaves the stack.
#include "app/ui/dialogs.h"
#include "app/ui/navigator.h"
#include "app_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

namespace orrin {
namespace {

// A dialog that closes on reject() only once it is allowed to (a form with
// unsaved changes asking first, say).
class StubbornDialog : public QDialog {
public:
    explicit StubbornDialog(QWidget *parent) : QDialog(parent) {
        auto *l = new QVBoxLayout(this);
        l->addWidget(new QLabel(QStringLiteral("Unsaved changes"), this));
        field = new QLineEdit(this);
        l->addWidget(field);
        resize(300, 160);
    }
    void reject() override {
        ++asked;
        if (mayClose) QDialog::reject();
    }
    bool mayClose = false;
    int asked = 0;
    QLineEdit *field = nullptr;
};

class DialogClosingTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = test::makeWindow(900, 700);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        opener = new QLineEdit(window.get());
        opener->setGeometry(10, 10, 200, 30);
        opener->show();
        opener->setFocus();
    }
    void TearDown() override {
        for (QDialog *d = DialogHost::top(); d; d = DialogHost::top()) {
            if (auto *s = dynamic_cast<StubbornDialog *>(d)) s->mayClose = true;
            if (!DialogHost::closeTop()) break;
            if (DialogHost::top() == d) break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    test::ScreenTestEnv env;
    std::unique_ptr<AppWindow> window;
    QLineEdit *opener = nullptr;
};

TEST_F(DialogClosingTest, ADialogThatRefusesToCloseStaysOnTheStackOverItsScrim) {
    struct Ask {
        const char *name;
        std::function<void()> ask;
    };
    const std::vector<Ask> asks = {
        {"closeTop", [] { EXPECT_TRUE(DialogHost::closeTop()); }},
        {"Escape", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
        {"Back", [] { closeCurrentRoute(); }},
    };
    auto *d = new StubbornDialog(window.get());
    DialogHost::open(d);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), d->field);
    int asked = 0;
    for (int round = 0; round < 2; ++round)  // asked again and again, it is still reached
        for (const Ask &a : asks) {
            SCOPED_TRACE(a.name);
            a.ask();
            QCoreApplication::processEvents();
            EXPECT_EQ(d->asked, ++asked);
            EXPECT_EQ(DialogHost::top(), d);
            EXPECT_EQ(DialogHost::count(), 1);
            EXPECT_TRUE(d->isVisible());
            EXPECT_TRUE(DialogHost::scrim(window.get()));
            EXPECT_TRUE(d->isAncestorOf(QApplication::focusWidget()));
        }
    // Closing everything stops at it rather than spinning.
    DialogHost::closeAll();
    EXPECT_EQ(DialogHost::top(), d);

    // Once it lets itself close, Escape takes it off; the focus is back.
    d->mayClose = true;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(DialogHost::count(), 0);
    EXPECT_EQ(DialogHost::scrim(window.get()), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), opener);
}

TEST_F(DialogClosingTest, ADialogLeavesTheStackWhenItClosesOrHidesItself) {
    struct Close {
        const char *name;
        std::function<void(QDialog *)> close;
    };
    const std::vector<Close> closes = {
        {"accept", [](QDialog *d) { d->accept(); }},
        {"hide", [](QDialog *d) { d->hide(); }},
    };
    for (const Close &c : closes) {
        SCOPED_TRACE(c.name);
        auto *below = new StubbornDialog(window.get());
        DialogHost::open(below);
        auto *d = new StubbornDialog(window.get());
        DialogHost::open(d);
        QCoreApplication::processEvents();
        c.close(d);
        QCoreApplication::processEvents();
        EXPECT_EQ(DialogHost::top(), below);
        EXPECT_EQ(DialogHost::count(), 1);
        EXPECT_TRUE(DialogHost::scrim(window.get()));
        EXPECT_TRUE(below->isAncestorOf(QApplication::focusWidget()));
        // Back now reaches the one below.
        below->mayClose = true;
        closeCurrentRoute();
        QCoreApplication::processEvents();
        EXPECT_EQ(DialogHost::count(), 0);
        EXPECT_EQ(DialogHost::scrim(window.get()), nullptr);
        if (d->isHidden()) d->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace orrin
