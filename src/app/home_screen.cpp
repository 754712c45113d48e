/*
 * Builds the home page in two stages and then keeps it in step with the theme, the update state
 * and the arrow keys. The constructor fetches the shared controllers first, because both stages
 * read them, and shows a waiting indicator unless the main controller is ready already. showReady
 * then runs once, adds the bar and the scrolling body, and calls restyle, which also answers each
 * later theme change. The body fills menuTiles_ from the fixed tile table; eventFilter and
 * tileTowards use that list to move the focus by where the tiles stand on the screen.
 */
#include "app/home_screen.h"
#include "app/controls/return_press.h"

#include "app/calculator_pages.h"
#include "app/controls/busy_indicator.h"
#include "app/controls/centered_layout.h"
#include "app/controls/flow_layout.h"
#include "app/controls/icon_font.h"
#include "app/controls/layout_controller.h"
#include "app/controls/menu_tile.h"
#include "app/controls/picture_loader.h"
#include "app/controls/text_style.h"
#include "app/feedback_screen.h"
#include "app/main_controller.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/theme/theme_controller.h"
#include "app/update_controller.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/navigator.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QImageReader>
#include <QKeyEvent>
#include <QPixmap>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#ifndef ORRIN_VERSION
// Must be a string literal, since loadVersionLabel hands it to QStringLiteral; this fallback keeps
// that compiling when the build sets no version.
#define ORRIN_VERSION ""
#endif

namespace orrin {

// The first call fixes the label for the whole run, so the application version has to be set
// before it. With "2.5" set there the label reads "v. 2.5"; ORRIN_VERSION counts only when the
// application has no version.
QString loadVersionLabel() {
    static const QString label = [] {
        QString v = QCoreApplication::applicationVersion();
        if (v.isEmpty()) v = QStringLiteral(ORRIN_VERSION);
        return QStringLiteral("v. ") + v;
    }();
    return label;
}

namespace {

const QString kBackground = QStringLiteral(":/assets/images/bg/main-bg.png");
const QString kLogo = QStringLiteral(":/assets/images/icons/logo-white-icon.png");

// Paints the background picture scaled to cover the widget, centred. Only
// the part that shows is kept, decoded at the widget's size in device
// pixels; a new size decodes the picture again (the full-size picture is
// never kept).
class CoverPicture : public QWidget {
public:
    explicit CoverPicture(QWidget *parent) : QWidget(parent) {
        setObjectName(QStringLiteral("homeBackground"));
        QImageReader reader;
        preparePictureReader(reader, kBackground);
        // Asks for the dimensions without decoding the picture. If they can't be read the size is
        // invalid, and paintEvent then draws nothing.
        pictureSize_ = reader.size();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        if (pictureSize_.isEmpty()) return;
        const qreal dpr = devicePixelRatioF();
        // The cover is kept in device pixels: a widget of 1200 x 700 at a ratio of 1.5 needs 1800
        // x 1050.
        const QSize pixels = (QSizeF(size()) * dpr).toSize();
        if (pixels.isEmpty()) return;
        // Repaints at an unchanged pixel size reuse the cover. After a failed decode cover_ is
        // still null, so the next paint tries again.
        if (cover_.isNull() || coverPixels_ != pixels) rebuild(pixels, dpr);
        if (cover_.isNull()) return;
        QPainter p(this);
        p.drawPixmap(QPointF(0, 0), cover_);
    }

private:
    void rebuild(const QSize &pixels, qreal dpr) {
        // Dropped before decoding, so that a failed read leaves no picture of the old size behind
        // and two covers are not held at once.
        cover_ = QPixmap();
        // The picture scaled to cover `pixels`, then cut to them, centred.
        const QSize scaled = pictureSize_.scaled(pixels, Qt::KeepAspectRatioByExpanding);
        QImageReader reader;
        preparePictureReader(reader, kBackground);
        reader.setScaledSize(scaled);
        // In the coordinates of the scaled picture. For example, a 1600 x 900 picture for 1280 x
        // 800 pixels scales to 1422 x 800, and the cut starts at x = (1422 - 1280) / 2 = 71, y =
        // 0.
        const QRect shown((scaled.width() - pixels.width()) / 2, (scaled.height() - pixels.height()) / 2,
                          pixels.width(), pixels.height());
        reader.setScaledClipRect(shown);
        QImage image = reader.read();
        if (image.isNull()) return;
        cover_ = QPixmap::fromImage(std::move(image));
        // Without the ratio the pixmap would count as logical pixels: at a ratio of 2 it would be
        // drawn twice too large and only its top left quarter would show.
        cover_.setDevicePixelRatio(dpr);
        coverPixels_ = pixels;
    }

