#pragma once
// What the road tests share: the application started as at a real start-up
// (splash, home) on fresh documents and downloads folders with the test
// clock, and the helpers that find, click and type into the real widgets,
// walk the list pages and their name sheets, and read a saved PDF back with
// pdftotext.
#include "app/controls/app_input_field.h"
#include "app/controls/calculator_page.h"
#include "app/controls/colored_button.h"
#include "app/controls/record_list_view.h"
#include "app/controls/menu_tile.h"
#include "app/controls/navigation_card.h"
#include "app/controls/result_box.h"
#include "app/home_screen.h"
#include "app/internet_check_service.h"
#include "app/main_controller.h"
#include "app/root_app.h"
#include "app/start_up.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/dialogs.h"
#include "app/ui/navigator.h"
#include "app/ui/overlays.h"
#include "core/clock.h"
#include "core/paths.h"
#include "core/rounding.h"
#include "data/box/box_database.h"
#include "data/settings_service.h"
#include "data/storage.h"
#include "modules/tanks/tank_correction_panels.h"
#include "modules/tanks/tank_screen.h"
#include "reports/report_saving.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace orrin::road {

using Texts = std::vector<std::pair<const char *, const char *>>;
// Rows of a result and the texts they show.
using Shown = std::vector<std::pair<const char *, const char *>>;

// Answers at once that the internet is out of reach: the test never probes the network.
class OfflineCheck : public InternetCheckService {
public:
    void isConnected(QObject *, std::function<void(bool)> done) override { done(false); }
};

template <class W>
QList<W *> visibleChildren(QWidget *root, const std::function<bool(W *)> &match) {
    QList<W *> out;
    if (!root) return out;
    for (W *w : root->findChildren<W *>())
        if (w->isVisible() && match(w)) out << w;
    return out;
}

// The one visible widget under `root` with this object name.
template <class W = QWidget>
W *named(QWidget *root, const QString &name) {
    const QList<W *> found = visibleChildren<W>(root, [&](W *w) { return w->objectName() == name; });
    if (found.size() != 1) {
        ADD_FAILURE() << found.size() << " visible widgets named " << name.toStdString();
        return nullptr;
    }
    return found.first();
}

// The one visible widget under `root` with this accessible name.
template <class W = QWidget>
W *labelled(QWidget *root, const QString &name) {
    const QList<W *> found = visibleChildren<W>(root, [&](W *w) { return w->accessibleName() == name; });
    if (found.size() != 1) {
        ADD_FAILURE() << found.size() << " visible widgets called " << name.toStdString();
        return nullptr;
    }
    return found.first();
}

// The input field whose editor carries this accessible name (its label).
inline AppInputField *fieldLabelled(QWidget *root, const QString &label) {
    const QList<AppInputField *> found = visibleChildren<AppInputField>(
        root, [&](AppInputField *f) { return f->editor()->accessibleName() == label; });
    if (found.size() != 1) {
        ADD_FAILURE() << found.size() << " visible fields labelled " << label.toStdString();
        return nullptr;
    }
    return found.first();
}

