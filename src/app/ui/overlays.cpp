/*
 * Shows toasts, one snackbar at a time and a blocking progress overlay as children of a host
 * widget that covers the window. What is showing lives in one shared state apart from the host, so
 * the static calls also work without a host: they record text and kind and make no widget. Showing
 * and hiding both end in updateHostVisibility(), which shows or hides the host, raises it and
 * places its children by hand. Toasts and snackbars end by a timer of Clock, the progress overlay
 * only by hide().
 */
#include "app/ui/overlays.h"
#include "app/controls/return_press.h"

#include "app/controls/accessible_overrides.h"
#include "app/controls/icon_font.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "app/ui/dialogs.h"
#include "core/clock.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QList>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace orrin {

namespace {

// The host built last, or nullptr; message widgets are made only while it is set.
OverlayHost *g_host = nullptr;

// `widget` is null for a toast shown without a host. `timer` holds the number that Toasts::show()
// counts up, not an id from Clock; it is the key by which the expiry finds its toast.
struct ToastItem {
    QString text;
    MessageKind kind;
    QPointer<QWidget> widget;
    TimerId timer = 0;
};

// The widgets belong to the host, so the guarded pointers turn null when it is destroyed while the
// rest of the state stays. The texts and kinds of the last toast and snackbar outlive their
// widgets; the progress fields are reset by ProgressOverlay::hide().
struct OverlayState {
    QList<ToastItem> toasts;
    QString lastToast;
    MessageKind lastToastKind = MessageKind::Info;
    bool snackShowing = false;
    QString snackTitle, snackMessage;
    MessageKind snackKind = MessageKind::Info;
    QString snackIcon;
    QPointer<QWidget> snackWidget;
    TimerId snackTimer = 0;
    QPointer<QWidget> progress;
    bool progressShowing = false;
    QString progressStatus;
    std::optional<double> progressValue;
    std::function<void()> progressCancel;
};

OverlayState &st() {
    static OverlayState s;
    return s;
}

QColor kindColor(MessageKind k) {
    switch (k) {
    case MessageKind::Success: return QColor(0x2E, 0x9D, 0x5B);
    case MessageKind::Error: return AppColors::errorRed;
    case MessageKind::Info: break;
    }
    return AppColors::primaryBlue;
}

// Every page has its bar at the top, this high: toasts start under it, so
// that they never stand on the bar's own colour.
constexpr int kBarHeight = 56;

void layoutToasts() {
    if (!g_host) return;
    // Starts one gap below zero, as each toast adds its height plus a gap of 8: two toasts of 40
    // give -8 + 48 + 48 = 88. With no toast widget it stays negative, and the test below skips the
    // move to the bottom.
    int height = -8;
    for (auto &t : st().toasts) {
        if (!t.widget) continue;
        t.widget->adjustSize();
        // The preferred width, kept 16 off each side of the host but at least 120: in a host 400
        // wide a hint of 500 becomes 368, a hint of 60 becomes 120.
        const int w = std::min(t.widget->sizeHint().width(), g_host->width() - 32);
        t.widget->setFixedWidth(std::max(w, 120));
        // Sized again because the text wraps: its height depends on the width just fixed, and the
        // sum needs the final height.
        t.widget->adjustSize();
        height += t.widget->height() + 8;
    }
    // At the top of the window, under the bar; at its bottom where they
    // would cover the title of the dialog that is up.
    int y = kBarHeight + 12;
    // The title area is in the window's coordinates; they match the host's, since cover() puts the
    // host at the window's origin.
    const QRect title = DialogHost::titleArea(g_host->parentWidget());
    if (height > 0 && title.intersects(QRect(0, y, g_host->width(), height)))
        y = std::max(24, g_host->height() - height - 24);
    // Oldest first, each toast below the one before. In a host 800 high, toasts 88 high in all
    // that had to leave the top start at 800 - 88 - 24 = 688.
    for (auto &t : st().toasts) {
        if (!t.widget) continue;
        t.widget->move((g_host->width() - t.widget->width()) / 2, y);
        y += t.widget->height() + 8;
    }
    if (st().snackWidget) {
        QWidget *s = st().snackWidget;
        // At most 640 wide, less in a narrow host: 1000 gives 640, 400 gives 368. It sits 24 above
        // the bottom edge.
        const int w = std::min(g_host->width() - 32, 640);
        s->setFixedWidth(w);
        s->adjustSize();
        s->move((g_host->width() - w) / 2, g_host->height() - s->height() - 24);
    }
    if (st().progress) st().progress->setGeometry(g_host->rect());
}

// Must run after a change to what is showing. It relies on the state and not on the widgets, so
// update the state first.
void updateHostVisibility() {
    if (!g_host) return;
    const bool any = !st().toasts.isEmpty() || st().snackShowing || st().progressShowing;
    // The host lets clicks through unless the progress overlay blocks them.
    g_host->setAttribute(Qt::WA_TransparentForMouseEvents, !st().progressShowing);
    g_host->setVisible(any);
    if (any) {
        // A sibling added to the window since the last call, such as a hosted dialog, would
        // otherwise lie over the messages.
        g_host->raise();
        layoutToasts();
    }
}

// Builds a toast (empty title) or a snackbar as a child of the host, so callers check g_host
// first. `objectName` also serves as the style sheet's selector and must be usable as one.
QWidget *makeMessageWidget(const QString &title, const QString &text, const QColor &background, const char *objectName,
                           const QString &iconGlyph = QString()) {
    auto *w = new QWidget(g_host);
    w->setObjectName(QString::fromLatin1(objectName));
    // A plain QWidget paints a style sheet's background only with this attribute.
    w->setAttribute(Qt::WA_StyledBackground);
    // The id selector limits the coloured, rounded box to the message itself; its labels stay
    // transparent on it.
    w->setStyleSheet(QStringLiteral("#%1 { background: %2; border-radius: 8px; } QLabel { color: white; background: transparent; }")
                         .arg(QString::fromLatin1(objectName), background.name()));
    auto *outer = new QHBoxLayout(w);
    outer->setContentsMargins(16, 10, 16, 10);
    outer->setSpacing(12);
    if (!iconGlyph.isEmpty()) {
        auto *icon = new QLabel(iconGlyph, w);
        icon->setObjectName(QStringLiteral("messageIcon"));
        icon->setStyleSheet(iconStyleSheet(IconFamily::Material, 24, AppColors::white));
        outer->addWidget(icon, 0, Qt::AlignVCenter);
    }
    auto *lay = new QVBoxLayout;
    lay->setSpacing(2);
    outer->addLayout(lay, 1);
    if (!title.isEmpty()) {
        auto *tl = new QLabel(title, w);
        tl->setObjectName(QStringLiteral("messageTitle"));
        QFont f = tl->font();
        f.setBold(true);
        tl->setFont(f);
        lay->addWidget(tl);
    }
    auto *ml = new QLabel(text, w);
    ml->setObjectName(QStringLiteral("messageText"));
    ml->setWordWrap(true);
    lay->addWidget(ml);
    // Gone in a few seconds and often the only word of an outcome: an alert
    // to assistive technology, named by what it says.
    setAccessibleRole(w, QAccessible::AlertMessage);
    // A title "Export" with the text "Done" is named "Export: Done".
    w->setAccessibleName(title.isEmpty() ? text : title + QStringLiteral(": ") + text);
    // A child added to a parent that is already visible stays hidden until it is shown itself.
    w->show();
    return w;
}

// Tells assistive technology of a message now on screen.
void announce(QWidget *message) {
    // Null when the message was recorded without a host.
    if (!message) return;
    QAccessibleEvent alert(message, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// The progress overlay: a scrim over the window with a panel of the
// dialogs' look (rounded, edged, the theme's surface colour) holding the bar,
// the status and, while the work can be stopped, "Cancel". Escape cancels as
// "Cancel" does; Return or Enter presses the focused "Cancel".
class ProgressPanelOverlay : public QWidget {
public:
    // The stretches above and below keep the panel in the middle. The bar and the status get
    // object names because ProgressOverlay::update() finds them by name, so a renamed one would
    // silently stop being updated.
    explicit ProgressPanelOverlay(QWidget *parent) : QWidget(parent) {
        setObjectName(QStringLiteral("progressOverlay"));
        auto *outer = new QVBoxLayout(this);
        outer->addStretch(1);
        panel_ = new Panel(this);
        panel_->setObjectName(QStringLiteral("progressPanel"));
        panel_->setMinimumWidth(240);
        outer->addWidget(panel_, 0, Qt::AlignHCenter);
        outer->addStretch(1);
        auto *lay = new QVBoxLayout(panel_);
        lay->setContentsMargins(32, 24, 32, 24);
        lay->setSpacing(12);
        auto *bar = new QProgressBar(panel_);
        bar->setObjectName(QStringLiteral("progressBar"));
        bar->setTextVisible(false);
        bar->setFixedWidth(160);
        lay->addWidget(bar, 0, Qt::AlignHCenter);
        auto *label = new QLabel(panel_);
        label->setObjectName(QStringLiteral("progressStatus"));
        label->setAlignment(Qt::AlignCenter);
        lay->addWidget(label, 0, Qt::AlignHCenter);
        restyle();
        // With `this` as context the connection ends with the overlay, so a later theme change
        // never reaches a deleted one.
        QObject::connect(&AppThemes::instance(), &AppThemes::themeChanged, this, [this] { restyle(); });
    }

    QWidget *panel() const { return panel_; }

    // Only the status and the button take their colours from the style sheet. The panel asks
    // DialogHost for its colours when it paints, so the repaint at the end brings in the new theme
    // there.
    void restyle() {
        const ThemeData &theme = AppThemes::current();
        setStyleSheet(QStringLiteral("#progressStatus { color: %1; font-size: 16px; font-weight: 600; }"
                                     "#progressCancel { background: transparent; color: %2; border: 1px solid %3;"
                                     " border-radius: 16px; font-size: 15px; font-weight: 600; padding: 6px 24px; }"
                                     "#progressCancel:pressed { background: rgba(128, 128, 128, 60); }"
                                     "#progressCancel:focus { border: 2px solid %4; }")
                          .arg(theme.text.name(), theme.readableText(AppColors::primaryBlue).name(),
                               DialogHost::edgeColor().name(), theme.focusRing.name()));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 0, 0, 90));
    }

    void keyPressEvent(QKeyEvent *event) override {
        // The button exists only once setCancelAction() got an action, and is hidden again when
        // the action is taken away; Escape does nothing in both cases.
        auto *cancel = findChild<QPushButton *>(QStringLiteral("progressCancel"));
        const bool cancelable = cancel && cancel->isVisible();
        if (event->key() == Qt::Key_Escape && cancelable) {
            // The action may call ProgressOverlay::hide(), but that deletes this overlay later,
            // from the event loop, so the handler can still return normally.
            cancel->click();
            return;
        }
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && cancelable && cancel->hasFocus()) {
            cancel->click();
            return;
        }
        // Nothing behind the overlay takes keys while it shows.
        event->accept();
    }

private:
    class Panel : public QWidget {
    public:
        using QWidget::QWidget;