    QSize pictureSize_;
    QPixmap cover_;
    QSize coverPixels_;
};

// The bar of the ready page.
class HomeAppBar : public QWidget {
public:
    explicit HomeAppBar(QWidget *parent) : QWidget(parent) {
        setObjectName(QStringLiteral("appBar"));
        setFixedHeight(56);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), AppColors::primaryBlue);
    }
};

// The button's text is a glyph of an icon font, which says nothing to a screen reader, so `name`
// serves as both accessible name and tool tip.
QToolButton *makeBarIconButton(const IconGlyph &glyph, const QString &name, QWidget *parent) {
    auto *b = new QToolButton(parent);
    pressOnReturn(b);
    b->setText(glyph.text());
    b->setAccessibleName(name);
    b->setToolTip(name);
    b->setFixedSize(44, 44);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoRaise(true);
    // The radius of 22 is half the fixed size of 44, which makes the hover and pressed backgrounds
    // circles; change the two together.
    b->setStyleSheet(QStringLiteral("QToolButton { %1 border: none; border-radius: 22px; }"
                                    "QToolButton:hover { background: rgba(255, 255, 255, 40); }"
                                    "QToolButton:pressed { background: rgba(0, 0, 0, 40); }")
                         .arg(iconStyleSheet(glyph.family, 24, AppColors::white)));
    return b;
}

// A label that shortens its text with "…" when it gets less room than it asks for.
class ElidingLabel : public QLabel {
public:
    using QLabel::QLabel;
    // A width of 1 lets the layout squeeze the label below the width of its text, which QLabel's
    // own hint would prevent. The height stays QLabel's, so the line is not cut.
    QSize minimumSizeHint() const override { return QSize(1, QLabel::minimumSizeHint().height()); }

protected:
    // Replaces QLabel's painting altogether: one line of plain text, left and vertically centred,
    // whatever alignment or text format is set. Only the drawing is shortened; text() still
    // returns the whole text.
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setPen(palette().color(foregroundRole()));
        p.setFont(font());
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, width());
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
};

QLabel *makeSeparator(QWidget *parent) {
    auto *l = makeTextLabel(QStringLiteral("|"), 18, 400, parent, AppColors::white);
    l->setObjectName(QStringLiteral("appBarSeparator"));
    return l;
}

}  // namespace

// The order here is the order on the page: buildBody picks the tiles of each row in list order, 5,
// 5 and 4 of them. `row` has to be 1, 2 or 3, because the loop there asks for no other value and a
// tile outside it would not appear.
const QList<HomeTile> &HomeScreen::tiles() {
    static const QList<HomeTile> list = {
        {"draft-survey-icon.png", "draft_survey_calc_title", "DraftSurveyShipListScreen", 1},
        {"trimming-icon.png", "cargo_trimming_calc_title", "CargoTrimmingShipListScreen", 1},
        {"ballast-icon.png", "ballast_calc_title", "BallastShipListScreen", 1},
        {"barrel-icon.png", "oil_calc_title", "OilTankListScreen", 1},
        {"eta-icon.png", "eta_calc_title", "EtaCalcScreen", 1},
        {"checklist-icon.png", "stowage_plan_calc_title", "StowagePlanShipListScreen", 2},
        {"slip-icon.png", "slip_calc_title", "SlipCalcScreen", 2},
        {"interpolation-icon.png", "interpolation_calc_title", "InterpolationCalcScreen", 2},
        {"converter-icon.png", "unit_converter_calc_title", "UnitConverterScreen", 2},
        {"line-ship-icon.png", "list_calc_title", "ListCalcScreen", 2},
        {"humidity-icon.png", "humidity_calc_title", "HumidityCalcScreen", 3},
        {"me-power-icon.png", "me_power_calc_title", "MePowerCalcScreen", 3},
        {"squat-icon.png", "squat_ukc_calc_title", "SquatUkcCalcScreen", 3},
        {"draft-gm-icon.png", "draft_gm_calc_title", "DraftGmCalcScreen", 3},
    };
    return list;
}

