#pragma once
// The combo box under every drop-down of the application.
//
// - A wheel turned over it changes its choice only while it has the keyboard
//   focus; over an unfocused one the wheel goes on to what scrolls the page.
//   A click or Tab gives it the focus, the wheel never does.
// - Opened (by mouse or key), its list shows the current row highlighted.
// - Assistive technology meets it under its label (the accessible name the
//   caller sets) with the shown choice as its value, and can open it, press
//   it and give it the keyboard focus through its actions.
// - Items may stand apart from the next one by a line drawn under them
//   (markLineBelow), with no separator item in the list.
#include <QComboBox>
#include <QSet>

namespace orrin {

class AppComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit AppComboBox(QWidget *parent = nullptr);

    // Draws a thin line under the item at `row` in the open list.
    void markLineBelow(int row);
    bool hasLineBelow(int row) const { return linesBelow_.contains(row); }

    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    QSet<int> linesBelow_;
};

}  // namespace orrin