    protected:
        void paintEvent(QPaintEvent *) override {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            const qreal r = DialogHost::kRadius;
            // Half a pixel in, so that the 1-pixel edge covers whole pixels.
            QPainterPath path;
            path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), r, r);
            p.fillPath(path, DialogHost::surfaceColor());
            p.setPen(QPen(DialogHost::edgeColor(), 1));
            p.drawPath(path);
        }
    };
    // Owned by the overlay as its child; setCancelAction() adds the button to its layout.
    QWidget *panel_;
};

}  // namespace

OverlayHost::OverlayHost(QWidget *window) : QWidget(window) {
    g_host = this;
    setObjectName(QStringLiteral("overlayHost"));
    // The host is in no layout of the window, so it watches the window's resizes to keep covering
    // it.
    window->installEventFilter(this);
    cover();
    updateHostVisibility();
}

OverlayHost::~OverlayHost() {
    // A newer host may have taken the place already; then it must stay.
    if (g_host == this) g_host = nullptr;
}

OverlayHost *OverlayHost::instance() { return g_host; }

bool OverlayHost::eventFilter(QObject *watched, QEvent *event) {
    // Only watches: the event goes on to the window through the base class.
    if (watched == parentWidget() && event->type() == QEvent::Resize) cover();
    return QWidget::eventFilter(watched, event);
}

