/*
 * Drives the calculator pages inside a shown AppWindow, under a manual clock and a screen test
 * environment. SetUp builds these in order and TearDown takes them down in reverse. The typing and
 * clicking helpers send Qt test events to the widgets and then call settle(), so that queued work
 * is done before the test looks at the page. accessibleEntries reads the same window through the
 * accessibility tree instead of through widget members. The snapshot helpers do nothing unless
 * ORRIN_SCREENSHOT_DIR is set.
 */
#include "calculator_pages_fixture.h"

#include "app/calculator_pages.h"
#include "app/theme/app_themes.h"
#include "app/ui/dialogs.h"
#include "app/ui/navigator.h"
#include "modules/calculators/calculators_registration.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

namespace orrin::test {

void CalculatorPagesTest::SetUp() {
    // The clock is set before anything else is built, so the environment and the window start with
    // the fixed time already in place.
    clock_ = std::make_unique<ScopedManualClock>(QDateTime(QDate(2026, 12, 27), QTime(8, 0, 0)));
    env_ = std::make_unique<ScreenTestEnv>();
    registerCalculatorPages();
    window_ = makeWindow(1280, 1000);
    window_->navigator()->push(new Page);  // the home page below the calculator
    // The window has to be on screen before it is activated and takes key input. If it never
    // shows, the fatal failure skips the test body, but TearDown still runs.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    settle();
}

// Dialogs are closed while their window still exists. The settle() after the window is gone
// delivers pending deletions while the environment and the clock are still alive.
void CalculatorPagesTest::TearDown() {
    DialogHost::closeAll();
    window_.reset();
    settle();
    env_.reset();
    clock_.reset();
}

bool CalculatorPagesTest::openPageByNameForTest(const QString &pageName) { return openPageByName(pageName); }

Page *CalculatorPagesTest::currentPage() { return Navigator::instance() ? Navigator::instance()->currentPage() : nullptr; }

// processEvents() does not reliably deliver deleteLater() requests when no event loop is running,
// so they are sent explicitly. Handling one event can post another, hence three rounds; a longer
// chain would need more.
void CalculatorPagesTest::settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

AppInputField *CalculatorPagesTest::field(QWidget *page, const QString &label, int n) {
    int seen = 0;
    // The counter moves only on a matching label, because && stops at the first false: n = 1 gives
    // the second field with that label. When none fits, the test is marked failed and null is
    // returned, which typeInto catches with its ASSERT.
    for (AppInputField *f : page->findChildren<AppInputField *>())
        if (f->label() == label && seen++ == n) return f;
    ADD_FAILURE() << "no field " << label.toStdString();
    return nullptr;
}

void CalculatorPagesTest::typeInto(AppInputField *field, const QString &text) {
    ASSERT_NE(field, nullptr);
    QLineEdit *edit = field->lineEdit();
    edit->setFocus();
    edit->selectAll();
    // keyClicks with an empty text sends no key and would leave the old, selected text in place.
    // Backspace deletes the selection.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
    settle();
}

void CalculatorPagesTest::click(QWidget *w) {
    ASSERT_NE(w, nullptr);
    // A fatal failure leaves only this helper; the calling test goes on.
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    settle();
}

namespace {
void collect(QAccessibleInterface *iface, QStringList &out, int depth) {
    // The depth limit bounds the recursion on a very deep or circular tree.
    if (!iface || depth > 40) return;
    const QAccessible::Role role = iface->role();
    if (!iface->state().invisible &&
        (role == QAccessible::EditableText || role == QAccessible::PushButton || role == QAccessible::ComboBox ||
         role == QAccessible::StaticText || role == QAccessible::Button)) {
        QString entry = iface->text(QAccessible::Name);
        QString value = iface->text(QAccessible::Value);
        // A label without a value falls back to its description. A value equal to the name is not
        // repeated, so a field "TPC" holding 30 gives "TPC = 30", and a plain label just its text.
        if (value.isEmpty() && role == QAccessible::StaticText) value = iface->text(QAccessible::Description);
        if (!value.isEmpty() && value != entry) entry += QStringLiteral(" = ") + value;
        out << entry;
    }
    // Children are visited even when this element is not listed, so containers and invisible
    // parents do not cut off what lies below them. A parent comes before its children in the list.
    for (int i = 0; i < iface->childCount(); ++i) collect(iface->child(i), out, depth + 1);
}
}  // namespace

QStringList CalculatorPagesTest::accessibleEntries(QWidget *root) {
    QStringList out;
    collect(QAccessible::queryAccessibleInterface(root), out, 0);
    return out;
}

void CalculatorPagesTest::snap(const QString &name) {
    const QString dir = qEnvironmentVariable("ORRIN_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    settle();
    window_->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

void CalculatorPagesTest::snapAllLooks(const QString &name, const std::function<void()> &show) {
    // Returns before `show` runs, so a normal test run does not open the pages four more times.
    if (qEnvironmentVariableIsEmpty("ORRIN_SCREENSHOT_DIR")) return;
    for (const char *locale : {"en_EN", "ru_RU"}) {
        for (bool dark : {false, true}) {
            // Language and theme are set before `show`, so the page is built under them. `show`
            // should open one route, since a single one is closed after each picture. The files
            // are named like "eta-ru_RU-dark.png".
            installLocale(QString::fromLatin1(locale));
            AppThemes::instance().setMode(dark ? ThemeMode::Dark : ThemeMode::Light);
            AppThemes::instance().apply();
            show();
            snap(name + QStringLiteral("-") + QString::fromLatin1(locale) + (dark ? "-dark" : "-light"));
            closeCurrentRoute();
            settle();
        }
    }
    // The last round leaves Russian and dark set; this puts English and light back for the code
    // that follows.
    installLocale(QStringLiteral("en_EN"));
    AppThemes::instance().setMode(ThemeMode::Light);
    AppThemes::instance().apply();
}

}  // namespace orrin::test
