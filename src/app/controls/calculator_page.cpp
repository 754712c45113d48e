/*
 * Builds a page as a column of app bar, body and footer, with body and footer each centred by its
 * own layout at one shared maximum width. Content goes into the body's column through addToBody,
 * and setFooter fills a box that stays hidden until then. On scrolling pages an event filter
 * watches the vertical scroll bar and adjusts the body's right margin, so body and footer stay
 * aligned.
 */
#include "app/controls/calculator_page.h"

#include "app/controls/centered_layout.h"
#include "app/controls/focus_follower.h"
#include "app/controls/layout_controller.h"
#include "app/ui/controller_registry.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace orrin {

CalculatorPage::CalculatorPage(const QString &title, const PageFrameOptions &options, QWidget *parent)
    : Page(parent) {
    layout_ = ControllerRegistry::instance().put<LayoutController>(this);
    followFocusIntoView();
    // A width in the options wins, then a positive width from the controller, then the constant.
    // It is read once, here, and both centring layouts below use it.
    contentWidth_ = options.contentWidth.value_or(layout_->maxContentWidth() > 0 ? layout_->maxContentWidth()
                                                                                 : LayoutController::kMaxContentWidth);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    appBar_ = new AppBar(title, options.barStyle, this);
    page->addWidget(appBar_);

    // Has no parent yet: adding it to the centring layout below makes it a child of the holder.
    body_ = new QWidget;
    body_->setObjectName(QStringLiteral("pageBody"));
    bodyLayout_ = new QVBoxLayout(body_);
    bodyLayout_->setContentsMargins(options.padding);
    bodyLayout_->setSpacing(options.spacing);
    bodyLayout_->setAlignment(Qt::AlignTop);

    // The box is centred: it takes the window's width up to contentWidth_.
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("pageBodyHolder"));
    auto *centre = new CenteredMaxWidthLayout(holder, contentWidth_);
    centre->addWidget(body_);
    centre_ = centre;
    if (options.scrollable) {
        scroll_ = new QScrollArea(this);
        scroll_->setObjectName(QStringLiteral("pageScroll"));
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setWidgetResizable(true);
        scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll_->setWidget(holder);
        // No Tab stop of its own (a nameless one after the last field): it
        // still scrolls to the field that takes the focus.
        scroll_->setFocusPolicy(Qt::NoFocus);
        page->addWidget(scroll_, 1);
        // A form shorter than the window keeps its rows at their spacing:
        // the spare height stays below the last row.
        centre->setFillsHeight(false);
        scroll_->verticalScrollBar()->installEventFilter(this);
        // Needs scroll_ and centre_ set. This first call makes the room before any show or hide
        // event arrives.
        reserveScrollBarWidth();
    } else {
        holder->setParent(this);
        page->addWidget(holder, 1);
    }

    footerBox_ = new QWidget(this);
    footerBox_->setObjectName(QStringLiteral("pageFooter"));
    auto *footerCentre = new CenteredMaxWidthLayout(footerBox_, contentWidth_);
    // Level with the body, which keeps the scroll bar's room on its right.
    if (scroll_) footerCentre->setContentsMargins(0, 0, scroll_->verticalScrollBar()->sizeHint().width(), 0);
    auto *footerInner = new QWidget(footerBox_);
    footerCentre->addWidget(footerInner);
    footerLayout_ = new QVBoxLayout(footerInner);
    footerLayout_->setContentsMargins(options.padding.left(), 0, options.padding.right(), options.padding.bottom());
    footerBox_->hide();
    page->addWidget(footerBox_);
}

QString CalculatorPage::title() const { return appBar_->title(); }

void CalculatorPage::reserveScrollBarWidth() {
    QScrollBar *bar = scroll_->verticalScrollBar();
    // A visible bar already narrows the viewport, so the margin is needed only while it is hidden.
    // With a 14 px bar the margin is 14 when hidden and 0 when shown, and the content width is the
    // same. isVisibleTo gives the bar's own state even before the page is on screen.
    const int room = bar->isVisibleTo(scroll_) ? 0 : bar->sizeHint().width();
    if (centre_->contentsMargins().right() != room) centre_->setContentsMargins(0, 0, room, 0);
}

bool CalculatorPage::eventFilter(QObject *watched, QEvent *event) {
    // scroll_ is null on pages that do not scroll. The event is still passed on, so the bar
    // handles it as usual.
    if (scroll_ && watched == scroll_->verticalScrollBar() &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        reserveScrollBarWidth();
    return Page::eventFilter(watched, event);
}

void CalculatorPage::addToBody(QWidget *widget, int stretch) { bodyLayout_->addWidget(widget, stretch); }

void CalculatorPage::setFooter(QWidget *footer) {
    // Deletion waits for the event loop, so a footer can be replaced from its own click handler.
    // Passing null removes the footer and hides the box.
    if (footer_) footer_->deleteLater();
    footer_ = footer;
    if (footer) {
        footer->setParent(footerLayout_->parentWidget());
        footerLayout_->addWidget(footer);
    }
    footerBox_->setVisible(footer != nullptr);
}

}  // namespace orrin
