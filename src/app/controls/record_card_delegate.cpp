/*
 * Measures and draws the cards of a RecordListView. The size hint and the card's box both go
 * through cardHeight, and the paint methods repeat its sums to place each line, so a change to one
 * of these formulas has to be made in the others too. Row data and the slide, hover, pressed,
 * lifted and focus states are read from the view at each call. What the delegate keeps itself is
 * its fonts, their line heights and a cache of text widths.
 */
#include "app/controls/record_card_delegate.h"

#include "app/controls/icon_font.h"
#include "app/controls/record_list_model.h"
#include "app/controls/record_list_view.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace orrin {

namespace {
constexpr int kPadding = 16;
constexpr int kGap = 6;
constexpr int kIconPixels = 22;
// An icon stands in a box 2 larger than its glyph.
constexpr int kIconSize = kIconPixels + 2;
constexpr qreal kRadius = 16;
constexpr IconGlyph kDragGlyph{0xE945, IconFamily::Material};  // drag_indicator
constexpr int kHandleBox = 36;
// The entry card's margins: left, top, right, bottom.
constexpr int kEntryLeft = 16;
constexpr int kEntryTop = 12;
constexpr int kEntryRight = 8;
constexpr int kEntryBottom = 12;
constexpr int kEntrySpacing = 8;
constexpr int kEntryLines = 4;
constexpr int kResultColumns = 32;
constexpr int kResultSpacing = 8;
// The fewest texts a font of the list keeps measured.
constexpr qsizetype kMinCachedWidths = 4096;

// Sized in pixels, so that fonts and the layout constants above share one unit.
QFont textFont(int pixelSize, int weight) {
    QFont f(QStringLiteral("Mulish"));
    f.setPixelSize(pixelSize);
    f.setWeight(QFont::Weight(weight));
    return f;
}

QColor textColor() { return AppThemes::current().text; }

// The height of one line of text in `font`, as a text label takes it.
int lineHeight(const QFont &font) {
    // Uses the same word-wrap measuring as textHeight, so a one-line text and a wrapped one are
    // measured alike. The box is wide enough for the sample to stay on one line.
    return QFontMetrics(font).boundingRect(QRect(0, 0, 1000, 1000), Qt::TextWordWrap, QStringLiteral("Xg")).height();
}

QPainterPath roundedPath(const QRectF &r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// A box rounded on its left or its right side only.
QPainterPath halfRoundedPath(const QRectF &r, qreal radius, bool left) {
    QPainterPath path = roundedPath(r, radius);
    QPainterPath square;
    // The square covers the half opposite the rounded side and fills in its corners. Uniting and
    // simplifying the two leaves one outline, so a stroke along it shows no seam in the middle.
    square.addRect(left ? r.adjusted(r.width() / 2, 0, 0, 0) : r.adjusted(0, 0, -r.width() / 2, 0));
    return path.united(square).simplified();
}
}  // namespace

// The line heights are measured from the fonts initialised before them. Members are initialised in
// the order the class declares them, so the fonts have to stay declared ahead of the heights.
RecordCardDelegate::RecordCardDelegate(RecordListView *view)
    : QStyledItemDelegate(view),
      view_(view),
      title_(textFont(18, 800)),
      value_(textFont(16, 800)),
      date_(textFont(13, 400)),
      result_(textFont(15, 400)),
      resultLabel_(textFont(15, 800)),
      entryValue_(textFont(18, 600)),
      action_(textFont(16, 700)),
      icon_(iconFont(IconFamily::Eva, kIconPixels)),
      handle_(iconFont(IconFamily::Material, 28)),
      iconHeight_(kIconSize),
      titleLine_(lineHeight(title_)),
      valueLine_(lineHeight(value_)),
      dateLine_(lineHeight(date_)),
      resultLine_(lineHeight(resultLabel_)) {}

// The limit grows with the list: 1000 rows still get the minimum of 4096 texts, 5000 rows get
// 10000. The device pixel ratio goes along with each request.
int RecordCardDelegate::advance(const QFont &font, const QString &text) const {
    // Room for every text of the list twice over (renamed and deleted rows
    // leave theirs behind until the font starts over).
    const qsizetype limit = std::max<qsizetype>(kMinCachedWidths, 2 * qsizetype(view_->recordModel()->rowCount()));
    return widths_.width(font, view_->devicePixelRatioF(), text, limit);
}

// Tries the cached one-line width first and runs the wrapping only for a text that does not fit. A
// width of zero or less counts as one line, so a very narrow view still gets a usable height. The
// title font is recognised by its address: pass the member itself, as a copy would have its line
// height measured afresh on each call.
int RecordCardDelegate::textHeight(const QFont &font, const QString &text, int width) const {
    // Most titles fit one line: no wrapping to measure.
    if (width <= 0 || advance(font, text) <= width) return &font == &title_ ? titleLine_ : lineHeight(font);
    // The box is far taller than a card needs, so that only its width bounds the text.
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text).height();
}