// Whitespace-separated words of `text`.
inline QStringList wordsOf(const QString &text) { return text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// Finds each entry of `lines` (a run of words that must stand together) in
// `words`, each after the one before. Returns the first entry not found.
inline QString firstMissingInOrder(const QStringList &words, const QStringList &lines) {
    qsizetype at = 0;
    for (const QString &line : lines) {
        const QStringList run = wordsOf(line);
        bool found = false;
        for (qsizetype i = at; i + run.size() <= words.size() && !found; ++i) {
            if (words.mid(i, run.size()) == run) {
                at = i + run.size();
                found = true;
            }
        }
        if (!found) return line;
    }
    return {};
}

// The words that follow the run `label` in `words` (as many as asked).
inline QStringList wordsAfter(const QStringList &words, const QString &label, int count) {
    const QStringList run = wordsOf(label);
    for (qsizetype i = 0; i + run.size() <= words.size(); ++i)
        if (words.mid(i, run.size()) == run) return words.mid(i + run.size(), count);
    return {};
}

// A card of a record list, found as a screen reader finds it: the row of a
// visible list whose accessible name is the card's name.
struct ListCard {
    RecordListView *view = nullptr;
    int row = -1;
    QAccessibleInterface *accessible = nullptr;
    explicit operator bool() const { return view && row >= 0; }
    const RecordRow *record() const { return *this ? &view->recordModel()->row(row) : nullptr; }
};

inline ListCard listCard(QWidget *root, const QString &name) {
    for (RecordListView *view : visibleChildren<RecordListView>(root, [](RecordListView *) { return true; })) {
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
        for (int i = 0; list && i < list->childCount(); ++i) {
            QAccessibleInterface *row = list->child(i);
            if (row && row->text(QAccessible::Name) == name) return ListCard{view, i, row};
        }
    }
    ADD_FAILURE() << "no card named " << name.toStdString();
    return {};
}

// The cards of every visible list under `root`.
inline int visibleCardCount(QWidget *root) {
    int n = 0;
    for (RecordListView *view : visibleChildren<RecordListView>(root, [](RecordListView *) { return true; }))
        n += view->model()->rowCount();
    return n;
}

class RoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(documents.isValid());
        ASSERT_TRUE(reports.isValid());
        ASSERT_TRUE(downloads.isValid());
        closeAllRecordBoxes();
        setDocumentsDir(documents.path());
        setDownloadsDir(downloads.path());
        // The executable's own fonts.
        ASSERT_TRUE(loadApplicationFonts());
        // The start-up of the application, in its order, on a fresh documents folder.
        registerModules();
        StartUpSteps steps;
        steps.openSettings = [this] { return initSettingsStore(documents.path()); };
        steps.openRecordDatabase = [] { return registerStorage(); };
        steps.startRoot = [this] {
            window.reset(RootApp::build(false));
            window->show();
        };
        steps.reportFailure = [](const QString &why) { ADD_FAILURE() << why.toStdString(); };
        ASSERT_TRUE(runStartUp(steps));
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        settle();
    }
    void TearDown() override {
        DialogHost::closeAll();
        window.reset();
        settle();
        ControllerRegistry::instance().clear();
        Toasts::clearAll();
        closeAllRecordBoxes();
        SettingsStore::instance().close();
        Translator::clear();
        setDownloadsDir(QString());
    }

    // Lets queued work run: ready hooks, rebuilt parts, deferred deletes.
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    void advance(int ms) {
        clock->advance(ms);
        settle();
    }
    // With ORRIN_SCREENSHOT_DIR set, keeps a picture of `w` (the window by default).
    void snap(const char *name, QWidget *w = nullptr) {
        const QString dir = qEnvironmentVariable("ORRIN_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        (w ? w : window.get())->grab().save(QDir(dir).filePath(QString::fromLatin1(name) + ".png"));
    }
    static Page *page() { return Navigator::instance() ? Navigator::instance()->currentPage() : nullptr; }
    static QString route() { return Navigator::instance() ? Navigator::instance()->currentRoute() : QString(); }
    static QString pageTitle() {
        auto *p = qobject_cast<CalculatorPage *>(page());
        return p ? p->title() : QString();
    }

    // A tap in the middle of a card, where its accessible row says it is.
    static void click(const ListCard &card) {
        ASSERT_TRUE(card);
        card.view->scrollTo(card.view->model()->index(card.row, 0));
        settle();
        QAccessibleInterface *row = QAccessible::queryAccessibleInterface(card.view)->child(card.row);
        ASSERT_NE(row, nullptr);
        const QPoint at = card.view->viewport()->mapFromGlobal(row->rect().center());
        QTest::mouseClick(card.view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        settle();
    }
    static void click(QWidget *w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        ASSERT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
        settle();
    }
    // Replaces the field's text by typing it; characters beyond ASCII go one by one.
    static void type(AppInputField *field, const QString &text) {
        ASSERT_NE(field, nullptr);
        QWidget *edit = field->editor();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);  // select all
        QTest::keyClick(edit, Qt::Key_Backspace);
        for (const QChar ch : text) {
            if (ch.unicode() < 0x80)
                QTest::keyClicks(edit, QString(ch));
            else
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
        settle();
        EXPECT_EQ(field->text(), text) << field->objectName().toStdString();
    }
    static void typeAll(QWidget *screen, const Texts &texts) {
        for (const auto &[name, text] : texts)
            type(named<AppInputField>(screen, QString::fromLatin1(name)), QString::fromLatin1(text));
    }
    static QString shown(QWidget *screen, const QString &row) {
        ResultBox *box = labelled<ResultBox>(screen, row);
        return box ? box->shownText() : QString();
    }
    static void expectShown(QWidget *screen, const Shown &rows) {
        for (const auto &[row, text] : rows) EXPECT_EQ(shown(screen, QString::fromUtf8(row)), text) << row;
    }
    // Keyboard steps through a drop-down from where it stands.
    static void pressDown(QComboBox *combo, int downs) {
        ASSERT_NE(combo, nullptr);
        combo->setFocus();
        for (int i = 0; i < downs; ++i) QTest::keyClick(combo, Qt::Key_Down);
        settle();
    }

    // From the splash to the home screen, ready.
    void reachHome() {
        advance(3000);
        ASSERT_EQ(route(), "/main");
        auto *home = qobject_cast<HomeScreen *>(page());
        ASSERT_NE(home, nullptr);
        home->controller()->setInternetCheck(std::make_unique<OfflineCheck>());
        advance(MainController::kReadyDelayMs);
        ASSERT_TRUE(home->isShowingReady());
    }
    // Splash, home, and the tile of a calculator.
    void openTile(const QString &tileKey, const QString &tileRoute) {
        reachHome();
        if (::testing::Test::HasFatalFailure()) return;
        click(labelled<MenuTile>(page(), t(tileKey)));
        ASSERT_EQ(route(), tileRoute);
    }
    // The add button of a list, the sheet's one field, its save button (by
    // default the tank lists' own: "saveShip" for a ship, else "saveTank").
    static void addInSheet(const QString &addName, const QString &field, const QString &text,
                           const QString &saveName = QString()) {
        click(labelled<QPushButton>(page(), addName));
        QDialog *sheet = DialogHost::top();
        ASSERT_NE(sheet, nullptr) << addName.toStdString();
        type(named<AppInputField>(sheet, field), text);
        const QString save = !saveName.isEmpty() ? saveName : field == "shipName" ? "saveShip" : "saveTank";
        click(named<QPushButton>(sheet, save));
        ASSERT_EQ(DialogHost::top(), nullptr) << "the sheet closes after its save";
    }
    static ListCard card(const QString &title) { return listCard(page(), title); }
    // A tap on a tank's card opens its screen 300 ms later.
    TankScreenBase *openTank(const QString &title) {
        QWidget *list = page();
        click(card(title));
        EXPECT_EQ(page(), list);
        advance(300);
        auto *screen = qobject_cast<TankScreenBase *>(page());
        EXPECT_NE(screen, nullptr) << title.toStdString();
        return screen;
    }
    // The correction method by keyboard: one step down for "Correction to
    // volume", two for "Correction to sounding".
    static void chooseMethod(TankScreenBase *screen, int downs) {
        pressDown(screen->correctionPanels()->methodDropdown()->comboBox(), downs);
    }

    static QString pdfText(const QString &path) {
        QProcess p;
        p.start(QStringLiteral(ORRIN_PDFTOTEXT), {QStringLiteral("-raw"), path, QStringLiteral("-")});
        if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            ADD_FAILURE() << "pdftotext failed: " << p.errorString().toStdString() << " "
                          << p.readAllStandardError().toStdString();
            return {};
        }
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    ScopedManualClock clock{QDateTime(QDate(2025, 3, 7), QTime(10, 15, 30))};
    QTemporaryDir documents;
    QTemporaryDir reports;
    QTemporaryDir downloads;
    std::unique_ptr<AppWindow> window;
};

}  // namespace orrin::road
