#pragma once
// The frame of the draft survey's record lists (ships, ports): the app bar
// in the card colour, a centred column (padding 16 left, right and below)
// holding either the empty state or a scrolling list of slide cards 16
// apart with 70 free below the last, and a floating add button.
#include "app/controls/calculator_page.h"

#include <QList>

class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace orrin {

class EmptyState;
class SlideActionCard;

class DraftSurveyListPage : public CalculatorPage {
    Q_OBJECT
public:
    EmptyState *emptyState() const { return empty_; }
    QScrollArea *listArea() const { return list_; }
    QPushButton *addButton() const { return add_; }
    // The cards shown now, top to bottom.
    QList<SlideActionCard *> cards() const { return cards_; }
    // Every row shown now, top to bottom (slide cards or plain cards).
    QList<QWidget *> items() const { return items_; }

protected:
    DraftSurveyListPage(const QString &title, const QString &emptyTitle, const QString &emptySubtitle,
                        const QString &addName, QWidget *parent);
    // Replaces the cards (none: the empty state shows).
    void showCards(const QList<SlideActionCard *> &cards);
    // Replaces the rows with plain widgets (cards without slide actions).
    void showItems(const QList<QWidget *> &items);
    virtual void onAdd() = 0;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeAddButton();
    EmptyState *empty_;
    QScrollArea *list_;
    QWidget *column_;
    QVBoxLayout *columnLayout_;
    QPushButton *add_;
    QList<SlideActionCard *> cards_;
    QList<QWidget *> items_;
};

}  // namespace orrin