// Two lines with one gap between them; the 12 above and below the block are added by the callers.
int RecordCardDelegate::resultsHeight() const { return 2 * resultLine_ + kGap; }

// Adds up the lines, then applies the style's minimum. For a record whose text lines are no higher
// than the 24 of an icon, without results but with value and date: 24 + 6 + 30 + 24 = 84, plus 32
// of padding gives 116. Without the value it is 86, which a minimum of 100 raises to 100.
int RecordCardDelegate::cardHeight(const RecordRow &row, int width) const {
    const RecordListStyle &style = view_->listStyle();
    if (style.kind == RecordCardKind::Entry) {
        // The text column is what the margins, the spacing and the handle leave over: 292 of a
        // width of 360. paintEntry has to use the same width, or the text would wrap differently
        // from how it was measured.
        const int textWidth = width - kEntryLeft - kEntryRight - kEntrySpacing - kHandleBox;
        const int texts =
            textHeight(entryValue_, row.title, textWidth) + kEntryLines + textHeight(title_, row.subtitle, textWidth);
        // The handle sets a floor as well: 36 plus 24 of margins makes 60, however short the texts
        // are.
        return std::max(style.minHeight, std::max(texts, kHandleBox) + kEntryTop + kEntryBottom);
    }
    const int iconHeight = iconHeight_;
    // Room for an icon and a gap is taken off on both sides of the title: 360 - 32 - 60 leaves
    // 268.
    const int titleWidth = width - 2 * kPadding - 2 * (kIconSize + kGap);
    int content = std::max(iconHeight, textHeight(title_, row.title, titleWidth));
    content += row.results.isEmpty() ? kGap : 12 + resultsHeight() + 12;
    if (row.value) content += std::max(iconHeight, valueLine_) + kGap;
    if (row.date) content += std::max(iconHeight, dateLine_);
    return std::max(style.minHeight, content + 2 * kPadding);
}

// Uses the viewport's width of the moment and ignores the option, so a height holds only for as
// long as that width does.
QSize RecordCardDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const {
    const RecordListStyle &style = view_->listStyle();
    const int width = view_->viewport()->width();
    const int h = style.gapAbove + cardHeight(view_->recordModel()->row(index.row()), width) + style.gapBelow;
    // A narrow width: the view gives every row its full width.
    return QSize(1, h);
}

// Recomputes the height instead of subtracting the gaps from the row's rect, so the box depends on
// the rect's position and width but not on its height.
QRect RecordCardDelegate::cardRect(const QRect &itemRect, int row) const {
    const RecordListStyle &style = view_->listStyle();
    const int height = cardHeight(view_->recordModel()->row(row), itemRect.width());
    return QRect(itemRect.left(), itemRect.top() + style.gapAbove, itemRect.width(), height);
}

QRect RecordCardDelegate::handleRect(const QRect &card) {
    // QRect::right() is the last pixel inside the rect, hence the + 1. In a card from 0 to 359 the
    // box starts at 316 and ends at 351, which leaves 8 pixels free.
    return QRect(card.right() - kEntryRight - kHandleBox + 1, card.center().y() - kHandleBox / 2, kHandleBox, kHandleBox);
}

void RecordCardDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    const int row = index.row();
    const RecordRow &record = view_->recordModel()->row(row);
    const QRect card = cardRect(option.rect, row);
    const bool dark = AppThemes::isDark();
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // Cuts off the part of a slid card that passes its own left edge.
    p->setClipRect(card.adjusted(0, 0, 1, 1));
    const int offset = view_->offsetOf(row);
    // The actions are drawn first, so the card covers them except where it has slid away.
    if (offset > 0) paintActions(p, card, row);

    const QRect box = card.translated(-offset, 0);
    const QPainterPath path = roundedPath(QRectF(box), kRadius);
    // A card being dragged shows faint in its old place; under the pointer
    // it is drawn whole, with an edge in the focus colour.
    const bool lifted = view_->liftedRow() == row;
    // The opacity stays in force until the restore, so it fades the card's texts and icons along
    // with its box.
    if (lifted && !view_->paintingLiftedCard()) p->setOpacity(0.35);
    p->fillPath(path, dark ? AppColors::cardDark : AppColors::cardLight);
    // The hover look follows the pointer itself, not the item view's memory
    // of the row it last passed (rows move under a still pointer).
    if (view_->pressedRow() == row)
        p->fillPath(path, dark ? QColor(255, 255, 255, 40) : QColor(0, 0, 0, 28));
    else if (view_->hoverRow() == row)
        p->fillPath(path, dark ? QColor(255, 255, 255, 18) : QColor(0, 0, 0, 12));
    if (view_->listStyle().kind == RecordCardKind::Entry)
        paintEntry(p, box, record);
    else
        paintRecord(p, box, record);
    // Returns early so that the focus ring further down is not drawn a second time over this edge.
    if (lifted && view_->paintingLiftedCard()) {
        p->setPen(QPen(AppThemes::current().focusRing, 2));
        p->setBrush(Qt::NoBrush);
        // A pen 2 wide reaches 1 to either side of its path. Moving the path in by 1 keeps the
        // whole stroke inside the box, and the radius shrinks by the same amount to stay parallel
        // to the corner.
        p->drawRoundedRect(QRectF(box).adjusted(1, 1, -1, -1), kRadius - 1, kRadius - 1);
        p->restore();
        return;
    }
    const bool current = view_->currentIndex() == index;
    // While a slide action has the focus, paintActions draws the ring there and the card itself
    // gets none.
    if (current && view_->hasFocus() && view_->focusedAction() == RecordListView::Action::None) {
        p->setPen(QPen(AppThemes::current().focusRing, 2));
        p->setBrush(Qt::NoBrush);
        p->drawRoundedRect(QRectF(box).adjusted(1, 1, -1, -1), kRadius - 1, kRadius - 1);
    }
    p->restore();
}

// The rects come from the view, and the colours, labels and rounded sides from the small table
// below. Edit is rounded on its left and Delete on its right.
void RecordCardDelegate::paintActions(QPainter *p, const QRect &card, int row) const {
    const QRect edit = view_->editRect(row);
    const QRect remove = view_->deleteRect(row);
    // A row that the view does not count as open gets no focus ring on its actions, however far it
    // has slid.
    const RecordListView::Action focused = view_->isOpen(row) ? view_->focusedAction() : RecordListView::Action::None;
    const struct {
        QRect rect;
        QColor color;
        QString label;
        bool left;
        RecordListView::Action action;
    } actions[] = {{edit, AppColors::primaryBlue, view_->editLabel(), true, RecordListView::Action::Edit},
                   {remove, AppColors::errorRed, view_->deleteLabel(), false, RecordListView::Action::Delete}};
    Q_UNUSED(card);
    p->setFont(action_);
    for (const auto &a : actions) {
        p->fillPath(halfRoundedPath(QRectF(a.rect), kRadius, a.left), a.color);
        p->setPen(AppColors::white);
        p->drawText(a.rect, Qt::AlignCenter, a.label);
        if (focused == a.action) {
            // White stands out on the blue and on the red alike.
            p->setPen(QPen(AppColors::white, 3));
            p->setBrush(Qt::NoBrush);
            p->drawPath(halfRoundedPath(QRectF(a.rect).adjusted(1.5, 1.5, -1.5, -1.5), kRadius - 1.5, a.left));
        }
    }
}

