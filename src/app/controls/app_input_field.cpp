#include "app/controls/app_input_field.h"

#include "app/controls/accessible_overrides.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "core/number_text.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace orrin {

namespace {

const QColor kIdleBorder(0xBD, 0xBD, 0xBD);
constexpr int kRestLabelPx = 14;
constexpr int kFloatLabelPx = 11;
constexpr int kLabelGap = 4;
constexpr int kFloatLabelX = 12;  // from the outline's left edge


QFont labelFont(int px) {
    QFont f(QStringLiteral("Mulish"));
    f.setPixelSize(px);
    return f;
}

// Half the floating label's height: the outline's top edge runs through its middle.
int labelOverhang() { return (QFontMetrics(labelFont(kFloatLabelPx)).height() + 1) / 2; }

const QString kEditorSheet = QStringLiteral(
    "QLineEdit, QPlainTextEdit { border: none; background: transparent; padding: 0px; margin: 0px;"
    " font-size: 14px; selection-background-color: #1D64C2; selection-color: #FFFFFF; }"
    "QLineEdit:focus, QPlainTextEdit:focus { border: none; }");

}  // namespace

// The outlined box around the editor; paints the outline and the label.
class InputFrame : public QWidget {
public:
    InputFrame(AppInputField *field, QWidget *parent) : QWidget(parent), field_(field) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const AppInputFieldOptions &o = field_->options_;
        const CornerRadii radii = o.cornerRadii.value_or(CornerRadii::all(16));
        const int top = labelOverhang();
        const QRectF outline(0.5, top + 0.5, width() - 1.0, height() - top - 1.0);
        const bool floats = field_->labelFloats();
        const QString label = o.label;
        const QFont floatFont = labelFont(kFloatLabelPx);
        const QFontMetricsF fmFloat(floatFont);
        const qreal maxLabelWidth = std::max(0.0, outline.width() - 2 * kFloatLabelX);

        QRectF gap;
        QString floatingText;
        if (floats && !label.isEmpty()) {
            floatingText = fmFloat.elidedText(label, Qt::ElideRight, maxLabelWidth);
            const qreal w = fmFloat.horizontalAdvance(floatingText);
            gap = QRectF(outline.left() + kFloatLabelX - kLabelGap, 0, w + 2 * kLabelGap, 2 * top + 1);
        }
        QColor border = kIdleBorder;
        if (field_->isInvalid())
            border = AppThemes::current().errorOutline;
        else if (field_->hasFocusInside())
            // The focus must show on the dark page and on a dark dialog or
            // sheet too: there a light blue.
            border = AppThemes::isDark() ? AppColors::focusBlueDark : AppThemes::current().primary;

