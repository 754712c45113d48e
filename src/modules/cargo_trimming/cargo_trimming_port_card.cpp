#include "modules/cargo_trimming/cargo_trimming_port_card.h"

#include "app/controls/icon_font.h"
#include "app/controls/text_style.h"
#include "core/number_text.h"
#include "data/records/cargo_trimming_port.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace orrin {

namespace {
// An icon with a short description in place of its glyph, which is a
// private-use character that a screen reader cannot say.
QLabel *namedIcon(const IconGlyph &glyph, const QString &name, QWidget *parent) {
    QLabel *icon = makeIconLabel(glyph, 22, QColor(), parent);
    icon->setAccessibleName(name);
    return icon;
}

QWidget *iconRow(QWidget *parent, QLabel *lead, QLabel *text, QLabel *trailing = nullptr) {
    auto *row = new QWidget(parent);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(6);
    lead->setParent(row);
    h->addWidget(lead, 0, Qt::AlignTop);
    text->setParent(row);
    h->addWidget(text, 1);
    if (trailing) {
        trailing->setParent(row);
        h->addWidget(trailing, 0, Qt::AlignTop);
    }
    return row;
}

// One line of the block: the bold label, "-" and the value, 8 apart.
QWidget *resultLine(QWidget *parent, const QString &label, const QString &value) {
    auto *line = new QWidget(parent);
    auto *h = new QHBoxLayout(line);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(8);
    QLabel *name = makeTextLabel(label, 15, 800, line);
    name->setObjectName(QStringLiteral("resultLabel"));
    h->addWidget(name);
    h->addWidget(makeTextLabel(QStringLiteral("-"), 15, 400, line));
    QLabel *v = makeTextLabel(value, 15, 400, line);
    v->setObjectName(QStringLiteral("resultValue"));
    h->addWidget(v);
    h->addStretch(1);
    return line;
}
}  // namespace

std::optional<QString> CargoTrimmingPortCard::numberText(const std::optional<double> &value) {
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return numberQText(*value);
}

CargoTrimmingPortCard::CargoTrimmingPortCard(const CargoTrimmingPort &port, std::function<void()> onTap,
                                             QWidget *parent)
    : TapCard(std::move(onTap), 16, parent), title_(port.title) {
    setObjectName(QStringLiteral("cargoTrimmingPortCard"));
    setAccessibleName(port.title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(0);
    QLabel *title = makeTextLabel(port.title, 18, 800, this);
    title->setObjectName(QStringLiteral("cardTitle"));
    title->setWordWrap(true);
    col->addWidget(iconRow(this, namedIcon(Glyphs::arrowheadRight, QStringLiteral("Port"), this), title,
                           namedIcon(Glyphs::arrowRightOutline, QStringLiteral("Open"), this)));

    const QString first = port.chChoiceFirst.value_or(QString());
    const QString second = port.chChoiceSecond.value_or(QString());
    const std::optional<QString> values[] = {numberText(port.chFirst), numberText(port.chSecond),
                                             numberText(port.fwdDraft), numberText(port.aftDraft)};
    bool show = !first.isEmpty() && !second.isEmpty();
    for (const std::optional<QString> &v : values)
        if (!v || *v == QLatin1String("0.0")) show = false;

    if (show) {
        resultTexts_ = {first, *values[0], second, *values[1], *values[2], *values[3]};
        col->addSpacing(12);
        results_ = new QWidget(this);
        results_->setObjectName(QStringLiteral("cardResults"));
        auto *grid = new QGridLayout(results_);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(32);
        grid->setVerticalSpacing(6);
        grid->addWidget(resultLine(results_, first, *values[0]), 0, 0);
        grid->addWidget(resultLine(results_, second, *values[1]), 1, 0);
        grid->addWidget(resultLine(results_, QStringLiteral("DFWD"), *values[2]), 0, 1);
        grid->addWidget(resultLine(results_, QStringLiteral("DAFT"), *values[3]), 1, 1);
        grid->setColumnStretch(2, 1);
        col->addWidget(results_);
        col->addSpacing(12);
    } else {
        col->addSpacing(6);
    }

    date_ = makeTextLabel(port.created, 13, 400, this);
    date_->setObjectName(QStringLiteral("cardDate"));
    col->addWidget(iconRow(this, namedIcon(Glyphs::calendarOutline, QStringLiteral("Date"), this), date_));
}

QStringList CargoTrimmingPortCard::resultTexts() const { return resultTexts_; }
QString CargoTrimmingPortCard::createdText() const { return date_->text(); }

}  // namespace orrin
