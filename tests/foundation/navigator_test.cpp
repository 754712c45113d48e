/*
 * Exercises the parts that manage pages and what lies over them: the controller registry,
 * observables, the navigator, and the dialogs, snackbars and toasts. Pages own controllers through
 * the registry, so closing a page through closeCurrentRoute also closes the controllers put there
 * for it. The registry is one shared instance, and tests that count controllers clear it and reset
 * the counters they read first. Timed overlays run on a manual clock, so no test waits in real
 * time.
 */
#include "app/ui/controller_registry.h"
#include "app/ui/dialogs.h"
#include "app/ui/navigator.h"
#include "app/ui/observable.h"
#include "app/ui/overlays.h"
#include "core/clock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>

namespace orrin {

// Q_OBJECT in a .cpp file needs the moc include at the end of this file. The class name also
// matters: it appears in the history as the route "/FirstPage".
class FirstPage : public Page {
    Q_OBJECT
};
class SecondPage : public Page {
    Q_OBJECT
};

namespace {

// closed and ready are static so that they can still be read once the controller is gone. They
// carry over between tests, so a test sets them to 0 before it counts.
struct Counter : Controller {
    static inline int closed = 0;
    static inline int ready = 0;
    int inits = 0;
    void onInit() override { ++inits; }
    void onReady() override { ++ready; }
    void onClose() override { ++closed; }
};

TEST(RegistryTest, FirstRegistrantOwnsAndOnlyItsClosingRemoves) {
    auto &reg = ControllerRegistry::instance();
    reg.clear();
    Counter::closed = 0;
    QObject pageA, pageB;
    Counter *a = reg.put<Counter>(&pageA);
    // The second put finds the controller of the first and returns it, without a second onInit.
    // pageB does not become an owner, so releasing it changes nothing.
    Counter *b = reg.put<Counter>(&pageB);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->inits, 1);
    reg.releaseOwner(&pageB);
    EXPECT_EQ(reg.find<Counter>(), a);
    reg.releaseOwner(&pageA);
    EXPECT_EQ(reg.find<Counter>(), nullptr);
    EXPECT_EQ(Counter::closed, 1);
}

TEST(RegistryTest, LazyBuilderMakesTheControllerAtFirstLookupAndReadyFollows) {
    auto &reg = ControllerRegistry::instance();
    reg.clear();
    Counter::ready = 0;
    int built = 0;
    reg.lazyPut<Counter>(nullptr, [&] { ++built; return new Counter; });
    EXPECT_EQ(built, 0);
    Counter *c = reg.find<Counter>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(reg.find<Counter>(), c);
    // onReady is not called inside find but waits for the event loop, so the count moves from 0 to
    // 1 only after processEvents.
    EXPECT_EQ(Counter::ready, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Counter::ready, 1);
    reg.clear();
}

TEST(ObservableTest, TellsReadersOnlyOnChange) {
    Observable<double> v(1.0);
    int told = 0;
    QObject::connect(&v, &ObservableBase::changed, [&] { ++told; });
    // Setting the value it already has is silent, set(2.0) tells once, and refresh tells without a
    // change, which makes 2.
    v.set(1.0);
    v.set(2.0);
    v.refresh();
    EXPECT_EQ(told, 2);
    EXPECT_EQ(v.get(), 2.0);
}

TEST(NavigatorTest, APageThatIsCurrentIsNotOpenedTwiceAndClosingReleasesItsControllers) {
    ControllerRegistry::instance().clear();
    Navigator nav;
    nav.push(new FirstPage);
    auto *second = nav.open<SecondPage>();
    ASSERT_NE(second, nullptr);
    // open returns null when a page of that class is already current, so a caller must check the
    // result before using it.
    EXPECT_EQ(nav.open<SecondPage>(), nullptr);
    EXPECT_EQ(nav.history(), (QStringList{"/FirstPage", "/SecondPage"}));
    ControllerRegistry::instance().put<Counter>(second);
    Counter::closed = 0;
    closeCurrentRoute();
    EXPECT_EQ(nav.currentRoute(), "/FirstPage");
    EXPECT_EQ(ControllerRegistry::instance().find<Counter>(), nullptr);
    EXPECT_EQ(Counter::closed, 1);
}

TEST(NavigatorTest, BackClosesSnackbarThenDialogThenPage) {
    // Time stands still here, so the snackbar goes because of the back step and not because its
    // time ran out.
    ScopedManualClock clock;
    Navigator nav;
    nav.push(new FirstPage);
    nav.push(new SecondPage);
    auto *dialog = new QDialog;
    DialogHost::open(dialog);
    Snackbars::show("Download", "File - Hydrostatic.xlsx has been uploaded");
    EXPECT_TRUE(Snackbars::isShowing());
    // One call takes away one layer. The dialog must still be open after the first call, and the
    // second page is still current after the second.
    closeCurrentRoute();
    EXPECT_FALSE(Snackbars::isShowing());
    EXPECT_EQ(DialogHost::count(), 1);
    closeCurrentRoute();
    EXPECT_EQ(DialogHost::count(), 0);
    EXPECT_EQ(nav.currentRoute(), "/SecondPage");
    closeCurrentRoute();
    EXPECT_EQ(nav.currentRoute(), "/FirstPage");
}

TEST(OverlayTest, ToastsCloseAfterTwoSecondsAndSnackbarsAfterThree) {
    ScopedManualClock clock;
    Toasts::success("Your data has been successfully deleted!");
    Snackbars::show("Success", "Data applied successfully", MessageKind::Success);
    EXPECT_EQ(Toasts::showing(), QStringList{"Your data has been successfully deleted!"});
    // The toast is there at 1999 ms and gone at 2000. The snackbar, shown at the same moment,
    // lasts until 3000.
    clock->advance(1999);
    EXPECT_EQ(Toasts::showing().size(), 1);
    clock->advance(1);
    EXPECT_TRUE(Toasts::showing().isEmpty());
    EXPECT_TRUE(Snackbars::isShowing());
    clock->advance(1000);
    EXPECT_FALSE(Snackbars::isShowing());
    // last() still gives the text after the toast has closed.
    EXPECT_EQ(Toasts::last(), "Your data has been successfully deleted!");
}

}  // namespace
}  // namespace orrin

#include "navigator_test.moc"