// Works down the card with a running y, in the order in which cardHeight adds the parts: title,
// results or a plain gap, value, date. Each part has to advance y by exactly what was measured for
// it, or the lines below drift out of the card.
void RecordCardDelegate::paintRecord(QPainter *p, const QRect &box, const RecordRow &row) const {
    const int width = box.width();
    const int iconHeight = iconHeight_;
    const int titleWidth = width - 2 * kPadding - 2 * (kIconSize + kGap);
    const int titleHeight = textHeight(title_, row.title, titleWidth);
    const int content = cardHeight(row, width) - 2 * kPadding;
    // The column is centred in the card.
    const int natural = [&] {
        int h = std::max(iconHeight, titleHeight);
        h += row.results.isEmpty() ? kGap : 12 + resultsHeight() + 12;
        if (row.value) h += std::max(iconHeight, valueLine_) + kGap;
        if (row.date) h += std::max(iconHeight, dateLine_);
        return h;
    }();
    // Spare height exists when the minimum has raised the card. With 54 of lines in a card of 100,
    // the content area is 68 and the column starts 7 below the padding.
    int y = box.top() + kPadding + std::max(0, (content - natural) / 2);
    const int left = box.left() + kPadding;
    const QColor color = textColor();

    // Leaves its own font and pen set on the painter, so callers set theirs again before drawing
    // text.
    auto iconAt = [&](const IconGlyph &glyph, int x, int top) {
        p->setFont(icon_);
        p->setPen(color);
        p->drawText(QRect(x, top, kIconSize, iconHeight), Qt::AlignCenter, glyph.text());
    };
    auto line = [&](const IconGlyph &glyph, const QFont &font, const QString &text) {
        // The font is told apart by address: value_ takes its own line height, and whatever else
        // is passed takes that of the date.
        const int h = std::max(iconHeight, &font == &value_ ? valueLine_ : dateLine_);
        iconAt(glyph, left, y);
        p->setFont(font);
        p->setPen(color);
        p->drawText(QRect(left + kIconSize + kGap, y, width - 2 * kPadding - kIconSize - kGap, h),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        y += h;
    };

    const int titleRow = std::max(iconHeight, titleHeight);
    iconAt(Glyphs::arrowheadRight, left, y);
    // The + 1 makes up for right() being the last pixel inside the box.
    iconAt(Glyphs::arrowRightOutline, box.right() - kPadding - kIconSize + 1, y);
    p->setFont(title_);
    p->setPen(color);
    p->drawText(QRect(left + kIconSize + kGap, y, titleWidth, titleRow), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                row.title);
    y += titleRow;

    if (!row.results.isEmpty()) {
        y += 12;
        const QFontMetrics labelFm(resultLabel_);
        const QFontMetrics valueFm(result_);
        const int lineHeight = resultLine_;
        auto lineWidth = [&](const QString &label, const QString &value) {
            return labelFm.horizontalAdvance(label) + kResultSpacing + valueFm.horizontalAdvance(QStringLiteral("-")) +
                   kResultSpacing + valueFm.horizontalAdvance(value);
        };
        auto resultLine = [&](int x, int top, const QString &label, const QString &value) {
            p->setPen(color);
            p->setFont(resultLabel_);
            // The rect is far wider than a card, so a long text does not wrap; it runs on until
            // the card's clip cuts it.
            p->drawText(QRect(x, top, 4000, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, label);
            x += labelFm.horizontalAdvance(label) + kResultSpacing;
            p->setFont(result_);
            p->drawText(QRect(x, top, 4000, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("-"));
            // The dash is drawn in the value font, so it has to be measured in that one and not in
            // the label's.
            x += valueFm.horizontalAdvance(QStringLiteral("-")) + kResultSpacing;
            p->drawText(QRect(x, top, 4000, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, value);
        };
        const QStringList &r = row.results;
        // The entries are two label and value pairs followed by two bare values. The second column
        // starts 32 after the wider of the two pairs, so its lines stay aligned.
        // QStringList::value() gives an empty string past the end, so a short list leaves blanks.
        const int column = std::max(lineWidth(r.value(0), r.value(1)), lineWidth(r.value(2), r.value(3)));
        resultLine(left, y, r.value(0), r.value(1));
        resultLine(left, y + lineHeight + kGap, r.value(2), r.value(3));
        resultLine(left + column + kResultColumns, y, QStringLiteral("DFWD"), r.value(4));
        resultLine(left + column + kResultColumns, y + lineHeight + kGap, QStringLiteral("DAFT"), r.value(5));
        y += resultsHeight() + 12;
    } else {
        y += kGap;
    }
    if (row.value) {
        line(Glyphs::settingsOutline, value_, *row.value);
        y += kGap;
    }
    // Last line of the card, so nothing after it needs y.
    if (row.date) line(Glyphs::calendarOutline, date_, *row.date);
}

void RecordCardDelegate::paintEntry(QPainter *p, const QRect &box, const RecordRow &row) const {
    const int textWidth = box.width() - kEntryLeft - kEntryRight - kEntrySpacing - kHandleBox;
    const int valueHeight = textHeight(entryValue_, row.title, textWidth);
    const int nameHeight = textHeight(title_, row.subtitle, textWidth);
    const int texts = valueHeight + kEntryLines + nameHeight;
    const int inner = box.height() - kEntryTop - kEntryBottom;
    // The texts are centred between the margins: 50 of text in a card of 100 has 76 to stand in
    // and starts 13 below the top margin.
    int y = box.top() + kEntryTop + std::max(0, (inner - texts) / 2);
    const int x = box.left() + kEntryLeft;
    // The app's blue, in a shade that reads on the card (lighter on the dark one).
    p->setPen(AppThemes::current().readableText(AppColors::primaryBlue));
    p->setFont(entryValue_);
    p->drawText(QRect(x, y, textWidth, valueHeight), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, row.title);
    y += valueHeight + kEntryLines;
    p->setPen(textColor());
    p->setFont(title_);
    p->drawText(QRect(x, y, textWidth, nameHeight), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, row.subtitle);
    p->setPen(AppThemes::current().readableOutline(AppColors::grey));
    p->setFont(handle_);
    // Placed from the box already shifted by the slide, so the handle moves along with its card.
    p->drawText(handleRect(box), Qt::AlignCenter, kDragGlyph.text());
}

}  // namespace orrin
