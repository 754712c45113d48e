#pragma once
// The bar at the top of a page: a back button at the start (running
// closeCurrentRoute unless told otherwise), the title (weight 800, size 18)
// and optional actions at the end. 56 high.
#include "app/controls/icon_font.h"

#include <QWidget>
#include <functional>

class QHBoxLayout;
class QLabel;
class QToolButton;

namespace orrin {

enum class AppBarStyle {
    Primary,  // primaryBlue, white title and icons
    Card,     // cardLight (light) or cardDark (dark), theme text colour
    Plain,    // white, black icons (picture preview)
};

class AppBar : public QWidget {
    Q_OBJECT
public:
    explicit AppBar(const QString &title, AppBarStyle style = AppBarStyle::Primary, QWidget *parent = nullptr);

    QString title() const { return title_; }
    void setTitle(const QString &title);
    QLabel *titleLabel() const { return titleLabel_; }
    QToolButton *backButton() const { return back_; }
    // Replaces the back button's action (closeCurrentRoute by default).
    void setBackAction(std::function<void()> action) { backAction_ = std::move(action); }
    void setBackIcon(const IconGlyph &glyph, const QString &accessibleName);
    // Adds a widget at the end of the bar (after the title).
    void addAction(QWidget *action);
    // An icon button for the end of the bar, in the bar's icon colour, or in
    // `accent` made to stand 3:1 on the bar (lighter on a dark bar).
    QToolButton *addIconAction(const IconGlyph &glyph, const QString &accessibleName, std::function<void()> onPressed,
                               const QColor &accent = QColor());
    // The colour an icon of `accent` (invalid: the bar's icon colour) is drawn in.
    QColor iconColor(const QColor &accent = QColor()) const;
    // The ring around the focused button: 3:1 on the bar.
    QColor focusRing() const;
    AppBarStyle style() const { return style_; }
    QColor foreground() const;
    QColor background() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void restyle();
    QToolButton *makeIconButton(const IconGlyph &glyph, const QString &accessibleName);
    QString title_;
    AppBarStyle style_;
    QHBoxLayout *row_;
    QToolButton *back_;
    QLabel *titleLabel_;
    IconGlyph backGlyph_;
    std::function<void()> backAction_;
    struct IconAction {
        QToolButton *button;
        IconGlyph glyph;
        QColor accent;
    };
    QList<IconAction> iconButtons_;
};

}  // namespace orrin
