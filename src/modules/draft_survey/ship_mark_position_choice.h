#pragma once
// The position choices of one draft mark: radio buttons for the sides of
// the perpendicular that the mark's distance allows ("Front of FP" and
// "Behind FP" for a distance other than 0, "Exact on FP" for 0), the one
// equal to the mark's position selected, and the mark's message below.
// It follows the distance and the position as they change.
#include "modules/draft_survey/ship_form_controller.h"

#include <QList>
#include <QWidget>

class QLabel;
class QRadioButton;

namespace orrin {

class ShipMarkPositionChoice : public QWidget {
    Q_OBJECT
public:
    ShipMarkPositionChoice(ShipFormController::Mark mark, QWidget *parent = nullptr);

    // The choices shown now, in order.
    // Every choice of the mark, shown or not, in their order (the Tab order).
    QList<QRadioButton *> allChoices() const { return radios_; }
    QList<QRadioButton *> shownChoices() const;
    // The radio button of `text` (shown or not), or nullptr.
    QRadioButton *choice(const QString &text) const;
    QLabel *errorLabel() const { return error_; }

private:
    void refresh();
    ShipFormController::Mark mark_;
    QList<QRadioButton *> radios_;
    QLabel *error_;
};

}  // namespace orrin
