/*
 * Shows a computed result in a read-only line edit that stores the text but paints itself, and
 * describes it to assistive technology. The constructor, the setters and clearValue() go through
 * show(), which changes the text and hasValue_ together. Painting derives the outline and text
 * colours from that flag, so a placeholder appears in the error colour. The accessible object
 * keeps no copy of the text and asks the box each time.
 */
#include "app/controls/result_box.h"

#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "core/number_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPainter>

namespace orrin {

namespace {

// What assistive technology sees of a result box: a read-only text named by
// its row, whose value is the shown text. It has no editing interface and
// ignores a new value, so nothing outside the screen can change a shown
// result (the toolkit's own line-edit interface would set the text).
class ResultBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ResultBoxAccessible(ResultBox *box) : QAccessibleWidget(box, QAccessible::StaticText) {}

    // The cast relies on the constructor accepting nothing but a ResultBox.
    ResultBox *box() const { return static_cast<ResultBox *>(widget()); }
    QString shown() const { return box()->shownText(); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return shown();
        if (t == QAccessible::Name) {
            // A box without a name is announced by its text instead of by nothing.
            const QString name = QAccessibleWidget::text(QAccessible::Name);
            return name.isEmpty() ? shown() : name;
        }
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString &text) override {
        if (t == QAccessible::Value) return;  // a result is computed, never typed
        QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleWidget::state();
        st.readOnly = true;
        st.editable = false;
        st.focusable = false;
        st.selectableText = false;
        return st;
    }
    void *interface_cast(QAccessible::InterfaceType t) override {
        // The cast matters: with two base classes, the text interface may sit at another address
        // than this, and the caller gets a bare void pointer.
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface) return nullptr;
        return QAccessibleWidget::interface_cast(t);
    }

    // QAccessibleTextInterface: the shown text, without selection or cursor.
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // The end is exclusive: start 2 and end 5 give the three characters at 2, 3 and 4.
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return int(shown().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *start, int *end) const override {
        *start = *end = offset;
        return QString();
    }
};

QAccessibleInterface *resultBoxAccessible(const QString &className, QObject *object) {
    // Qt passes the class name with its namespace, so renaming either one means changing this
    // string too. Null leaves the object to other factories.
    if (className == QLatin1String("orrin::ResultBox") && object && object->isWidgetType())
        return new ResultBoxAccessible(static_cast<ResultBox *>(object));
    return nullptr;
}

}  // namespace

ResultBox::ResultBox(const ResultBoxOptions &options, QWidget *parent) : QLineEdit(parent), options_(options) {
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(resultBoxAccessible);
        return true;
    }();
    (void)accessibleInstalled;
    setReadOnly(true);
    setFrame(false);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFixedHeight(options_.height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setStyleSheet(QStringLiteral("QLineEdit { border: none; background: transparent; padding: 0px; }"));
    if (!options_.accessibleName.isEmpty()) setAccessibleName(options_.accessibleName);
    // This is the two-argument show() below, not QWidget::show(): it puts the box in its state
    // without a value and does not make it visible.
    show(options_.placeholder, false);
    // Colours are looked up at each paint, so a repaint is enough after a theme change.
    connect(&AppThemes::instance(), &AppThemes::themeChanged, this, qOverload<>(&QWidget::update));
}

void ResultBox::setValue(double value) { show(numberQText(value), true); }

void ResultBox::setIntegerValue(long long value) { show(intText(value), true); }

void ResultBox::clearValue() { show(options_.placeholder, false); }

void ResultBox::setPlaceholder(const QString &text) {
    options_.placeholder = text;
    // While a value is shown, the new placeholder just waits for the next clearValue().
    if (!hasValue_) show(text, false);
}

void ResultBox::show(const QString &text, bool isValue) {
    // Set before setText(), which emits textChanged at once, so a connected slot already finds the
    // matching state.
    hasValue_ = isValue;
    if (this->text() != text) setText(text);
    // Needed even when the text stays the same: a placeholder equal to the new value's text still
    // has to change colour.
    update();
}

QColor ResultBox::outlineColor() const {
    // A missing value overrides a custom border colour.
    if (!hasValue_) return AppColors::errorRed;
    return options_.borderColor.value_or(AppColors::primaryBlue);
}

QColor ResultBox::textColor() const {
    if (!hasValue_) return AppColors::errorRed;
    return AppThemes::current().text;
}

QSize ResultBox::sizeHint() const { return QSize(120, options_.height); }
QSize ResultBox::minimumSizeHint() const { return QSize(40, options_.height); }

void ResultBox::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const CornerRadii radii = options_.cornerRadii.value_or(CornerRadii::all(16));
    // The half-pixel inset keeps the one-pixel outline inside the widget: at width 120 the path
    // runs from 0.5 to 119.5 and the pen covers 0 to 120.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath path = roundedRectPath(box, radii);
    p.fillPath(path, AppThemes::isDark() ? AppColors::cardDark : QColor(0xF5, 0xF5, 0xF5));
    p.setPen(QPen(outlineColor(), 1));
    p.drawPath(path);
    QFont f(QStringLiteral("Mulish"));
    f.setPixelSize(16);
    f.setWeight(QFont::ExtraBold);
    p.setFont(f);
    p.setPen(textColor());
    const QRect inner = rect().adjusted(4, 4, -4, -4);
    // Measured with the font that draws it. Shortening affects the painting alone, as text() keeps
    // the whole string; a box 120 wide leaves 112 for it.
    const QString shown = QFontMetrics(f).elidedText(text(), Qt::ElideRight, inner.width());
    p.drawText(inner, Qt::AlignCenter, shown);
}

}  // namespace orrin
