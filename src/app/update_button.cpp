// The update button of the home app bar and its dialog.
#include "app/controls/colored_button.h"
#include "app/controls/return_press.h"
#include "app/controls/icon_font.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/ui/dialogs.h"
#include "app/update_controller.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace orrin {

namespace {

constexpr IconGlyph kUpdateGlyph{0xE923, IconFamily::Material};  // "update"
const QColor kOrange{0xFF, 0x98, 0x00};

// A white glyph in an orange circle with a red dot at its top-right.
class UpdateIconButton : public QToolButton {
public:
    explicit UpdateIconButton(QWidget *parent) : QToolButton(parent) {
        setObjectName(QStringLiteral("updateButton"));
        setToolTip(QStringLiteral("Update available"));
        setAccessibleName(QStringLiteral("Update available"));
        setCursor(Qt::PointingHandCursor);
        setFixedSize(44, 44);
        setFocusPolicy(Qt::StrongFocus);
        pressOnReturn(this);
    }

protected:
    // Everything is placed by hand inside the fixed 44 by 44 square, so a change of the button's
    // size means changing these rectangles too. The circle spans 8 to 36 on both axes, which
    // leaves a margin for the focus ring.
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF circle(8, 8, 28, 28);
        p.setPen(Qt::NoPen);
        p.setBrush(isDown() ? kOrange.darker(115) : kOrange);
        p.drawEllipse(circle);
        p.setFont(iconFont(kUpdateGlyph.family, 20));
        p.setPen(AppColors::white);
        p.drawText(circle, Qt::AlignCenter, kUpdateGlyph.text());
        QPen ring(AppColors::white, 1.5);
        p.setPen(ring);
        p.setBrush(AppColors::errorRed);
        // With the circle's right edge at 36 and its top at 8, the dot covers x 28 to 38 and y 6
        // to 16, overlapping the circle's rim. The white pen set above separates red from orange.
        p.drawEllipse(QRectF(circle.right() - 8, circle.top() - 2, 10, 10));
        if (hasFocus()) {
            // The ring spans 3 to 41 and its pen is 2 wide, so it reaches from 2 to 42 and is not
            // clipped by the widget's edge.
            p.setPen(QPen(AppColors::white, 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(3, 3, 38, 38));
        }
    }
};

QPushButton *dialogButton(const QString &text, const QColor &bg, QWidget *parent) {
    auto *b = new QPushButton(text, parent);
    pressOnReturn(b);
    b->setAccessibleName(text);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(40);
    // The base rule removes the border and the outline, so the :focus rule is what shows keyboard
    // users where they are. %1 is the normal background, %2 the darker pressed one and %3 the
    // focus border.
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: #FFFFFF; border: none; outline: none; border-radius: 16px;"
                                    " font-size: 15px; font-weight: 600; padding: 8px 20px; }"
                                    "QPushButton:pressed { background: %2; }"
                                    "QPushButton:focus { border: 2px solid %3; }")
                         .arg(cssColor(bg), cssColor(bg.darker(115)), cssColor(AppColors::black)));
    return b;
}