const QString &HomeScreen::descriptionText() {
    static const QString text = QStringLiteral(
        "This application is designed for both commercial use, providing unparalleled reliability and "
        "efficiency.\nWhether you're optimizing operations or managing ship data, Keelbook is your trusted "
        "partner in maritime solutions.");
    return text;
}

HomeScreen::HomeScreen(QWidget *parent) : Page(parent) {
    setObjectName(QStringLiteral("homeScreen"));
    auto &reg = ControllerRegistry::instance();
    // The route's binding may already offer a MainController; it stays in use.
    main_ = reg.put<MainController>(this);
    layout_ = reg.put<LayoutController>(this);
    // The first home page registers the update controller; its start hook
    // schedules the one update check of this run.
    update_ = reg.put<UpdateController>(this);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    // A controller that was already running may have finished its wait; no change signal would
    // come then, so the page is built at once.
    if (main_->isReady.get()) {
        showReady();
    } else {
        waiting_ = new BusyIndicator(this);
        page->addWidget(waiting_, 0, Qt::AlignCenter);
        // With the page as context the connection ends when the page is destroyed, even if the
        // controller lives on.
        connect(&main_->isReady, &ObservableBase::changed, this, [this] {
            if (main_->isReady.get()) showReady();
        });
    }
    // The theme may change while the page still waits; restyle skips the widgets that don't exist
    // yet.
    connect(&AppThemes::instance(), &AppThemes::themeChanged, this, &HomeScreen::restyle);
}

void HomeScreen::showReady() {
    // A further change signal of isReady must not add a second bar and body.
    if (ready_) return;
    ready_ = true;
    if (waiting_) {
        // Hidden at once so it takes no room beside the new widgets, but deleted later, from the
        // event loop. Clearing the pointer makes waitingIndicator() return nullptr from here on.
        waiting_->hide();
        waiting_->deleteLater();
        waiting_ = nullptr;
    }
    // The cast relies on the constructor having installed a QVBoxLayout before showReady can run.
    auto *page = static_cast<QVBoxLayout *>(layout());
    appBar_ = buildAppBar();
    page->addWidget(appBar_);
    page->addWidget(buildBody(), 1);
    // Has to come after both builders: the description gets its font and colour only in restyle.
    restyle();
}

