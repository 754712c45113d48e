#pragma once
// The card of a cargo trimming case in its port list: the title line, then,
// once the case has been saved with results, the two holds with their
// quantities and the final drafts, then the date line. The whole card opens
// the case.
#include "app/controls/tap_card.h"

#include <optional>

class QLabel;

namespace orrin {

struct CargoTrimmingPort;

class CargoTrimmingPortCard : public TapCard {
    Q_OBJECT
public:
    CargoTrimmingPortCard(const CargoTrimmingPort &port, std::function<void()> onTap, QWidget *parent = nullptr);

    QString title() const { return title_; }
    bool hasResults() const { return results_ != nullptr; }
    // The six texts of the results block ("CH 1", "550.0", ...), or none.
    QStringList resultTexts() const;
    QString createdText() const;

    // A stored number as the card shows it: the shortest text with a point
    // ("550.0", "-0.0"); none when absent or not finite.
    static std::optional<QString> numberText(const std::optional<double> &value);


private:
    QString title_;
    QWidget *results_ = nullptr;
    QStringList resultTexts_;
    QLabel *date_ = nullptr;
};

}  // namespace orrin