bool OverlayHost::event(QEvent *event) {
    // The host has no layout of its own, so Qt posts this event to it when the size hint of a
    // child changes, for instance after a new font; the messages then have to be placed again
    // here.
    if (event->type() == QEvent::LayoutRequest) layoutToasts();
    return QWidget::event(event);
}

void OverlayHost::cover() {
    if (parentWidget()) setGeometry(parentWidget()->rect());
    layoutToasts();
}

void Toasts::show(MessageKind kind, const QString &text) {
    ToastItem item;
    item.text = text;
    item.kind = kind;
    st().lastToast = text;
    st().lastToastKind = kind;
    if (g_host) item.widget = makeMessageWidget(QString(), text, kindColor(kind), "toast");
    // The numbers start at 1 and are not reused, so an expiry can't hit a toast other than its
    // own.
    static TimerId seq = 0;
    const TimerId key = ++seq;
    item.timer = key;
    st().toasts.append(item);
    const QPointer<QWidget> shown = item.widget;
    // Looks the toast up by key because positions shift: once the first of three has gone, the
    // second stands at index 0. After clearAll() the key is no longer found and only the
    // visibility is worked out again.
    Clock::instance().singleShot(2000, nullptr, [key] {
        auto &list = st().toasts;
        for (int i = 0; i < list.size(); ++i)
            if (list[i].timer == key) {
                if (list[i].widget) list[i].widget->deleteLater();
                list.removeAt(i);
                break;
            }
        updateHostVisibility();
    });
    // Shows and places the host before the announcement, so that assistive technology hears of a
    // message already on screen.
    updateHostVisibility();
    announce(shown);
}