QWidget *HomeScreen::buildAppBar() {
    auto *bar = new HomeAppBar(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 0, 0, 0);
    row->setSpacing(0);

    auto *logo = new QLabel(bar);
    logo->setObjectName(QStringLiteral("appBarLogo"));
    logo->setAccessibleName(QStringLiteral("Keelbook Orrin logo"));
    const qreal dpr = devicePixelRatioF();
    // The height is given in device pixels: at a ratio of 1.5 it is int(63.0) = 63, shown 42
    // logical pixels high.
    const QPixmap pix = loadPictureToHeight(kLogo, int(42 * dpr), dpr);
    if (!pix.isNull()) {
        logo->setPixmap(pix);
        row->addWidget(logo);
        row->addSpacing(16);
    } else {
        // The label is not in the row in this case, so the product name starts right at the left
        // margin.
        logo->hide();
    }
    auto *product = makeTextLabel(QStringLiteral("Keelbook | "), 18, 800, bar, AppColors::white);
    product->setObjectName(QStringLiteral("appBarProduct"));
    row->addWidget(product);
    versionLabel_ = new ElidingLabel(QStringLiteral("Solvan ") + loadVersionLabel(), bar);
    versionLabel_->setTextFormat(Qt::PlainText);
    versionLabel_->setStyleSheet(textStyleSheet(18, 200, AppColors::white));
    versionLabel_->setObjectName(QStringLiteral("appBarVersion"));
    row->addWidget(versionLabel_);
    // In a narrow window the edition label gives way to the buttons.
    row->addStretch(1);

    themeButton_ = makeBarIconButton(AppThemes::isDark() ? Glyphs::darkMode : Glyphs::lightMode,
                                     t("switch_theme"), bar);
    themeButton_->setObjectName(QStringLiteral("themeButton"));
    // The click only asks for the switch; the icon follows in restyle when AppThemes signals the
    // change.
    connect(themeButton_, &QToolButton::clicked, this, [] { MainController::themeController().toggleTheme(); });
    row->addWidget(themeButton_);
    row->addSpacing(6);
    row->addWidget(makeSeparator(bar));
    row->addSpacing(6);
    feedbackButton_ = makeBarIconButton(Glyphs::messageCircleOutline, t("feedback"), bar);
    feedbackButton_->setObjectName(QStringLiteral("feedbackButton"));
    connect(feedbackButton_, &QToolButton::clicked, this, [] {
        if (Navigator *nav = Navigator::instance()) nav->open<FeedbackScreen>();
    });
    row->addWidget(feedbackButton_);
    row->addSpacing(6);
    QWidget *updateSeparator = makeSeparator(bar);
    row->addWidget(updateSeparator);
    row->addSpacing(6);
    updateSlot_ = new QWidget(bar);
    updateSlot_->setObjectName(QStringLiteral("updateButtonSlot"));
    auto *slotLayout = new QHBoxLayout(updateSlot_);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    QWidget *updateButton = buildUpdateButton(update_, updateSlot_);
    slotLayout->addWidget(updateButton);
    // Takes the larger of the two sizes in each direction: a minimum of 44 x 44 and a hint of 60 x
    // 30 give 60 x 44. Fixing it here keeps the slot's size independent of whether the button
    // inside is shown.
    updateSlot_->setFixedSize(updateButton->minimumSize().expandedTo(updateButton->sizeHint()));
    // The slot keeps its room while the button is hidden: the buttons beside
    // it stay where the pointer finds them when the update check ends.
    for (QWidget *w : {updateSeparator, updateSlot_}) {
        QSizePolicy keep = w->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        w->setSizePolicy(keep);
    }
    // The slot and its separator show only while an update is available and not being downloaded,
    // so both flags have to call this.
    auto showSlot = [this, updateSeparator] {
        const bool shown = update_->updateAvailable.get() && !update_->isDownloading.get();
        updateSlot_->setVisible(shown);
        updateSeparator->setVisible(shown);
    };
    connect(&update_->updateAvailable, &ObservableBase::changed, updateSlot_, showSlot);
    connect(&update_->isDownloading, &ObservableBase::changed, updateSlot_, showSlot);
    updateSlot_->setVisible(false);
    // The update check may have ended before the bar was built; waiting for the next change signal
    // would miss that result.
    showSlot();
    row->addWidget(updateSlot_);
    row->addSpacing(6);
    return bar;
}

// Nests cover, scroll area, holder, width-limited box and column. The cover paints the picture
// behind the scroll area, so the picture stands still while the tiles scroll over it.
QWidget *HomeScreen::buildBody() {
    auto *cover = new CoverPicture(this);
    auto *coverLayout = new QVBoxLayout(cover);
    coverLayout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(cover);
    scroll_ = scroll;
    scroll->setObjectName(QStringLiteral("homeScroll"));
    // The tiles take the focus; the area around them is no stop of its own
    // (it scrolls to the focused tile).
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    // The holder follows the width of the viewport, which lets the tile rows wrap; there is no
    // horizontal scroll bar to reach anything wider.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The selectors cover the scroll area, its viewport and the holder. An opaque background on
    // one of them would hide the picture.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget, QScrollArea > QWidget > QWidget"
                                         " { background: transparent; }"));
    coverLayout->addWidget(scroll);

    // Created without a parent; setWidget below takes ownership. That call comes last, once the
    // holder has its layout.
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("homeHolder"));
    auto *centre = new CenteredMaxWidthLayout(holder, layout_->maxContentWidth());
    auto *box = new QWidget(holder);
    box->setObjectName(QStringLiteral("homeContent"));
    centre->addWidget(box);

    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(16, 32, 16, 16);
    // Rows that fill the height still keep 16 between them (the stretches
    // take no spacing of their own).
    column->setSpacing(16);
    // Five equal stretches stand around the three rows and the description: 200 spare pixels give
    // about 40 to each gap on top of the spacing.
    column->addStretch(1);
    for (int row = 1; row <= 3; ++row) {
        auto *rowWidget = new QWidget(box);
        rowWidget->setObjectName(QStringLiteral("tileRow%1").arg(row));
        auto *flow = new CenteredFlowLayout(rowWidget, 16, 16);
        // Creation order sets the default Tab order, so going row by row and in list order gives
        // the reading order.
        for (const HomeTile &tile : tiles()) {
            if (tile.row != row) continue;
            const QString pageName = QString::fromLatin1(tile.pageName);
            auto *mt = new MenuTile(t(tile.titleKey), QStringLiteral("assets/images/icons/") + QLatin1String(tile.icon),
                                    [pageName] { openPageByName(pageName); }, rowWidget);
            mt->setProperty("pageName", pageName);
            // Lets eventFilter see the arrow keys before the tile does.
            mt->installEventFilter(this);
            flow->addWidget(mt);
            menuTiles_.append(mt);
        }
        column->addWidget(rowWidget);
        column->addStretch(1);
    }
    description_ = new QLabel(descriptionText(), box);
    description_->setObjectName(QStringLiteral("homeDescription"));
    description_->setTextFormat(Qt::PlainText);
    description_->setAlignment(Qt::AlignCenter);
    description_->setWordWrap(true);
    column->addWidget(description_);
    column->addStretch(1);
    scroll->setWidget(holder);
    return cover;
}

