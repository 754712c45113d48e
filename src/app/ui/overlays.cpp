#include "app/ui/overlays.h"
#include "app/controls/return_press.h"

#include "app/controls/accessible_overrides.h"
#include "app/controls/icon_font.h"
#include "app/theme/app_colors.h"
#include "app/translations/app_translations.h"
#include "app/ui/dialogs.h"
#include "core/clock.h"

#include <QAccessible>
#include <QEvent>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QList>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace orrin {

namespace {

OverlayHost *g_host = nullptr;

struct ToastItem {
    QString text;
    MessageKind kind;
    QPointer<QWidget> widget;
    TimerId timer = 0;
};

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

void layoutToasts() {
    if (!g_host) return;
    int height = -8;
    for (auto &t : st().toasts) {
        if (!t.widget) continue;
        t.widget->adjustSize();
        const int w = std::min(t.widget->sizeHint().width(), g_host->width() - 32);
        t.widget->setFixedWidth(std::max(w, 120));
        t.widget->adjustSize();
        height += t.widget->height() + 8;
    }
    // At the top of the window; at its bottom where they would cover the
    // title of the dialog that is up.
    int y = 24;
    const QRect title = DialogHost::titleArea(g_host->parentWidget());
    if (height > 0 && title.intersects(QRect(0, y, g_host->width(), height)))
        y = std::max(24, g_host->height() - height - 24);
    for (auto &t : st().toasts) {
        if (!t.widget) continue;
        t.widget->move((g_host->width() - t.widget->width()) / 2, y);
        y += t.widget->height() + 8;
    }
    if (st().snackWidget) {
        QWidget *s = st().snackWidget;
        const int w = std::min(g_host->width() - 32, 640);
        s->setFixedWidth(w);
        s->adjustSize();
        s->move((g_host->width() - w) / 2, g_host->height() - s->height() - 24);
    }
    if (st().progress) st().progress->setGeometry(g_host->rect());
}

void updateHostVisibility() {
    if (!g_host) return;
    const bool any = !st().toasts.isEmpty() || st().snackShowing || st().progressShowing;
    // The host lets clicks through unless the progress overlay blocks them.
    g_host->setAttribute(Qt::WA_TransparentForMouseEvents, !st().progressShowing);
    g_host->setVisible(any);
    if (any) {
        g_host->raise();
        layoutToasts();
    }
}

QWidget *makeMessageWidget(const QString &title, const QString &text, const QColor &background, const char *objectName,
                           const QString &iconGlyph = QString()) {
    auto *w = new QWidget(g_host);
    w->setObjectName(QString::fromLatin1(objectName));
    w->setAttribute(Qt::WA_StyledBackground);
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
    w->setAccessibleName(title.isEmpty() ? text : title + QStringLiteral(": ") + text);
    w->show();
    return w;
}

// Tells assistive technology of a message now on screen.
void announce(QWidget *message) {
    if (!message) return;
    QAccessibleEvent alert(message, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

}  // namespace

OverlayHost::OverlayHost(QWidget *window) : QWidget(window) {
    g_host = this;
    setObjectName(QStringLiteral("overlayHost"));
    window->installEventFilter(this);
    cover();
    updateHostVisibility();
}

OverlayHost::~OverlayHost() {
    if (g_host == this) g_host = nullptr;
}

OverlayHost *OverlayHost::instance() { return g_host; }

bool OverlayHost::eventFilter(QObject *watched, QEvent *event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) cover();
    return QWidget::eventFilter(watched, event);
}

bool OverlayHost::event(QEvent *event) {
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
    static TimerId seq = 0;
    const TimerId key = ++seq;
    item.timer = key;
    st().toasts.append(item);
    const QPointer<QWidget> shown = item.widget;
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
    for (auto &t : st().toasts)
        if (t.widget) t.widget->deleteLater();
    st().toasts.clear();
    st().lastToast.clear();
    updateHostVisibility();
}

void Snackbars::show(const QString &title, const QString &message, MessageKind kind, const QString &iconGlyph) {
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
        st().snackTimer = 0;
        closeShowing();
    });
    updateHostVisibility();
    announce(s.snackWidget);
}

bool Snackbars::isShowing() { return st().snackShowing; }

