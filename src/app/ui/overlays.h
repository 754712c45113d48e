#pragma once
// Messages drawn above any page: toasts (2 s), snackbars (3 s) and the
// progress overlay. They live on an overlay host that covers the window;
// without a host (tests of a lone widget) they are still recorded.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace orrin {

enum class MessageKind { Success, Error, Info };

class OverlayHost : public QWidget {
    Q_OBJECT
public:
    // Covers `window` and follows its size.
    explicit OverlayHost(QWidget *window);
    ~OverlayHost() override;
    static OverlayHost *instance();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A layout request (the dialog host posts one when its dialogs open,
    // close or move) lays the toasts out anew.
    bool event(QEvent *event) override;

private:
    void cover();
};

class Toasts {
public:
    static void success(const QString &text) { show(MessageKind::Success, text); }
    static void error(const QString &text) { show(MessageKind::Error, text); }
    static void info(const QString &text) { show(MessageKind::Info, text); }
    static void show(MessageKind kind, const QString &text);
    // Texts of the toasts showing now, oldest first.
    static QStringList showing();
    // The last toast shown in this run (also after it closed), for tests.
    static QString last();
    static MessageKind lastKind();
    static void clearAll();
};

class Snackbars {
public:
    // Replaces a showing snackbar; closes itself after 3 s. Snackbars float at
    // the bottom of the window on dark grey; `iconGlyph` (one glyph of the
    // Material Icons font, e.g. the download arrow) stands before the text.
    static void show(const QString &title, const QString &message, MessageKind kind = MessageKind::Info,
                     const QString &iconGlyph = QString());
    static bool isShowing();
    // Closes the showing snackbar; false when none was showing.
    static bool closeShowing();
    static QString title();    // of the showing (or last) snackbar
    static QString message();
    static MessageKind kind();
    static QString iconGlyph();
};

class ProgressOverlay {
public:
    // A busy indicator, or, with `progress` (0 to 1), a bar filled that far;
    // `status` is written under it.
    static void show(const QString &status = QString(), std::optional<double> progress = std::nullopt);
    // Changes the status and the bar of the showing overlay.
    static void update(const QString &status, std::optional<double> progress);
    // Gives the showing overlay a "Cancel" button that runs `action`; an
    // empty action takes the button away. Hiding the overlay drops it.
    static void setCancelAction(std::function<void()> action);
    static bool cancelable();
    static void hide();
    static bool isShowing();
    static QString status();
    static std::optional<double> progress();
};

}  // namespace orrin