MenuTile *HomeScreen::tileTowards(MenuTile *from, int key) const {
    // Tiles sit in different row widgets, so their places are compared in the page's coordinates.
    // Scrolling shifts them all alike and changes no result.
    const QRect a(from->mapTo(this, QPoint(0, 0)), from->size());
    MenuTile *best = nullptr;
    qint64 bestScore = 0;
    for (MenuTile *tile : menuTiles_) {
        if (tile == from || !tile->isVisible()) continue;
        const QRect b(tile->mapTo(this, QPoint(0, 0)), tile->size());
        // A line is what shares a top edge, not a row of the table: a row wrapped in a narrow
        // window counts as two lines.
        const bool sameLine = b.top() == a.top();
        qint64 score = 0;
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            const int dx = b.left() - a.left();
            if (!sameLine || (key == Qt::Key_Right) != (dx > 0)) continue;
            score = std::abs(dx);
        } else {
            const int dy = b.top() - a.top();
            if (sameLine || (key == Qt::Key_Down) != (dy > 0)) continue;
            // The nearest line, in it the nearest middle, of two the left one.
            score = qint64(std::abs(dy)) * 1000000000 + qint64(std::abs(b.center().x() - a.center().x())) * 100000 +
                    (b.left() + 50000);
        }
        if (!best || score < bestScore) {
            best = tile;
            bestScore = score;
        }
    }
    return best;
}

bool HomeScreen::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress) return Page::eventFilter(watched, event);
    auto *tile = qobject_cast<MenuTile *>(watched);
    auto *key = static_cast<QKeyEvent *>(event);
    const int k = key->key();
    // Arrow keys can arrive with the keypad modifier, so that one is ignored; with Shift, Ctrl or
    // Alt held the key goes the normal way.
    if (!tile || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
        (k != Qt::Key_Left && k != Qt::Key_Right && k != Qt::Key_Up && k != Qt::Key_Down))
        return Page::eventFilter(watched, event);
    if (MenuTile *next = tileTowards(tile, k)) {
        next->setFocus(Qt::OtherFocusReason);
        // Setting the focus from code does not scroll the area, so a tile out of view has to be
        // brought in here.
        if (scroll_) scroll_->ensureWidgetVisible(next);
    }
    // Consuming the key also keeps the scroll area from scrolling with it.
    return true;  // at the edge the focus stays
}

// Runs from showReady and on each theme change. The bar's texts are white in both themes, so only
// the theme button and the description need work.
void HomeScreen::restyle() {
    if (themeButton_) {
        themeButton_->setText((AppThemes::isDark() ? Glyphs::darkMode : Glyphs::lightMode).text());
        // Which theme is on, as the icon shows it.
        themeButton_->setAccessibleDescription(AppThemes::isDark() ? t("theme_dark") : t("theme_light"));
    }
    // White at 0xB3 of 0xFF, about 70 percent, on dark and a mid grey on light. The sheet is
    // replaced as a whole, so size and weight are given again.
    if (description_)
        description_->setStyleSheet(
            textStyleSheet(15, 400, AppThemes::isDark() ? QColor(0xFF, 0xFF, 0xFF, 0xB3) : QColor(0x61, 0x61, 0x61)));
}

}  // namespace orrin
