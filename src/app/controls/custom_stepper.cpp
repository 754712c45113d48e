/*
 * Builds a step-by-step form from a StepperDescription, as a header bar over one shared scroll
 * area or as a column of headers with bodies that open. setDescription() drives it: it makes a new
 * frame when the type or number of steps changes, then updates the headers, places the panels and
 * makes new control rows, in that order. The step panels survive these rebuilds and keep their
 * state, while headers, bodies and control rows are thrown away. stack_ and controlsHolder_ are
 * set just in the horizontal layout, and the other methods tell the two layouts apart by them. A
 * tap on a header reaches onStepTapped but does not itself change the step; that takes a new
 * description.
 */
#include "app/controls/custom_stepper.h"
#include "app/controls/return_press.h"

#include "app/controls/focus_follower.h"

#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPropertyAnimation>
#include <QAccessible>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace orrin {

namespace {

const QColor kLineColor(0xBD, 0xBD, 0xBD);

// A line of #BDBDBD: horizontal (expanding, 1 high) or vertical (in a box
// `boxWidth` wide, `thickness` wide, centred).
class LineWidget : public QWidget {
public:
    LineWidget(Qt::Orientation o, int thickness, QWidget *parent) : QWidget(parent), o_(o), thickness_(thickness) {
        // Lines lie inside the clickable step headers, so presses on them must fall through to the
        // header.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setProperty("thickness", thickness);
    }
    int thickness() const { return thickness_; }

protected:
    void paintEvent(QPaintEvent *) override {
        // Thickness 0 marks the outer end of the first or last step: nothing is drawn, but the
        // widget keeps its room so the icons stay evenly spaced.
        if (thickness_ <= 0) return;
        QPainter p(this);
        if (o_ == Qt::Horizontal)
            p.fillRect(QRect(0, (height() - thickness_) / 2, width(), thickness_), kLineColor);
        else
            p.fillRect(QRect((width() - thickness_) / 2, 0, thickness_, height()), kLineColor);
    }

private:
    Qt::Orientation o_;
    int thickness_;
};

// States other than disabled and error pass on a default QColor, which is an invalid colour and
// not black.
QString titleSheet(StepState state) {
    QColor c;
    if (state == StepState::disabled)
        c = AppThemes::isDark() ? QColor(0xFF, 0xFF, 0xFF, 0x62) : QColor(0, 0, 0, 0x61);
    else if (state == StepState::error)
        c = StepIcon::triangleColor();
    return textStyleSheet(16, 600, c);
}

// The surface of the horizontal header bar, raised with elevation 2.
class HeaderBar : public QWidget {
public:
    explicit HeaderBar(QWidget *parent) : QWidget(parent) {
        connect(&AppThemes::instance(), &AppThemes::themeChanged, this, qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        // The lowest 3 pixels are left for the shadow; the bottom margin of 3 in buildHorizontal()
        // keeps the headers out of them.
        const QRect surface = rect().adjusted(0, 0, 0, -3);
        p.fillRect(surface, AppThemes::isDark() ? QColor(0x3A, 0x3C, 0x40) : AppColors::white);
        QLinearGradient shadow(0, surface.bottom() + 1, 0, height());
        shadow.setColorAt(0, QColor(0, 0, 0, 60));
        shadow.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(QRect(0, surface.bottom() + 1, width(), 3), shadow);
    }
};

// The open body of a step in the vertical layout, with its connector line.
class StepBody : public QWidget {
public:
    StepBody(bool last, QWidget *parent) : QWidget(parent), last_(last) {}

protected:
    void paintEvent(QPaintEvent *) override {
        // The line leads on to the next step, so the last body has none.
        if (last_) return;
        QPainter p(this);
        // A box 24 wide, 24 from the start edge, with a centred line.
        p.fillRect(QRect(24 + 12, 0, 1, height()), kLineColor);
    }

private:
    bool last_;
};

}  // namespace

// The panels of the horizontal layout: all built, the current one shown,
// and the stack as high as the shown panel.
class PanelStack : public QStackedWidget {
public:
    using QStackedWidget::QStackedWidget;
    // A plain stacked widget asks for the size of its largest page, which would leave a gap under
    // a short step. As the answer depends on the current page, the geometry has to be updated
    // whenever that page changes.
    QSize sizeHint() const override {
        QWidget *w = currentWidget();
        return w ? w->sizeHint() : QSize(0, 0);
    }
    QSize minimumSizeHint() const override {
        QWidget *w = currentWidget();
        return w ? w->minimumSizeHint() : QSize(0, 0);
    }
};

// The tappable header of one step.
class StepHeader : public QAbstractButton {
public:
    // Sets up the fixed parts; the title, its style and the accessible name stay unset until
    // apply() runs, which setDescription() does after each build.
    StepHeader(int index, bool vertical, bool first, bool last, const StepperStep &step, QWidget *parent)
        : QAbstractButton(parent), index_(index) {
        setCursor(Qt::PointingHandCursor);
        pressOnReturn(this);
        auto *row = new QHBoxLayout(this);
        row->setSpacing(0);
        icon_ = new StepIcon(index, step.state, step.isActive, this);
        if (vertical) {
            row->setContentsMargins(16, 0, 16, 0);
            auto *col = new QVBoxLayout;
            col->setContentsMargins(0, 0, 0, 0);
            col->setSpacing(0);
            // The segments above and below the icon are 24 by 16 even for the first and last step,
            // where they draw nothing.
            above_ = new LineWidget(Qt::Vertical, first ? 0 : 1, this);
            above_->setObjectName(QStringLiteral("segmentAbove"));
            above_->setFixedSize(24, 16);
            below_ = new LineWidget(Qt::Vertical, last ? 0 : 1, this);
            below_->setObjectName(QStringLiteral("segmentBelow"));
            below_->setFixedSize(24, 16);
            col->addWidget(above_);
            col->addSpacing(8);
            col->addWidget(icon_);
            col->addSpacing(8);
            col->addWidget(below_);
            row->addLayout(col);
        } else {
            row->setContentsMargins(0, 0, 0, 0);
            auto *box = new QWidget(this);
            box->setFixedHeight(72);
            auto *bl = new QVBoxLayout(box);
            bl->setContentsMargins(0, 8, 0, 8);
            bl->addWidget(icon_, 0, Qt::AlignCenter);
            row->addWidget(box);
        }
        row->addSpacing(12);
        title_ = new QLabel(this);
        title_->setObjectName(QStringLiteral("stepTitle"));
        title_->setTextFormat(Qt::PlainText);
        // A vertical header has the full width and may wrap its title; in the bar the titles stay
        // on one line and share the row with the connectors.
        title_->setWordWrap(vertical);
        row->addWidget(title_, vertical ? 1 : 0, Qt::AlignVCenter);
        setSizePolicy(vertical ? QSizePolicy::Expanding : QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    // Brings the header up to date without making it anew. `previous` is the state of the step in
    // the last description, which the icon needs beside the new one.
    void apply(const StepperStep &step, StepState previous, bool current) {
        state_ = step.state;
        title_->setText(step.title);
        title_->setStyleSheet(titleSheet(step.state));
        icon_->setState(step.state, previous, step.isActive);
        const bool tappable = step.state != StepState::disabled;
        // A disabled step is still an enabled widget to Qt, so it is taken out of the Tab order
        // here and its presses and keys are dropped in the handlers below.
        setFocusPolicy(tappable ? Qt::StrongFocus : Qt::NoFocus);
        setCursor(tappable ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // Read out as "Step 2, done" (", current" on the shown step).
        const QString words = stepStateWords(step.state);
        QString name = step.title + QLatin1Char(' ') + QString::number(index_ + 1) + QStringLiteral(", ") + words;
        if (current) name += QStringLiteral(", ") + t("step_current");
        setAccessibleName(name);
        setAccessibleDescription(words);
    }
    // Reuses the state of the last apply(), since a theme change brings new colours but no new
    // description.
    void restyle() { title_->setStyleSheet(titleSheet(state_)); }

    bool tappable() const { return state_ != StepState::disabled; }
    StepIcon *icon() const { return icon_; }
    QLabel *title() const { return title_; }
    LineWidget *above() const { return above_; }
    LineWidget *below() const { return below_; }
    QSize sizeHint() const override { return layout()->sizeHint(); }
    QSize minimumSizeHint() const override { return layout()->minimumSize(); }

protected:
    void paintEvent(QPaintEvent *) override {
        // The circular press and focus reaction around the icon.
        if (!hasFocus() && !isDown()) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor c = AppColors::primaryBlue;
        // A press is painted stronger than mere focus.
        c.setAlpha(isDown() ? 60 : 36);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QRect(icon_->mapTo(this, QPoint(0, 0)) - QPoint(10, 10), QSize(44, 44)));
    }
    void mousePressEvent(QMouseEvent *e) override {
        // Without the call to the base class the button never goes down, so clicked() is not
        // emitted.
        if (!tappable()) return;  // a disabled step reacts to nothing
        QAbstractButton::mousePressEvent(e);
    }
    void keyPressEvent(QKeyEvent *e) override {
        if (!tappable()) return;
        QAbstractButton::keyPressEvent(e);
    }

private:
    int index_;
    StepState state_ = StepState::indexed;
    StepIcon *icon_;
    QLabel *title_;
    LineWidget *above_ = nullptr;
    LineWidget *below_ = nullptr;
};

QString stepStateWords(StepState state) {
    switch (state) {
    case StepState::indexed: return t("step_state_indexed");
    case StepState::editing: return t("step_state_editing");
    case StepState::complete: return t("step_state_complete");
    case StepState::disabled: return t("step_state_disabled");
    // Error leaves the switch and shares the final return, which also answers for a value outside
    // the enum.
    case StepState::error: break;
    }
    return t("step_state_error");
}

QString toString(CustomStepperType type) {
    return type == CustomStepperType::vertical ? QStringLiteral("CustomStepperType.vertical")
                                               : QStringLiteral("CustomStepperType.horizontal");
}

QString toString(StepState state) {
    switch (state) {
    case StepState::indexed: return QStringLiteral("StepState.indexed");
    case StepState::editing: return QStringLiteral("StepState.editing");
    case StepState::complete: return QStringLiteral("StepState.complete");
    case StepState::disabled: return QStringLiteral("StepState.disabled");
    case StepState::error: break;
    }
    return QStringLiteral("StepState.error");
}

CustomStepper::CustomStepper(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("customStepper"));
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    // The loop reads headers_ when the theme changes, so this one connection also serves headers
    // built later.
    connect(&AppThemes::instance(), &AppThemes::themeChanged, this, [this] {
        for (StepHeader *h : headers_) h->restyle();
    });
}

CustomStepper::CustomStepper(const StepperDescription &description, QWidget *parent) : CustomStepper(parent) {
    setDescription(description);
}

CustomStepper::~CustomStepper() = default;

// Takes over a new description in a fixed order. Focus and old states are recorded first because
// the rebuild destroys what they are read from; headers, panels and controls follow the build
// because they fill its lists; naming and focus come last, when the new step is in place.
void CustomStepper::setDescription(const StepperDescription &d) {
    const QList<StepperStep> previous = desc_.steps;
    const bool first = !built_;
    // Whether the user was working in the stepper: its controls are rebuilt
    // below, so the focus would otherwise fall out of the form.
    QWidget *focused = QApplication::focusWidget();
    // Has to be asked now: hiding or deleting the focused control further down moves the focus
    // away.
    const bool focusWasHere = focused && isAncestorOf(focused);
    QString focusedControl;  // a control of the row, found again by its name after the rebuild
    for (const QPointer<QWidget> &c : controls_)
        if (c && focused && c->isAncestorOf(focused)) focusedControl = focused->objectName();
    // The previous description's states are what the icons compare with.
    if (!first)
        for (int i = 0; i < previous.size(); ++i) oldStates_[i] = previous[i].state;
    // The same number of steps in the same layout keeps the frame, so a mere change of step or
    // state leaves the headers and the scroll area alive.
    const bool rebuild = first || d.steps.size() != previous.size() || d.type != builtType_;
    const bool stepChanged = !first && d.currentStep != desc_.currentStep;
    desc_ = d;
    // The map is refilled when the steps change in number, so entries of removed steps go. Going
    // from 2 steps to 3, steps 0 and 1 keep their earlier states and step 2 is compared with its
    // own, as are all steps on the first call, so a new step shows no change of state.
    if (first || d.steps.size() != previous.size()) {
        oldStates_.clear();
        for (int i = 0; i < d.steps.size(); ++i) oldStates_[i] = first ? d.steps[i].state : previous.value(i, d.steps[i]).state;
    }
    if (rebuild) build();
    refreshHeaders(previous);
    refreshPanels();
    rebuildControls();
    // A step opens at its top, whatever the previous step was scrolled to.
    if (stepChanged && scroll_ && builtType_ == CustomStepperType::horizontal) scroll_->verticalScrollBar()->setValue(0);
    nameShownStep();
    if (!stepChanged && focusWasHere && !focusedControl.isEmpty()) {
        // The control row was built anew: the focus stays on its control.
        QWidget *now = QApplication::focusWidget();
        // A focus that is already somewhere in the stepper is left alone. Otherwise the control
        // with the same object name in the new row takes it, which needs the builder to name its
        // controls the same way each time.
        if (!now || !isAncestorOf(now))
            for (const QPointer<QWidget> &c : controls_)
                if (QWidget *same = c ? c->findChild<QWidget *>(focusedControl) : nullptr) {
                    same->setFocus(Qt::OtherFocusReason);
                    break;
                }
    }
    if (stepChanged) {
        // Sent after nameShownStep(), and to the same widget that it names, so that a screen
        // reader asking for the name gets the new one.
        QAccessibleEvent shown(stack_ && scroll_ && scroll_->widget() ? static_cast<QObject *>(scroll_->widget()) : this,
                               QAccessible::NameChanged);
        QAccessible::updateAccessibility(&shown);
        // The user goes on in the new step's first field; a focus that was
        // already put into the new step (a refused field) stays.
        QWidget *panel = panels_.value(desc_.currentStep);
        QWidget *now = QApplication::focusWidget();
        const bool alreadyInStep = panel && now && panel->isAncestorOf(now);
        // The focus moves just for a user who was already working in the stepper; a step changed
        // from elsewhere does not pull it in.
        if (focusWasHere && panel && !alreadyInStep) {
            // A step without inputs (the results) starts at its control row.
            QWidget *f = firstFocusableIn(panel);
            if (!f && controls()) f = firstFocusableIn(controls());
            if (f) f->setFocus(Qt::TabFocusReason);
        }
    }
}

// Names the shown step for assistive technology: "Step 2 of 3" on what holds
// the panel and its controls (the horizontal layout) or on the stepper (the
// vertical one).
void CustomStepper::nameShownStep() {
    const int n = int(desc_.steps.size());
    const int cur = desc_.currentStep;
    const QString name = cur >= 0 && cur < n ? t("step_shown").arg(cur + 1).arg(n) : QString();
    // Must pick the same widget as the NameChanged event in setDescription().
    QWidget *named = stack_ && scroll_ && scroll_->widget() ? scroll_->widget() : this;
    named->setAccessibleName(name);
}

// Finds where the focus should land in a freshly shown step, or null if nothing in it takes Tab.
QWidget *CustomStepper::firstFocusableIn(QWidget *panel) {
    // Positions are compared below, and a panel just put into place may not be laid out yet; this
    // settles them first.
    if (QLayout *l = panel->layout()) l->activate();
    // Whether `w` belongs to a field that refused its text (property "invalid").
    auto refused = [panel](QWidget *w) {
        // Walks up from the control because the property may sit on a surrounding field widget;
        // the panel itself is not asked.
        for (QWidget *p = w; p && p != panel; p = p->parentWidget())
            if (p->property("invalid").toBool()) return true;
        return false;
    };
    // The first refused control in reading order (the topmost, then the
    // leftmost), else the first control.
    QWidget *best = nullptr;
    QPoint bestAt;
    bool bestRefused = false;
    const QList<QWidget *> all = panel->findChildren<QWidget *>();
    for (QWidget *w : all) {
        // Visibility is judged relative to the panel, so it does not matter whether the window is
        // on screen yet. A widget with a focus proxy is passed over, since it would hand the focus
        // to another widget.
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(panel) || w->focusProxy()) continue;
        const QPoint at = w->mapTo(panel, QPoint(0, 0));
        const bool r = refused(w);
        const bool earlier = at.y() < bestAt.y() || (at.y() == bestAt.y() && at.x() < bestAt.x());
        // A refused control beats an ordinary one wherever it stands: with a plain field at y 10
        // and a refused one at y 200, the second wins. Between two of the same kind the position
        // decides.
        if (!best || (r && !bestRefused) || (r == bestRefused && earlier)) {
            best = w;
            bestAt = at;
            bestRefused = r;
        }
    }
    return best;
}

// Takes the frame apart but saves the panels: moved under the stepper, they are no longer
// descendants of root_ and are not deleted with it. They are hidden meanwhile and shown again once
// placed.
void CustomStepper::teardown() {
    // Panels outlive the layout: they keep their state across rebuilds.
    for (const QPointer<QWidget> &p : panels_)
        if (p) {
            p->hide();
            p->setParent(this);
        }
    for (const QPointer<QWidget> &c : controls_)
        if (c) c->deleteLater();
    // These lists and pointers refer to widgets under root_, so they are emptied before it goes; a
    // theme change or a lookup in between then finds nothing stale.
    controls_.clear();
    headers_.clear();
    connectors_.clear();
    bodies_.clear();
    bodyLayouts_.clear();
    stack_ = nullptr;
    scroll_ = nullptr;
    controlsHolder_ = nullptr;
    if (root_) {
        // Deletion is deferred because this can run inside a click on one of the headers, through
        // onStepTapped and setDescription(). Hiding keeps the old frame from showing beside the
        // new one until then.
        root_->hide();
        root_->deleteLater();
        root_ = nullptr;
    }
}

void CustomStepper::build() {
    teardown();
    // Panels of steps that no longer exist go.
    while (panels_.size() > desc_.steps.size()) {
        QPointer<QWidget> p = panels_.takeLast();
        if (p) p->deleteLater();
    }
    while (panels_.size() < desc_.steps.size()) panels_.append(nullptr);
    root_ = new QWidget(this);
    layout()->addWidget(root_);
    // Remembered apart from desc_, so the next setDescription() can tell what layout is standing.
    builtType_ = desc_.type;
    if (desc_.type == CustomStepperType::vertical)
        buildVertical();
    else
        buildHorizontal();
    built_ = true;
}

// The header bar lies outside the scroll area and stays put while the panel and the control row
// below it scroll together.
void CustomStepper::buildHorizontal() {
    auto *col = new QVBoxLayout(root_);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    auto *bar = new HeaderBar(root_);
    bar->setObjectName(QStringLiteral("stepperHeaderBar"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 0, 16, 3);
    row->setSpacing(0);
    const int n = int(desc_.steps.size());
    for (int i = 0; i < n; ++i) {
        auto *h = new StepHeader(i, false, i == 0, i == n - 1, desc_.steps[i], bar);
        // The captured index stays right because a change in the number of steps builds new
        // headers.
        connect(h, &QAbstractButton::clicked, this, [this, i] { tapped(i); });
        headers_.append(h);
        row->addWidget(h);
        // Connectors stand between steps, so n steps have n - 1 of them. They take the spare
        // width, and the headers keep their own.
        if (i < n - 1) {
            row->addSpacing(8);
            auto *line = new LineWidget(Qt::Horizontal, 1, bar);
            line->setObjectName(QStringLiteral("stepConnector"));
            line->setMinimumWidth(8);
            line->setFixedHeight(1);
            line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            connectors_.append(line);
            row->addWidget(line, 1, Qt::AlignVCenter);
            row->addSpacing(8);
        }
    }
    col->addWidget(bar);

    makeScrollArea();
    auto *content = new QWidget;
    auto *cl = new QVBoxLayout(content);
    cl->setContentsMargins(8, 16, 8, 16);
    cl->setSpacing(0);
    stack_ = new PanelStack(content);
    stack_->setObjectName(QStringLiteral("stepPanels"));
    // The last page is blank: shown when the current step is outside the steps.
    stack_->addWidget(new QWidget(stack_));
    connect(stack_, &QStackedWidget::currentChanged, stack_, [this] { stack_->updateGeometry(); });
    cl->addWidget(stack_);
    controlsHolder_ = new QVBoxLayout;
    controlsHolder_->setContentsMargins(0, 0, 0, 0);
    cl->addLayout(controlsHolder_);
    // Spare height goes below the controls, so a short step stays at the top.
    cl->addStretch(1);
    scroll_->setWidget(content);
    col->addWidget(scroll_, 1);
}

void CustomStepper::makeScrollArea() {
    followFocusIntoView();
    scroll_ = new QScrollArea(root_);
    scroll_->setObjectName(QStringLiteral("stepperScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the viewport, which is why the horizontal bar can be
    // switched off.
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Not a Tab stop of its own: it follows the focused field into view.
    scroll_->setFocusPolicy(Qt::NoFocus);
}

// Each step gets a column of header and body, and all columns share one scroll area. stack_ and
// controlsHolder_ stay null, so panels go into the bodies and each body gets its own control row.
void CustomStepper::buildVertical() {
    auto *col = new QVBoxLayout(root_);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    makeScrollArea();
    auto *content = new QWidget;
    auto *list = new QVBoxLayout(content);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    const int n = int(desc_.steps.size());
    for (int i = 0; i < n; ++i) {
        auto *column = new QWidget(content);
        column->setObjectName(QStringLiteral("stepColumn%1").arg(i));
        auto *cv = new QVBoxLayout(column);
        cv->setContentsMargins(0, 0, 0, 0);
        cv->setSpacing(0);
        auto *h = new StepHeader(i, true, i == 0, i == n - 1, desc_.steps[i], column);
        connect(h, &QAbstractButton::clicked, this, [this, i] { tapped(i); });
        headers_.append(h);
        cv->addWidget(h);
        auto *body = new StepBody(i == n - 1, column);
        body->setObjectName(QStringLiteral("stepBody%1").arg(i));
        auto *bl = new QVBoxLayout(body);
        // The left margin moves the panel clear of the connector line that StepBody paints.
        bl->setContentsMargins(60, 0, 24, 24);
        bl->setSpacing(0);
        bodies_.append(body);
        bodyLayouts_.append(bl);
        cv->addWidget(body);
        list->addWidget(column);
    }
    list->addStretch(1);
    scroll_->setWidget(content);
    col->addWidget(scroll_, 1);
}

void CustomStepper::refreshHeaders(const QList<StepperStep> &) {
    // Bounded by both lists, and a step without a recorded state is compared with its own, so its
    // icon sees no change.
    for (int i = 0; i < headers_.size() && i < desc_.steps.size(); ++i)
        headers_[i]->apply(desc_.steps[i], oldStates_.value(i, desc_.steps[i].state), i == desc_.currentStep);
}

// Makes panels_, and the stack or the bodies, match the steps index by index, then shows the
// current one. Widgets already in place are not touched, which keeps their contents and focus.
void CustomStepper::refreshPanels() {
    const int n = int(desc_.steps.size());
    for (int i = 0; i < n; ++i) {
        QWidget *want = desc_.steps[i].content;
        QWidget *have = panels_[i];
        // A step without content keeps the panel it has or gets a blank one, so the place is never
        // null.
        if (!want) want = have ? have : new QWidget;
        if (have && have != want) {
            // A panel may have moved to another step. If steps holding A and B come back as B and
            // A, A is replaced at index 0 but still used at index 1, so it must not be deleted.
            bool usedElsewhere = false;
            for (const StepperStep &s : desc_.steps)
                if (s.content == have) usedElsewhere = true;
            if (!usedElsewhere) have->deleteLater();
        }
        panels_[i] = want;
        if (stack_) {
            // In the stack the page index equals the step index. A page at the wrong place is
            // removed before it is inserted, and the pages behind it, with the blank one, move up.
            if (stack_->indexOf(want) != i) {
                stack_->removeWidget(want);
                stack_->insertWidget(i, want);
            }
        } else if (i < bodyLayouts_.size()) {
            if (want->parentWidget() != bodies_[i] || bodyLayouts_[i]->indexOf(want) != 0) {
                want->setParent(bodies_[i]);
                bodyLayouts_[i]->insertWidget(0, want);
            }
            // teardown() hides the panels explicitly, so they must be shown again; whether one is
            // seen then depends on its body.
            want->show();
        }
    }
    const int cur = desc_.currentStep;
    const bool inRange = cur >= 0 && cur < n;
    if (stack_) {
        // Widgets the stack holds beyond the steps (replaced panels) go away.
        for (int k = stack_->count() - 2; k >= n; --k) stack_->removeWidget(stack_->widget(k));
        // A current step outside the steps selects the blank page.
        stack_->setCurrentIndex(inRange ? cur : stack_->count() - 1);
        stack_->updateGeometry();
    } else {
        for (int i = 0; i < bodies_.size(); ++i) bodies_[i]->setVisible(i == cur && inRange);
    }
}

// The rows are made anew with every description, so whatever the builder reads is current. Old
// rows are hidden at once because their deletion waits for the event loop, and a button in them
// may be the one being handled.
void CustomStepper::rebuildControls() {
    for (const QPointer<QWidget> &c : controls_)
        if (c) {
            c->hide();
            c->deleteLater();
        }
    controls_.clear();
    if (!desc_.controlsBuilder) return;
    if (controlsHolder_) {
        // One row serves every step in this layout and is kept at index 0.
        QWidget *w = desc_.controlsBuilder(this, ControlsDetails{});
        if (w) {
            controlsHolder_->addWidget(w);
            w->show();
        }
        controls_.append(w);
        return;
    }
    for (int i = 0; i < bodyLayouts_.size(); ++i) {
        QWidget *w = desc_.controlsBuilder(this, ControlsDetails{});
        if (w) {
            bodyLayouts_[i]->addWidget(w);
            w->show();
        }
        // A null row is stored too, so that the index in controls_ remains the index of the step.
        controls_.append(w);
    }
}

void CustomStepper::tapped(int index) {
    if (index < 0 || index >= desc_.steps.size()) return;
    // Looks at the current description, so a step that was disabled after its header was built is
    // refused as well.
    if (desc_.steps[index].state == StepState::disabled) return;
    // The scroll comes before the callback, since the callback may set a new description and
    // replace the headers it reads.
    if (builtType_ == CustomStepperType::vertical) scrollToStep(index);
    if (desc_.onStepTapped) desc_.onStepTapped(index);
}

void CustomStepper::scrollToStep(int index) {
    if (!scroll_ || index >= headers_.size()) return;
    // In the vertical layout the header's parent is the step's column, whose y within the scrolled
    // content is the scroll value that brings it to the top.
    QWidget *column = headers_[index]->parentWidget();
    QScrollBar *bar = scroll_->verticalScrollBar();
    auto *anim = new QPropertyAnimation(bar, "value", this);
    anim->setObjectName(QStringLiteral("stepScroll"));
    anim->setDuration(kStepperAnimationMs);
    anim->setEasingCurve(stepperEasing());
    anim->setStartValue(bar->value());
    // Columns near the end cannot reach the top: with the column at 900 and a maximum of 600, the
    // scroll ends at 600.
    anim->setEndValue(std::min(column->y(), bar->maximum()));
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

void CustomStepper::finishAnimations() {
    for (StepHeader *h : headers_) h->icon()->finishAnimations();
    // Jumping to the full duration applies the end value and stops the animation, which then
    // deletes itself. The object name is how the running scrolls are found, so it must match the
    // one set in scrollToStep().
    for (auto *a : findChildren<QPropertyAnimation *>(QStringLiteral("stepScroll"))) a->setCurrentTime(a->duration());
}

// An index outside the steps gives null, as in the lookups below.
QAbstractButton *CustomStepper::header(int index) const { return headers_.value(index); }

StepIcon *CustomStepper::icon(int index) const {
    StepHeader *h = headers_.value(index);
    return h ? h->icon() : nullptr;
}

QLabel *CustomStepper::titleLabel(int index) const {
    StepHeader *h = headers_.value(index);
    return h ? h->title() : nullptr;
}

QWidget *CustomStepper::panel(int index) const { return panels_.value(index); }

bool CustomStepper::isPanelShown(int index) const {
    QWidget *p = panels_.value(index);
    if (!p) return false;
    if (stack_) return stack_->currentWidget() == p;
    // Asks whether the body was hidden on purpose, not whether it is on screen, so the answer
    // holds before the window is shown.
    return index < bodies_.size() && !bodies_[index]->isHidden();
}

QWidget *CustomStepper::controls(int index) const {
    // The shared row is returned whatever the index. In the vertical layout a negative index means
    // the current step.
    if (controlsHolder_) return controls_.value(0);
    const int i = index < 0 ? desc_.currentStep : index;
    return controls_.value(i);
}

// Zero in the vertical layout, where the header segments and the bodies draw the lines instead.
int CustomStepper::connectorCount() const { return int(connectors_.size()); }

}  // namespace orrin
