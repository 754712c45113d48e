#pragma once
// The card of the record lists: a title line (an arrowhead, the title, a
// chevron), an optional value line ("12.5 MT") and an optional date line;
// at least 100 high, growing with a long title; the whole card runs onTap.
#include "app/controls/tap_card.h"

#include <optional>

class QLabel;
class QWidget;

namespace orrin {

class ListItemCard : public TapCard {
    Q_OBJECT
public:
    ListItemCard(const QString &title, std::optional<double> value, std::optional<QString> createdDate,
                 std::function<void()> onTap, QWidget *parent = nullptr);

    QString title() const { return title_; }
    QLabel *titleLabel() const { return titleLabel_; }
    // The value line's text ("12.5 MT"), empty when there is none.
    QString valueText() const;
    QString createdText() const;
    bool hasValueLine() const;
    bool hasDateLine() const;

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

private:
    QString title_;
    QLabel *titleLabel_ = nullptr;
    QLabel *valueLabel_ = nullptr;
    QLabel *dateLabel_ = nullptr;
    QWidget *valueRow_ = nullptr;
    QWidget *dateRow_ = nullptr;
};

}  // namespace orrin