// The notes in a frameless, see-through scroll area: as tall as the text up
// to kNotesMaxHeight, then scrolling, so that long notes keep the buttons
// on screen.
constexpr int kNotesMaxHeight = 320;
// The dialog must already have its layout, margins and minimum width, and the label its text, font
// and word wrap, because the height is computed here once and then fixed. The scroll area takes
// ownership of the label.
QWidget *scrollableNotes(QLabel *notes, QDialog *dialog) {
    auto *scroll = new QScrollArea(dialog);
    scroll->setObjectName(QStringLiteral("updateNotesScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the label follow the viewport's width, so the text wraps there instead of running out
    // sideways, where no scroll bar is offered.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(notes);
    scroll->viewport()->setAutoFillBackground(false);
    // The dialog is white in both themes: no page colour behind the notes.
    scroll->setStyleSheet(QStringLiteral("QScrollArea#updateNotesScroll, QScrollArea#updateNotesScroll > QWidget,"
                                         " QScrollArea#updateNotesScroll > QWidget > QWidget { background: transparent; }"));
    notes->setAutoFillBackground(false);
    // With a minimum width of 420 and side margins of 16 each, the text is measured at 388. Notes
    // that need 200 get a height of 200; notes that need 900 get 320 and scroll.
    const int width = dialog->minimumWidth() - dialog->layout()->contentsMargins().left() -
                      dialog->layout()->contentsMargins().right();
    scroll->setFixedHeight(std::min(notes->heightForWidth(width), kNotesMaxHeight));
    return scroll;
}

}  // namespace

// Returns a button that shows itself only while an offer exists and no download runs. The click
// handler holds the plain controller pointer, so the controller must live as long as the button
// can be clicked.
QWidget *buildUpdateButton(UpdateController *controller, QWidget *parent) {
    auto *button = new UpdateIconButton(parent);
    auto refresh = [button, controller] {
        button->setVisible(controller->updateAvailable.get() && !controller->isDownloading.get());
    };
    // Visibility depends on two values, so a change of either one recomputes it. The button is the
    // context object, which ends these connections when it is destroyed.
    QObject::connect(&controller->updateAvailable, &ObservableBase::changed, button, refresh);
    QObject::connect(&controller->isDownloading, &ObservableBase::changed, button, refresh);
    QObject::connect(button, &QToolButton::clicked, button, [button, controller] { showUpdateDialog(controller, button); });
    // The signals report later changes only; this call sets the state the button starts in.
    refresh();
    return button;
}

// The version and the notes are copied into labels here, so a dialog that is already open does not
// follow later changes in the controller. Without a context the dialog has no parent.
void showUpdateDialog(UpdateController *controller, QWidget *context) {
    auto *dialog = new QDialog(context ? context->window() : nullptr);
    dialog->setObjectName(QStringLiteral("updateDialog"));
    dialog->setWindowTitle(QStringLiteral("Update available"));
    // White with black texts in both themes; DialogHost draws the panel.
    dialog->setProperty("surfaceColor", QColor(AppColors::white));
    auto *col = new QVBoxLayout(dialog);
    col->setContentsMargins(16, 32, 16, 16);
    col->setSpacing(0);
    auto *title = makeTextLabel(QStringLiteral("Update available"), 18, 400, dialog, AppColors::black);
    title->setObjectName(QStringLiteral("dialogTitle"));
    title->setAlignment(Qt::AlignCenter);
    col->addWidget(title);
    col->addSpacing(16);
    auto *version = makeTextLabel(QStringLiteral("A new version is available: ") + controller->latestVersion, 16, 600,
                                  dialog, AppColors::black);
    version->setObjectName(QStringLiteral("updateVersion"));
    version->setAlignment(Qt::AlignCenter);
    version->setWordWrap(true);
    col->addWidget(version);
    col->addSpacing(20);
    auto *notes = makeTextLabel(controller->notesShown(), 16, 600, dialog, AppColors::black);
    notes->setObjectName(QStringLiteral("updateNotes"));
    notes->setAlignment(Qt::AlignCenter);
    notes->setWordWrap(true);
    notes->setTextFormat(Qt::PlainText);  // server text is never rich text
    // Has to precede scrollableNotes, which derives the width of the text from it.
    dialog->setMinimumWidth(420);
    col->addWidget(scrollableNotes(notes, dialog));
    col->addSpacing(20);
    auto *row = new QHBoxLayout;
    row->setSpacing(16);
    auto *later = dialogButton(QStringLiteral("Later"), AppColors::grey, dialog);
    later->setObjectName(QStringLiteral("updateLater"));
    auto *install = dialogButton(QStringLiteral("Update and restart"), AppColors::primaryBlue, dialog);
    install->setObjectName(QStringLiteral("updateInstall"));
    row->addWidget(later, 1);
    row->addWidget(install, 1);
    col->addLayout(row);
    // Later changes nothing in the controller: the offer stands and the button stays visible.
    QObject::connect(later, &QPushButton::clicked, dialog, &QDialog::reject);
    // The dialog may outlive the controller, so the handler holds a guarded pointer that turns
    // null when the controller is destroyed.
    QPointer<UpdateController> c(controller);
    QObject::connect(install, &QPushButton::clicked, dialog, [dialog, c] {
        // The dialog closes first, so that the progress overlay raised by the download does not
        // compete with it.
        dialog->accept();
        if (c) c->downloadAndInstallUpdate();
    });
    DialogHost::open(dialog);
    // The dialog opens on its action: the notes above it are read, not worked.
    install->setFocus(Qt::OtherFocusReason);
}

}  // namespace orrin