bool Snackbars::closeShowing() {
    auto &s = st();
    if (!s.snackShowing) return false;
    s.snackShowing = false;
    if (s.snackTimer) Clock::instance().cancel(s.snackTimer);
    s.snackTimer = 0;
    if (s.snackWidget) s.snackWidget->deleteLater();
    s.snackWidget = nullptr;
    updateHostVisibility();
    return true;
}

QString Snackbars::title() { return st().snackTitle; }
QString Snackbars::message() { return st().snackMessage; }
MessageKind Snackbars::kind() { return st().snackKind; }
QString Snackbars::iconGlyph() { return st().snackIcon; }

void ProgressOverlay::show(const QString &status, std::optional<double> progress) {
    auto &s = st();
    s.progressShowing = true;
    if (g_host && !s.progress) {
        auto *w = new QWidget(g_host);
        w->setObjectName(QStringLiteral("progressOverlay"));
        w->setAttribute(Qt::WA_StyledBackground);
        w->setStyleSheet(QStringLiteral("#progressOverlay { background: rgba(0, 0, 0, 90); }"
                                        "#progressStatus { color: #FFFFFF; font-size: 16px; font-weight: 600; }"));
        auto *lay = new QVBoxLayout(w);
        lay->addStretch(1);
        auto *bar = new QProgressBar(w);
        bar->setObjectName(QStringLiteral("progressBar"));
        bar->setTextVisible(false);
        bar->setFixedWidth(160);
        lay->addWidget(bar, 0, Qt::AlignHCenter);
        auto *label = new QLabel(w);
        label->setObjectName(QStringLiteral("progressStatus"));
        label->setAlignment(Qt::AlignCenter);
        lay->addWidget(label, 0, Qt::AlignHCenter);
        lay->addStretch(1);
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
    if (!s.progress) return;
    if (auto *bar = s.progress->findChild<QProgressBar *>(QStringLiteral("progressBar"))) {
        // Named by what it shows the progress of.
        bar->setAccessibleName(status.isEmpty() ? t("progress_bar") : status);
        if (progress) {
            bar->setRange(0, 1000);
            bar->setValue(int(std::clamp(*progress, 0.0, 1.0) * 1000));
        } else {
            bar->setRange(0, 0);
        }
    }
    if (auto *label = s.progress->findChild<QLabel *>(QStringLiteral("progressStatus"))) {
        label->setText(status);
        label->setVisible(!status.isEmpty());
        label->setAccessibleName(status);
    }
}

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
        button->setStyleSheet(QStringLiteral("QPushButton { background: #FFFFFF; color: %1; border: 2px solid #FFFFFF;"
                                             " border-radius: 16px; font-size: 15px; font-weight: 600; padding: 6px 24px; }"
                                             "QPushButton:pressed { background: %2; }"
                                             "QPushButton:focus { border-color: %1; }")
                                  .arg(AppColors::primaryBlue.name(), AppColors::greyLight.name()));
        // Under the status, before the lower stretch.
        auto *lay = static_cast<QVBoxLayout *>(s.progress->layout());
        lay->insertSpacing(lay->count() - 1, 16);
        lay->insertWidget(lay->count() - 1, button, 0, Qt::AlignHCenter);
        QObject::connect(button, &QPushButton::clicked, button, [] {
            // The action may hide the overlay and so delete this button.
            if (auto action = st().progressCancel) action();
        });
    }
    if (button) {
        button->setVisible(bool(s.progressCancel));
        if (s.progressCancel) button->setFocus(Qt::OtherFocusReason);
    }
}

bool ProgressOverlay::cancelable() { return st().progressShowing && bool(st().progressCancel); }

QString ProgressOverlay::status() { return st().progressStatus; }
std::optional<double> ProgressOverlay::progress() { return st().progressValue; }

void ProgressOverlay::hide() {
    auto &s = st();
    s.progressShowing = false;
    s.progressStatus.clear();
    s.progressValue.reset();
    s.progressCancel = nullptr;
    if (s.progress) s.progress->deleteLater();
    s.progress = nullptr;
    updateHostVisibility();
}

bool ProgressOverlay::isShowing() { return st().progressShowing; }

}  // namespace orrin
