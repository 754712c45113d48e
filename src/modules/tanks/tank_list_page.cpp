/*
 * Builds a record list page with a report icon in the app bar and a total in the footer. The
 * constructor creates both, fills the footer once, then leaves it to two signals: a change of the
 * total rewrites the figure, a change of theme rebuilds the style sheet. Subclasses supply
 * onReport and openTank and can shape their rows with tankRow. A tapped row reaches openTank
 * through onOpen, after a delay.
 */
#include "modules/tanks/tank_list_page.h"
#include "app/controls/return_press.h"

#include "app/controls/focus_chain.h"
#include "app/controls/icon_font.h"
#include "core/number_text.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "core/clock.h"
#include "core/rounding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace orrin {

namespace {
constexpr IconGlyph kReportGlyph{0xE415, IconFamily::Material};  // "picture_as_pdf"
constexpr int kOpenDelayMs = 300;
}  // namespace

// The total must not be null: showTotal reads it before the constructor ends.
TankListPage::TankListPage(const QString &title, const QString &emptyTitle, const QString &emptySubtitle,
                           const QString &addName, ObservableDouble *total, QWidget *parent)
    : RecordListPage(title, emptyTitle, emptySubtitle, addName, parent), totalWeight_(total) {
    // The application's blue, lighter on the dark bar.
    report_ = appBar()->addIconAction(kReportGlyph, QStringLiteral("Download PDF Report"), [this] { onReport(); },
                                      AppColors::primaryBlue);
    report_->setObjectName(QStringLiteral("tankReport"));
    orrin::chainTabOrder({appBar()->backButton(), report_});

    footerBar_ = new QWidget;
    footerBar_->setObjectName(QStringLiteral("tankListFooter"));
    footerBar_->setAttribute(Qt::WA_StyledBackground);
    footerBar_->setFixedHeight(60);
    auto *row = new QHBoxLayout(footerBar_);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(8);
    QLabel *caption = makeTextLabel(t("oil_total_weight"), 16, 600, footerBar_);
    caption->setObjectName(QStringLiteral("totalCaption"));
    QLabel *unit = makeTextLabel(QStringLiteral("Weight, MT:"), 16, 400, footerBar_);
    unit->setObjectName(QStringLiteral("totalUnit"));
    total_ = makeTextLabel(QString(), 16, 800, footerBar_);
    total_->setObjectName(QStringLiteral("totalWeight"));
    row->addWidget(caption);
    row->addStretch(1);
    row->addWidget(unit);
    row->addWidget(total_);
    setFooter(footerBar_);
    restyleFooter();
    connect(&AppThemes::instance(), &AppThemes::themeChanged, this, &TankListPage::restyleFooter);

    // The signal below reports later changes only, so the starting figure is written here.
    showTotal();
    connect(totalWeight_, &ObservableBase::changed, this, &TankListPage::showTotal);
}

void TankListPage::showTotal() {
    // Two decimals, rounded as every figure of the application is.
    const QString text = QString::fromStdString(fixedText(totalWeight_->get(), 2));
    total_->setText(text);
    total_->setAccessibleName(QStringLiteral("Total weight, MT: ") + text);
}

// The colour goes into the style text as a fixed value, so the text is built anew for each theme.
// The selector must match the footer's object name; naming the object keeps the background and
// corners off the labels inside.
void TankListPage::restyleFooter() {
    footerBar_->setStyleSheet(QStringLiteral("QWidget#tankListFooter { background: %1; border-radius: 16px; }")
                                  .arg(cssColor(AppThemes::isDark() ? AppColors::cardDark : AppColors::cardLight)));
}

RecordRow TankListPage::tankRow(const std::optional<BoxKey> &key, qint64 id, const QString &title,
                                std::optional<double> weight, const QString &created) {
    RecordRow row;
    // Without a box key the id in decimal identifies the row: id 7 gives "7".
    row.key = key ? rowKeyOf(*key) : QString::number(id);
    row.boxKey = key;
    row.id = id;
    row.title = title;
    if (weight) row.value = numberQText(*weight) + QStringLiteral(" MT");
    row.date = created;
    return row;
}

void TankListPage::onOpen(const RecordRow &row) {
    // The lambda holds its own copy of the row, since the caller's reference may be gone when the
    // delay ends.
    Clock::instance().singleShot(kOpenDelayMs, this, [this, row] { openTank(row); });
}

}  // namespace orrin
