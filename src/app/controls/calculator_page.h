#pragma once
// The common page frame of the calculators (and of every other page with
// an app bar): the app bar with its back button and title, and below it a
// scrolling body whose column is centred in a box of the shared content
// width (LayoutController, 1170), with inner space 16 and items 16 apart.
// An optional footer (the "reset" button) stands fixed below the scrolling
// body in the same width. Building the page registers a LayoutController
// with the page as owner (the registered one stays in use).
//
//   class SlipCalcScreen : public CalculatorPage {
//   public:
//       SlipCalcScreen() : CalculatorPage(t("slip_title")) {
//           auto *c = ControllerRegistry::instance().put<SlipCalcController>(this);
//           addToBody(AppInputField::numeric("Pitch", &c->pitch, &c->pitchText));
//           setFooter(new ColoredButton(t("reset"), AppColors::primaryBlue, Qt::white, [c] { c->reset(); }));
//       }
//   };
#include "app/controls/app_bar.h"
#include "app/ui/page.h"

#include <QMargins>
#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace orrin {

class LayoutController;

struct PageFrameOptions {
    AppBarStyle barStyle = AppBarStyle::Primary;
    // Width of the centred box; the shared LayoutController's when absent.
    std::optional<int> contentWidth;
    QMargins padding{16, 16, 16, 16};
    int spacing = 16;
    // False: the body does not scroll (pages with lists of their own).
    bool scrollable = true;
};

class CalculatorPage : public Page {
    Q_OBJECT
public:
    explicit CalculatorPage(const QString &title, const PageFrameOptions &options = {}, QWidget *parent = nullptr);

    AppBar *appBar() const { return appBar_; }
    QString title() const;
    // The centred column; add the page's content here.
    QWidget *body() const { return body_; }
    QVBoxLayout *bodyLayout() const { return bodyLayout_; }
    void addToBody(QWidget *widget, int stretch = 0);
    // Sets the widget fixed below the scrolling body (replacing an earlier one).
    void setFooter(QWidget *footer);
    QWidget *footer() const { return footer_; }
    QScrollArea *scrollArea() const { return scroll_; }
    int contentWidth() const { return contentWidth_; }
    LayoutController *layoutController() const { return layout_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Keeps room for the vertical scroll bar while it is hidden, so the
    // content does not move sideways when it comes and goes.
    void reserveScrollBarWidth();
    AppBar *appBar_;
    class CenteredMaxWidthLayout *centre_ = nullptr;
    QScrollArea *scroll_ = nullptr;
    QWidget *body_;
    QVBoxLayout *bodyLayout_;
    QWidget *footerBox_;
    QVBoxLayout *footerLayout_;
    QWidget *footer_ = nullptr;
    LayoutController *layout_;
    int contentWidth_;
};

}  // namespace orrin
