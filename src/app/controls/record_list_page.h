#pragma once
// The frame of the record lists (ships, ports, tanks): the app bar in the
// card colour, a centred column (padding 16 left, right and below) holding
// either the empty state or a scrolling list of cards (slide cards, or plain
// list cards) 16 apart with 70 free below the last, and a floating add
// button, which stands above the page's footer when it has one.
#include "app/controls/calculator_page.h"

#include <QList>

class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace orrin {

class EmptyState;
class SlideActionCard;

class RecordListPage : public CalculatorPage {
    Q_OBJECT
public:
    EmptyState *emptyState() const { return empty_; }
    QScrollArea *listArea() const { return list_; }
    QPushButton *addButton() const { return add_; }
    // The slide cards shown now, top to bottom.
    QList<SlideActionCard *> cards() const;
    // Every card shown now, top to bottom.
    QList<QWidget *> items() const { return items_; }

protected:
    RecordListPage(const QString &title, const QString &emptyTitle, const QString &emptySubtitle,
                        const QString &addName, QWidget *parent);
    // Replaces the cards (none: the empty state shows).
    void showCards(const QList<SlideActionCard *> &cards);
    void showItems(const QList<QWidget *> &items);
    virtual void onAdd() = 0;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeAddButton();
    void chainTabOrder();
    EmptyState *empty_;
    QScrollArea *list_;
    QWidget *column_;
    QVBoxLayout *columnLayout_;
    QPushButton *add_;
    QList<QWidget *> items_;
};

}  // namespace orrin
