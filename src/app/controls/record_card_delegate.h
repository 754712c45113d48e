#pragma once
// Paints and measures the cards of a record list (RecordListView): the
// rounded box in the theme's card colour, its lines, its hover, pressed and
// focus looks, and, for a card slid open, the two slide actions under it.
// Texts take the theme's text colour and the Mulish font; nothing here uses
// a style sheet, so a list of any length costs only the rows on screen.
//
// Two card kinds:
// - Record: a title line (an arrowhead, the title, a chevron), then an
//   optional results block, an optional value line and an optional date line,
//   16 inside the box, the column centred, at least `minHeight` high.
// - Entry: a stowage entry, its value (semi-bold, blue) over its parameter
//   (extra-bold) and a drag handle at the right.
#include "app/controls/text_width_cache.h"

#include <QFont>
#include <QStyledItemDelegate>

namespace orrin {

class RecordListView;
struct RecordRow;

enum class RecordCardKind { Record, Entry };

struct RecordListStyle {
    RecordCardKind kind = RecordCardKind::Record;
    int minHeight = 100;
    // Space above and below each card, inside its row.
    int gapAbove = 0;
    int gapBelow = 16;
    // Free space below the last card (the add button covers no card).
    int bottomSpace = 70;
    // The slide actions "Edit" and "Delete".
    bool slideActions = false;
    // Their labels in capitals ("EDIT", "DELETE"); they are named "Edit" and "Delete" still.
    bool capitalLabels = false;
    // Rows move with Alt+Up, Alt+Down and by dragging their handle.
    bool reorderable = false;
};

class RecordCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit RecordCardDelegate(RecordListView *view);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The height of a row's card (without the gaps) at a width.
    int cardHeight(const RecordRow &row, int width) const;
    // The card's box inside the rect of its row.
    QRect cardRect(const QRect &itemRect, int row) const;
    // Where the drag handle of an entry card sits in its card.
    static QRect handleRect(const QRect &card);

private:
    void paintRecord(QPainter *p, const QRect &card, const RecordRow &row) const;
    void paintEntry(QPainter *p, const QRect &card, const RecordRow &row) const;
    void paintActions(QPainter *p, const QRect &card, int row) const;
    int textHeight(const QFont &font, const QString &text, int width) const;
    int advance(const QFont &font, const QString &text) const;
    int resultsHeight() const;

    RecordListView *view_;
    QFont title_;
    QFont value_;
    QFont date_;
    QFont result_;
    QFont resultLabel_;
    QFont entryValue_;
    QFont action_;
    QFont icon_;
    QFont handle_;
    // Line heights of the fonts, measured once.
    int iconHeight_;
    int titleLine_;
    int valueLine_;
    int dateLine_;
    int resultLine_;
    // The one-line widths of this list's texts, released with the list.
    mutable TextWidthCache widths_;
};

}  // namespace orrin