        p.save();
        if (!gap.isNull()) {
            QRegion clip(rect());
            clip -= QRegion(gap.toAlignedRect());
            p.setClipRegion(clip);
        }
        p.setPen(QPen(border, 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(roundedRectPath(outline, radii));
        p.restore();

        if (label.isEmpty()) return;
        // The label keeps its colour in every state; only the outline turns red.
        p.setPen(o.labelInTextColor ? AppThemes::current().text : AppColors::grey);
        if (floats) {
            p.setFont(floatFont);
            p.drawText(QRectF(outline.left() + kFloatLabelX, 0, gap.width() - 2 * kLabelGap, 2 * top),
                       Qt::AlignLeft | Qt::AlignVCenter, floatingText);
            return;
        }
        // At rest the label sits where the first line of text will be.
        const QWidget *ed = field_->editor();
        QRect line = ed->geometry();
        const QFont restFont = labelFont(kRestLabelPx);
        const QFontMetrics fm(restFont);
        int textLeft = line.left() + 2;
        if (field_->multi_) {
            const int m = int(field_->multi_->document()->documentMargin());
            line = QRect(line.left() + m, line.top() + m, line.width() - 2 * m, fm.height());
            textLeft = line.left() + 1;
        }
        p.setFont(restFont);
        const QString shown = fm.elidedText(label, Qt::ElideRight, std::max(0, line.width() - 4));
        const Qt::Alignment align = (o.centerText ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
        p.drawText(QRect(textLeft, line.top(), line.right() - textLeft, line.height()), align, shown);
    }

private:
    AppInputField *field_;
};

// The editor outlives this object's own part of the destruction (children
// go in ~QWidget) and still signals while it goes (its selection, its
// text): nothing of that may reach this field then.
AppInputField::~AppInputField() {
    if (line_) line_->disconnect(this);
    if (multi_) {
        multi_->disconnect(this);
        multi_->document()->documentLayout()->disconnect(this);
    }
}

AppInputField::AppInputField(const AppInputFieldOptions &options, QWidget *parent)
    : QWidget(parent), options_(options), controller_(options.textController) {
    if (options_.boundInteger) options_.isInteger = true;
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(4);

    frame_ = new InputFrame(this, this);
    auto *row = new QHBoxLayout(frame_);
    const QMargins pad = options_.contentPadding;
    row->setContentsMargins(options_.prefixIcon ? 12 : pad.left(), labelOverhang() + pad.top(), pad.right(),
                            pad.bottom());
    row->setSpacing(12);
    if (options_.prefixIcon) {
        // Grey, in the shade of it that stands 3:1 on the theme's surfaces.
        icon_ = makeIconLabel(*options_.prefixIcon, 22, AppThemes::current().readableOutline(AppColors::grey), frame_);
        icon_->setObjectName(QStringLiteral("fieldIcon"));
        connect(&AppThemes::instance(), &AppThemes::themeChanged, icon_, [icon = icon_, glyph = *options_.prefixIcon] {
            icon->setStyleSheet(iconStyleSheet(glyph.family, 22, AppThemes::current().readableOutline(AppColors::grey)));
        });
        row->addWidget(icon_, 0, Qt::AlignTop);
    }

    // Free text asks for the multi-line kind: without a line count the field
    // grows with its text, with more than one line it shows that many lines,
    // with one it is a single line. Numbers (the numeric kinds) are one line.
    const bool numericKind = isNumberField() || options_.keyboardKind == KeyboardKind::Number ||
                             options_.keyboardKind == KeyboardKind::Phone;
    const bool multiLine = !numericKind && (!options_.maxLines || *options_.maxLines > 1);
    const QString accessible = !options_.accessibleName.isEmpty() ? options_.accessibleName
                               : options_.label.isEmpty()         ? options_.hint
                                                                  : options_.label;
    if (multiLine) {
        multi_ = new QPlainTextEdit(frame_);
        multi_->setStyleSheet(kEditorSheet);
        multi_->setFrameShape(QFrame::NoFrame);
        multi_->setTabChangesFocus(true);
        multi_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setAccessibleRefusal(multi_, QString());
        multi_->setAccessibleName(accessible);
        // The viewport forwards the focus to the editor by a focus proxy; left
        // behind when the field's Tab order is set, it would catch Shift+Tab
        // from far away. A click on it reaches the editor without it.
        multi_->viewport()->setFocusProxy(nullptr);
        QFont f(QStringLiteral("Mulish"));
        f.setPixelSize(14);
        const QFontMetrics fm(f);
        const int m = int(multi_->document()->documentMargin());
        lineHeight_ = fm.lineSpacing();
        if (options_.maxLines) {
            multi_->setFixedHeight(*options_.maxLines * lineHeight_ + 2 * m + 2);
        } else {
            multi_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            multi_->setFixedHeight(lineHeight_ + 2 * m + 2);
            // Wrapped lines count too: the height follows the laid-out text.
            connect(multi_->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
                    &AppInputField::fitToText);
        }
        connect(multi_, &QPlainTextEdit::textChanged, this, [this] {
            if (settingText_) return;
            joinLines();
            enforceMultiLineRules();
            onUserEdit(multi_->toPlainText());
        });
        multi_->installEventFilter(this);
        row->addWidget(multi_, 1);
    } else {
        line_ = new QLineEdit(frame_);
        line_->setStyleSheet(kEditorSheet);
        line_->setFrame(false);
        setAccessibleRefusal(line_, QString());
        line_->setAccessibleName(accessible);
        line_->setAlignment((options_.centerText ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        const InputRules rules = inputRules();
        if (rules.maxLength || rules.numeric)
            line_->setValidator(new InputRulesValidator(
                rules, [this] { return lastValue_; }, [this] { return settingText_; }, line_));
        const bool numericKeys = options_.isNumeric || options_.keyboardKind == KeyboardKind::Number ||
                                 options_.keyboardKind == KeyboardKind::Phone;
        if (numericKeys) line_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        // Every change that is not ours is the user's: typed, pasted, undone,
        // or set by assistive technology (dictation, a screen reader's edit),
        // which never emits textEdited and would leave the bound number behind.
        connect(line_, &QLineEdit::textChanged, this, [this](const QString &t) {
            if (!settingText_) onUserEdit(t);
        });
        connect(line_, &QLineEdit::textChanged, this, [this] { rememberValue(); frame_->update(); });
        connect(line_, &QLineEdit::cursorPositionChanged, this, [this] { rememberValue(); });
        connect(line_, &QLineEdit::selectionChanged, this, [this] { rememberValue(); });
        line_->installEventFilter(this);
        row->addWidget(line_, 1, Qt::AlignVCenter);
    }
    outer->addWidget(frame_);

    error_ = new QLabel(this);
    error_->setObjectName(QStringLiteral("fieldError"));
    error_->setTextFormat(Qt::PlainText);
    error_->setWordWrap(true);
    error_->setStyleSheet(textStyleSheet(12, 400, AppThemes::current().messageText) + QStringLiteral(" padding-left: 12px;"));
    error_->hide();
    outer->addWidget(error_);
    if (multi_ && options_.maxLength) {
        // The count against the limit, as fields with a limit show it, and
        // a note when text went past it (it is refused, not cut silently).
        auto *row = new QHBoxLayout;
        row->setContentsMargins(12, 0, 12, 0);
        limitNote_ = new QLabel(this);
        limitNote_->setObjectName(QStringLiteral("limitNote"));
        limitNote_->setTextFormat(Qt::PlainText);
        limitNote_->setWordWrap(true);
        limitNote_->setStyleSheet(textStyleSheet(12, 400, AppThemes::current().messageText));
        limitNote_->hide();
        row->addWidget(limitNote_, 1);
        counter_ = new QLabel(this);
        counter_->setObjectName(QStringLiteral("lengthCounter"));
        counter_->setStyleSheet(textStyleSheet(12, 400, AppThemes::current().text));
        counter_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(counter_, 0, Qt::AlignRight | Qt::AlignTop);
        outer->addLayout(row);
        updateCounter(false);
    }
    // In a row taller than this field (a neighbour shows its message), the
    // outline stays at the top, level with the neighbour's.
    outer->addStretch(1);

    // The outline never gives up height to the message below it (a layout
    // short of room used to squeeze it and clip the text).
    frame_->setMinimumHeight(frame_->layout()->minimumSize().height());
    frame_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    setFocusProxy(editor());
    // The field takes the focus as its editor does, so that the Tab order can
    // be set on the field as a whole (see chainTabOrder); the focus itself
    // always goes on to the editor.
    setFocusPolicy(editor()->focusPolicy());
    // Its height is what it needs (outline, and the message when shown); in
    // a taller row it takes the row's height with its content at the top.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);

    if (controller_) {
        setEditorText(controller_->text());
        connect(controller_, &TextFieldController::textChanged, this, [this](const QString &t, bool) {
            if (t != text() && t != storedText(text())) setEditorText(t);
        });
    }
    updatePlaceholder();
    connect(&AppThemes::instance(), &AppThemes::themeChanged, frame_, qOverload<>(&QWidget::update));
}

AppInputField *AppInputField::numeric(const QString &label, ObservableDouble *bound, TextFieldController *text,
                                      QWidget *parent) {
    AppInputFieldOptions o;
    o.label = label;
    o.hint = label;
    o.isNumeric = true;
    o.boundNumber = bound;
    o.textController = text;
    o.keyboardKind = KeyboardKind::Number;
    return new AppInputField(o, parent);
}

InputRules AppInputField::inputRules() const {
    InputRules r;
    r.numeric = options_.isNumeric;
    if (options_.isNumeric)
        r.maxLength = options_.numericMaxLength.value_or(8);
    else
        r.maxLength = options_.maxLength;
    return r;
}

QWidget *AppInputField::editor() const { return line_ ? static_cast<QWidget *>(line_) : multi_; }

QString AppInputField::text() const { return line_ ? line_->text() : multi_->toPlainText(); }

void AppInputField::setEditorText(const QString &t) {
    if (t == text()) return;
    const bool before = isInvalid();
    settingText_ = true;
    if (line_)
        line_->setText(t);
    else
        multi_->setPlainText(t);
    settingText_ = false;
    rememberValue();
    if (multi_) lastValue_.text = multi_->toPlainText();
    updateCounter(false);
    // The mark follows the text; the bound number stays as it is.
    if (isNumberField()) {
        if (t.isEmpty())
            unparsable_ = false;
        else if (options_.isInteger)
            unparsable_ = !parseInteger(t).has_value();
        else
            unparsable_ = !parseNumber(options_.isNumeric ? t : t.trimmed()).has_value();
    }
    updatePlaceholder();
    updateInvalidProperty(before);
    frame_->update();
}

void AppInputField::setText(const QString &t) {
    if (controller_)
        controller_->setText(t);  // reaches this field through the controller
    else
        setEditorText(t);
    if (controller_ && text() != t) setEditorText(t);
}

void AppInputField::rememberValue() {
    if (!line_) return;
    lastValue_.text = line_->text();
    if (line_->hasSelectedText()) {
        lastValue_.selectionStart = line_->selectionStart();
        lastValue_.selectionEnd = line_->selectionEnd();
    } else {
        lastValue_.selectionStart = lastValue_.selectionEnd = line_->cursorPosition();
    }
}

void AppInputField::fitToText() {
    if (!multi_ || options_.maxLines) return;
    // QPlainTextEdit's layout counts lines (visual ones included) as its size.
    const int lines = std::max(1, int(multi_->document()->documentLayout()->documentSize().height()));
    const int m = int(multi_->document()->documentMargin());
    const int h = lines * lineHeight_ + 2 * m + 2;
    if (multi_->height() == h && multi_->minimumHeight() == h) return;
    multi_->setFixedHeight(h);
    frame_->setMinimumHeight(frame_->layout()->minimumSize().height());
    frame_->updateGeometry();
    updateGeometry();
}

void AppInputField::enforceMultiLineRules() {
    if (!options_.maxLength) return;
    const QString now = multi_->toPlainText();
    const auto out = applyInputRules(lastValue_, EditingValue{now, 0, 0}, InputRules{options_.maxLength, false});
    const QString kept = out ? out->text : lastValue_.text;
    const bool refused = kept != now;
    if (refused) {
        settingText_ = true;
        const int cursor = std::min(int(kept.size()), multi_->textCursor().position());
        multi_->setPlainText(kept);
        QTextCursor c = multi_->textCursor();
        c.setPosition(cursor);
        multi_->setTextCursor(c);
        settingText_ = false;
    }
    lastValue_.text = kept;
    lastValue_.selectionStart = lastValue_.selectionEnd = multi_->textCursor().position();
    updateCounter(refused);
}

void AppInputField::updateCounter(bool refused) {
    if (!counter_) return;
    const int limit = *options_.maxLength;
    const int length = int(multi_->toPlainText().size());
    counter_->setText(QStringLiteral("%1/%2").arg(length).arg(limit));
    counter_->setAccessibleName(counter_->text());
    if (refused) {
        // The forms with a limit (the feedback message) are English only.
        limitNote_->setText(QStringLiteral("At most %1 characters: the rest was not added.").arg(limit));
        limitNote_->show();
        multi_->setAccessibleDescription(limitNote_->text());
    } else if (limitNote_->isVisible() && length < limit) {
        limitNote_->hide();
        multi_->setAccessibleDescription(QString());
    }
}

bool AppInputField::isOneLine() const { return multi_ && !options_.maxLines; }

QString AppInputField::storedText(const QString &t) const {
    if (!isOneLine() || options_.keepOuterBlanks) return t;
    const QString trimmed = t.trimmed();
    return trimmed.isEmpty() ? t : trimmed;
}

bool AppInputField::joinLines() {
    if (!isOneLine()) return false;
    QString now = multi_->toPlainText();
    bool changed = false;
    for (QChar &ch : now) {
        if (ch == QLatin1Char('\n') || ch == QLatin1Char('\r') || ch == QChar::LineSeparator ||
            ch == QChar::ParagraphSeparator) {
            ch = QLatin1Char(' ');
            changed = true;
        }
    }
    if (!changed) return false;
    const int cursor = multi_->textCursor().position();
    settingText_ = true;
    multi_->setPlainText(now);
    QTextCursor c = multi_->textCursor();
    c.setPosition(std::min(cursor, int(now.size())));
    multi_->setTextCursor(c);
    settingText_ = false;
    return true;
}

bool AppInputField::isNumberField() const {
    return options_.isNumeric || options_.boundNumber || options_.boundInteger;
}

void AppInputField::onUserEdit(const QString &t) {
    if (multi_ && options_.maxLength == std::nullopt) lastValue_.text = t;
    const bool before = isInvalid();
    if (controller_) controller_->setTextFromUser(storedText(t));
    applyToBound(t);
    // A message from the last validation goes once the user edits the field.
    if (!errorText_.isEmpty()) setErrorText(QString());
    updatePlaceholder();
    updateInvalidProperty(before);
    frame_->update();
    emit textEdited(t);
}

void AppInputField::applyToBound(const QString &t) {
    if (!isNumberField()) return;
    // A text that does not read as a number counts as no number (0) and
    // marks the field, so that a validated form refuses it.
    double value = 0.0;
    bool parsed = true;
    if (!t.isEmpty()) {
        if (options_.isInteger) {
            const auto v = parseInteger(t);
            parsed = v.has_value();
            if (v) value = double(*v);
        } else {
            const auto v = parseNumber(options_.isNumeric ? t : t.trimmed());
            parsed = v.has_value();
            if (v) value = *v;
        }
    }
    unparsable_ = !parsed;
    if (options_.boundInteger)
        options_.boundInteger->set(int(std::clamp(value, double(std::numeric_limits<int>::min()),
                                                  double(std::numeric_limits<int>::max()))));
    if (options_.boundNumber) options_.boundNumber->set(value);
}

void AppInputField::setErrorText(const QString &t) {
    errorText_ = t;
    // Readable on the page, cards and dialogs of the theme now in effect.
    if (!t.isEmpty())
        error_->setStyleSheet(textStyleSheet(12, 400, AppThemes::current().messageText) + QStringLiteral(" padding-left: 12px;"));
    error_->setText(t);
    error_->setVisible(!t.isEmpty());
    // The editor is what assistive technology meets: refused, with the message.
    setAccessibleRefusal(editor(), t);
}

void AppInputField::updateInvalidProperty(bool before) {
    const bool now = isInvalid();
    if (before == now) return;
    frame_->update();
    emit invalidChanged(now);
}

bool AppInputField::validate() {
    const bool before = isInvalid();
    const QString shown = text();
    QString message;
    if (unparsable_ && !shown.isEmpty())
        message = options_.unparsableMessage.value_or(t("valid_number"));
    else if (options_.requiredMessage && shown.isEmpty())
        message = *options_.requiredMessage;
    setErrorText(message);
    updateInvalidProperty(before);
    return message.isEmpty();
}

void AppInputField::clearError() {
    const bool before = isInvalid();
    setErrorText(QString());
    updateInvalidProperty(before);
}

bool AppInputField::hasFocusInside() const { return editor()->hasFocus(); }

bool AppInputField::labelFloats() const { return hasFocusInside() || !text().isEmpty(); }

void AppInputField::updatePlaceholder() {
    // With a label the hint shows only while the label floats over an empty field.
    const bool showHint = options_.label.isEmpty() || (hasFocusInside() && text().isEmpty());
    const QString hint = showHint ? options_.hint : QString();
    if (line_ && line_->placeholderText() != hint) line_->setPlaceholderText(hint);
    if (multi_ && multi_->placeholderText() != hint) multi_->setPlaceholderText(hint);
}

bool AppInputField::eventFilter(QObject *watched, QEvent *event) {
    if (watched == multi_ && isOneLine() && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (isSignalConnected(QMetaMethod::fromSignal(&AppInputField::returnPressed)))
                emit returnPressed();
            else
                focusNextChild();
            return true;
        }
    }
    if (watched == editor() && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        updatePlaceholder();
        frame_->update();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orrin
