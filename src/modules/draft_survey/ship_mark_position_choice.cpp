#include "modules/draft_survey/ship_mark_position_choice.h"

#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orrin {

namespace {

}  // namespace

ShipMarkPositionChoice::ShipMarkPositionChoice(ShipFormController::Mark mark, QWidget *parent)
    : QWidget(parent), mark_(mark) {
    setObjectName(QStringLiteral("markPosition_") + mark.label);
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    // Every choice of the mark exists once; the distance decides which show.
    QStringList all = ShipFormController::positionChoices(mark.site, 1.0);
    all += ShipFormController::positionChoices(mark.site, 0.0);
    for (const QString &text : all) {
        auto *r = new QRadioButton(text, this);
        r->setObjectName(text);
        r->setAccessibleName(text);
        // One choice of many: a radio button to assistive technology and one
        // Tab stop with the arrow keys inside; the position observable decides
        // which is checked ("NONE" checks none, see refresh()).
        r->setAutoExclusive(true);
        r->setFixedHeight(34);
        r->setCursor(Qt::PointingHandCursor);
        r->setStyleSheet(radioButtonStyleSheet());
        // toggled: a click, an arrow key, a screen reader's action and code alike.
        connect(r, &QRadioButton::toggled, this, [this, text](bool on) {
            if (!on || mark_.position->get() == text) return;
            mark_.position->set(text);
        });
        col->addWidget(r);
        radios_.append(r);
    }
    error_ = makeTextLabel(QString(), 12, 400, this, AppThemes::current().messageText);
    error_->setObjectName(QStringLiteral("fieldError"));
    error_->setWordWrap(true);
    col->addWidget(error_);
    col->addStretch(1);

    connect(mark.distance, &ObservableBase::changed, this, &ShipMarkPositionChoice::refresh);
    connect(mark.position, &ObservableBase::changed, this, &ShipMarkPositionChoice::refresh);
    connect(mark.positionError, &ObservableBase::changed, this, &ShipMarkPositionChoice::refresh);
    refresh();
}

void ShipMarkPositionChoice::refresh() {
    const QStringList shown = ShipFormController::positionChoices(mark_.site, mark_.distance->get());
    for (QRadioButton *r : radios_) {
        r->setVisible(shown.contains(r->text()));
        const bool checked = r->text() == mark_.position->get();
        if (r->isChecked() == checked) continue;
        // An exclusive radio button cannot be unchecked on its own.
        r->setAutoExclusive(false);
        r->setChecked(checked);
        r->setAutoExclusive(true);
    }
    // Qt keeps a single Tab stop in a group of exclusive radio buttons: the
    // one that takes the focus takes Tab from its siblings, hidden ones too.
    // The distance swaps the choices shown, so the stop is put back on a
    // shown one, the checked one else the first; otherwise Tab would pass
    // over the sides shown after "Exact on" had the focus (and the reverse).
    QRadioButton *stop = nullptr;
    for (QRadioButton *r : radios_) {
        if (r->isHidden()) continue;
        if (!stop || r->isChecked()) stop = r;
        if (r->isChecked()) break;
    }
    for (QRadioButton *r : radios_) r->setFocusPolicy(r == stop ? Qt::StrongFocus : Qt::ClickFocus);
    const QString message = mark_.positionError->get();
    error_->setText(message);
    error_->setVisible(!message.isEmpty());
    setAccessibleDescription(message);
}

QList<QRadioButton *> ShipMarkPositionChoice::shownChoices() const {
    QList<QRadioButton *> out;
    for (QRadioButton *r : radios_)
        if (!r->isHidden()) out.append(r);
    return out;
}

QRadioButton *ShipMarkPositionChoice::choice(const QString &text) const {
    for (QRadioButton *r : radios_)
        if (r->text() == text) return r;
    return nullptr;
}

}  // namespace orrin