QStringList Toasts::showing() {
    QStringList out;
    for (const auto &t : st().toasts) out << t.text;
    return out;
}

QString Toasts::last() { return st().lastToast; }
MessageKind Toasts::lastKind() { return st().lastToastKind; }

void Toasts::clearAll() {
    // The timers keep running and later find no toast. The kind of the last toast stays, only its
    // text is cleared.
    for (auto &t : st().toasts)
        if (t.widget) t.widget->deleteLater();
    st().toasts.clear();
    st().lastToast.clear();
    updateHostVisibility();
}

void Snackbars::show(const QString &title, const QString &message, MessageKind kind, const QString &iconGlyph) {
    // Closing the earlier snackbar also cancels its timer. Otherwise, with a second one shown 2000
    // after the first, the first timer would close it after only 1000 of its 3000.
    closeShowing();
    auto &s = st();
    s.snackShowing = true;
    s.snackTitle = title;
    s.snackMessage = message;
    s.snackKind = kind;
    s.snackIcon = iconGlyph;
    static const QColor darkGrey(0x32, 0x32, 0x32);
    if (g_host) s.snackWidget = makeMessageWidget(title, message, darkGrey, "snackbar", iconGlyph);
    s.snackTimer = Clock::instance().singleShot(3000, nullptr, [] {
        // Zeroed first, so that closeShowing() doesn't cancel the timer that is just firing.
        st().snackTimer = 0;
        closeShowing();
    });
    updateHostVisibility();
    announce(s.snackWidget);
}

bool Snackbars::isShowing() { return st().snackShowing; }

// True only when a snackbar was showing: closeCurrentRoute() then stops, so one back action closes
// the snackbar and leaves dialogs and pages alone.
bool Snackbars::closeShowing() {
    auto &s = st();
    if (!s.snackShowing) return false;
    s.snackShowing = false;
    if (s.snackTimer) Clock::instance().cancel(s.snackTimer);
    s.snackTimer = 0;
    if (s.snackWidget) s.snackWidget->deleteLater();
    // The widget lives on until the event loop deletes it; without this, the layout that follows
    // would still place it.
    s.snackWidget = nullptr;
    updateHostVisibility();
    return true;
}

// These keep the values of the last snackbar after it has closed; isShowing() tells whether it is
// still up.
QString Snackbars::title() { return st().snackTitle; }
QString Snackbars::message() { return st().snackMessage; }
MessageKind Snackbars::kind() { return st().snackKind; }
QString Snackbars::iconGlyph() { return st().snackIcon; }

