#pragma once
// What the card of a cargo trimming case shows in its port list: the title
// line, then, once the case has been saved with results, the two holds with
// their quantities and the final drafts, then the date line. The list paints
// it from row() (RecordCardDelegate); the whole card opens the case.
#include "app/controls/record_list_model.h"

#include <optional>

namespace orrin {

struct CargoTrimmingPort;

class CargoTrimmingPortCard {
public:
    explicit CargoTrimmingPortCard(const CargoTrimmingPort &port);

    QString title() const { return row_.title; }
    bool hasResults() const { return !row_.results.isEmpty(); }
    // The six texts of the results block ("CH 1", "550.0", ...), or none.
    QStringList resultTexts() const { return row_.results; }
    QString createdText() const { return row_.date.value_or(QString()); }
    // The row of the port list.
    const RecordRow &row() const { return row_; }

    // A stored number as the card shows it: the shortest text with a point
    // ("550.0", "-0.0"); none when absent or not finite.
    static std::optional<QString> numberText(const std::optional<double> &value);

private:
    RecordRow row_;
};

}  // namespace orrin