void ProgressOverlay::show(const QString &status, std::optional<double> progress) {
    auto &s = st();
    s.progressShowing = true;
    // A second call while the overlay is up reuses it and keeps the cancel action; only status and
    // progress change.
    if (g_host && !s.progress) {
        auto *w = new ProgressPanelOverlay(g_host);
        w->show();
        s.progress = w;
    }
    update(status, progress);
    updateHostVisibility();
}

void ProgressOverlay::update(const QString &status, std::optional<double> progress) {
    auto &s = st();
    s.progressStatus = status;
    s.progressValue = progress;
    // Without an overlay widget the values are still kept for status() and progress().
    if (!s.progress) return;
    if (auto *bar = s.progress->findChild<QProgressBar *>(QStringLiteral("progressBar"))) {
        // Named by what it shows the progress of.
        bar->setAccessibleName(status.isEmpty() ? t("progress_bar") : status);
        if (progress) {
            // A thousand steps for 0 to 1: 0.425 shows as 425, while 1.7 is clamped to 1000 and
            // -0.2 to 0.
            bar->setRange(0, 1000);
            bar->setValue(int(std::clamp(*progress, 0.0, 1.0) * 1000));
        } else {
            // An empty range makes QProgressBar show a busy indicator, for work of unknown length.
            bar->setRange(0, 0);
        }
    }
    if (auto *label = s.progress->findChild<QLabel *>(QStringLiteral("progressStatus"))) {
        label->setText(status);
        // A hidden label takes no room in the panel's layout.
        label->setVisible(!status.isEmpty());
        label->setAccessibleName(status);
    }
}

// Call it after show(): with no progress showing, the action is dropped. An empty action hides the
// button but keeps it, so a later action reuses it.
void ProgressOverlay::setCancelAction(std::function<void()> action) {
    auto &s = st();
    if (!s.progressShowing) return;
    s.progressCancel = std::move(action);
    if (!s.progress) return;
    auto *button = s.progress->findChild<QPushButton *>(QStringLiteral("progressCancel"));
    if (!button && s.progressCancel) {
        button = new QPushButton(QStringLiteral("Cancel"), s.progress);
        pressOnReturn(button);
        button->setObjectName(QStringLiteral("progressCancel"));
        button->setAccessibleName(QStringLiteral("Cancel"));
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumHeight(40);
        // Under the status, in the panel.
        QWidget *panel = static_cast<ProgressPanelOverlay *>(s.progress.data())->panel();
        button->setParent(panel);
        static_cast<QVBoxLayout *>(panel->layout())->addSpacing(4);
        panel->layout()->addWidget(button);
        panel->layout()->setAlignment(button, Qt::AlignHCenter);
        // Reads the action at the moment of the click, so a replaced action needs no new
        // connection. The copy keeps the function alive while it runs, even if it calls hide(),
        // which clears the stored one.
        QObject::connect(button, &QPushButton::clicked, button, [] {
            // The action may hide the overlay and so delete this button.
            if (auto action = st().progressCancel) action();
        });
    }
    if (button) {
        button->setVisible(bool(s.progressCancel));
        // With the focus inside the overlay, keys the button leaves alone climb to the overlay's
        // keyPressEvent() and don't go to the page behind.
        if (s.progressCancel) button->setFocus(Qt::OtherFocusReason);
    }
}

bool ProgressOverlay::cancelable() { return st().progressShowing && bool(st().progressCancel); }

QString ProgressOverlay::status() { return st().progressStatus; }
std::optional<double> ProgressOverlay::progress() { return st().progressValue; }

// Clears the action too, so that the next show() starts without a "Cancel" for work already over.
void ProgressOverlay::hide() {
    auto &s = st();
    s.progressShowing = false;
    s.progressStatus.clear();
    s.progressValue.reset();
    s.progressCancel = nullptr;
    // Deleted later, since the call may come from the click of the overlay's own button, which
    // must outlive its handler.
    if (s.progress) s.progress->deleteLater();
    // Lets a show() that follows at once build a new overlay instead of filling the one about to
    // be deleted.
    s.progress = nullptr;
    updateHostVisibility();
}

bool ProgressOverlay::isShowing() { return st().progressShowing; }

}  // namespace orrin
