/*
 * Builds the trim-correction part of a tank form as Qt widgets laid over one shared controller,
 * which holds the state and does the arithmetic. Edits go from input cells, switch, radios and
 * drop-down into the controller's fields and observables; its signals come back and make the
 * widgets show the new state. Each widget that mirrors an observable connects to it and then runs
 * its follow or refresh method once, so the first display and later changes take the same path.
 * Result boxes hold a function instead of a number, and it is asked again whenever the controller
 * reports changed inputs. Input cells must be created in reading order and placed in their grids
 * before the tab order is chained.
 */
#include "modules/tanks/tank_correction_panels.h"

#include "app/controls/accessible_overrides.h"
#include "app/controls/app_combo_box.h"
#include "app/controls/app_input_field.h"
#include "app/controls/link_button.h"
#include "app/controls/colored_button.h"
#include "app/controls/focus_chain.h"
#include "app/controls/icon_font.h"
#include "app/controls/result_box.h"
#include "app/controls/text_style.h"
#include "app/controls/themed_panel.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace orrin {

namespace {

const QColor kLoadedGreen(0x2E, 0x9D, 0x5B);
// What assistive technology calls the method drop-down.
// What a shown cell says while its figure has no value.
const QString kNoResultText = QStringLiteral("—");

// The part of a cell label before its unit: "Trim, m" -> "Trim".
QString baseOf(const QString &label) { return label.section(QStringLiteral(", "), 0, 0); }
// Lets a label stand in the middle of an accessible name: "Trim" becomes "trim" in "Sounding 2,
// trim 1". An empty string comes back as it is, since it has no first character to change.
QString lowerFirst(QString s) {
    if (!s.isEmpty()) s[0] = s[0].toLower();
    return s;
}

// The line is made without a parent; the layout it is added to gives it one. The style sheet
// selects by object name, so the rule stays with this frame, and the part-transparent grey lets
// the background show through in either theme.
QWidget *makeDivider() {
    auto *line = new QFrame;
    line->setObjectName(QStringLiteral("tankDivider"));
    line->setFixedHeight(1);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    line->setStyleSheet(QStringLiteral("QFrame#tankDivider { background: rgba(158, 158, 158, 110); border: none; }"));
    return line;
}

// Installs a marginless vertical layout on w, which must not have a layout yet: Qt refuses a
// second one. Spacing is 0 by default, so the gaps between parts come from explicit addSpacing
// calls.
QVBoxLayout *column(QWidget *w, int spacing = 0) {
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(spacing);
    return v;
}

}  // namespace

// ---------------------------------------------------------------------------
// Labels

TankPanelLabels TankPanelLabels::ballast() {
    // The values are positional and follow the field order of the struct, so a field added or
    // moved there has to be matched in both label sets.
    return {QStringLiteral("Trim"),  QStringLiteral("Sounding"), QStringLiteral("vol"), QStringLiteral("m, cm"),
            QStringLiteral("Sounding"), QStringLiteral("Volume"), true, false};
}

// These labels carry their units, which baseOf cuts off for accessible names: "Sound, m" gives
// "Sound", and a grid cell is then called "Sound 2, trim 1".
TankPanelLabels TankPanelLabels::oil() {
    return {QStringLiteral("Trim, m"),  QStringLiteral("Sound, m"),   QStringLiteral("vol, m³"),
            QStringLiteral("mtr, m"),   QStringLiteral("Sound, m"),   QStringLiteral("Volume, m³"),
            false,                      true};
}

// ---------------------------------------------------------------------------
// Switch

TankSwitch::TankSwitch(const QString &accessibleName, QWidget *parent) : QCheckBox(parent) {
    // Drawn over all of its box: that is where assistive technology points.
    setAccessibleRectWhole(this);
    setAccessibleName(accessibleName);
    setCursor(Qt::PointingHandCursor);
    // The colours are looked up on every paint, so a repaint is all a theme change needs.
    // qOverload picks the update() without arguments.
    connect(&AppThemes::instance(), &AppThemes::themeChanged, this, qOverload<>(&QWidget::update));
}

QSize TankSwitch::sizeHint() const { return {52, 32}; }

// The whole box takes the click, matching what paintEvent draws; the check box's own hit area
// follows the style's indicator and text, which are not drawn here.
bool TankSwitch::hitButton(const QPoint &pos) const { return rect().contains(pos); }

// Draws everything itself without calling the base class, so no style indicator appears. At the
// hinted 52 x 32 the track is 46 x 22, from x 3 to 49, and the knob is 22 - 4 = 18 across. Its
// left edge is at 49 - 18 - 2 = 29 when on and at 3 + 2 = 5 when off, which leaves a 2 pixel rim
// at either end.
void TankSwitch::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(3, 5, -3, -5);
    const bool on = isChecked();
    const QColor trackColor = on ? AppColors::primaryBlue : (AppThemes::isDark() ? AppColors::greyDark : AppColors::greyLight);
    p.setPen(Qt::NoPen);
    p.setBrush(trackColor);
    p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    const qreal d = track.height() - 4;
    const qreal x = on ? track.right() - d - 2 : track.left() + 2;
    p.setBrush(AppColors::white);
    p.drawEllipse(QRectF(x, track.top() + 2, d, d));
    if (hasFocus()) {
        p.setPen(QPen(AppThemes::current().focusRing, 2));
        p.setBrush(Qt::NoBrush);
        // The ring lies outside the track, 1 pixel in from the box. At the hinted height it is 30
        // high, so a radius of 15 gives it fully round ends.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 15, 15);
    }
}

// ---------------------------------------------------------------------------
// Method drop-down

TankCorrectionMethodDropdown::TankCorrectionMethodDropdown(TankControllerBase *controller, QWidget *parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("correctionMethodDropdown"));
    const QString label = t("dropdown_button_form");
    QVBoxLayout *col = column(this, 4);
    caption_ = makeTextLabel(label, 12, 400, this, AppColors::grey);
    caption_->setContentsMargins(12, 0, 0, 0);
    // The height is fixed while the caption still has its text. refresh() empties the caption when
    // nothing is chosen, and without this the combo box could shift up and down.
    caption_->setFixedHeight(caption_->sizeHint().height());
    col->addWidget(caption_);
    combo_ = new AppComboBox(this);
    combo_->setObjectName(QStringLiteral("correctionMethod"));
    combo_->setAccessibleName(t("tank_correction_method"));
    combo_->setPlaceholderText(label);
    combo_->setMinimumHeight(52);
    combo_->setCursor(Qt::PointingHandCursor);
    combo_->setStyleSheet(QStringLiteral("QComboBox { background: transparent; border: 1px solid #BDBDBD;"
                                         " border-radius: 16px; padding: 6px 14px; font-size: 15px; }"
                                         "QComboBox:focus { border: 2px solid %1; }")
                              .arg(AppColors::primaryBlue.name()));
    // The items go in before currentIndexChanged is connected, so an index change caused by
    // filling the list cannot overwrite the controller's choice.
    combo_->addItems(controller->methodChoices);
    caption_->setBuddy(combo_);
    col->addWidget(combo_);
    // Index -1 means that no item is selected and is not written back. The item's text, not its
    // index, is what the controller stores.
    connect(combo_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) controller_->selectInterp.set(combo_->itemText(index));
    });
    connect(&controller->selectInterp, &ObservableBase::changed, this, &TankCorrectionMethodDropdown::refresh);
    refresh();
}

// Brings the controller's choice into the combo box. An empty value gives index -1, and so does a
// text that is not in the list, because findText returns -1 for it; both show the placeholder.
void TankCorrectionMethodDropdown::refresh() {
    const QString value = controller_->selectInterp();
    {
        // Without the blocker, setting the index would emit currentIndexChanged and write to
        // selectInterp again from within its own change signal.
        const QSignalBlocker block(combo_);
        combo_->setCurrentIndex(value.isEmpty() ? -1 : combo_->findText(value));
    }
    // The placeholder already shows the same text while nothing is chosen, so the caption appears
    // only once an item has taken the placeholder's place.
    caption_->setText(combo_->currentIndex() >= 0 ? t("dropdown_button_form") : QString());
}

// ---------------------------------------------------------------------------
// File block

TankFileBlock::TankFileBlock(TankControllerBase *controller, TankTableKind kind, const QString &description,
                             const QString &linkText, QWidget *parent)
    : QWidget(parent), controller_(controller), kind_(kind) {
    // The kind's text does two jobs: it ends the object names, which tells the widgets of
    // different blocks apart, and it is the argument the controller gets for downloads and
    // uploads.
    const QString kindText = tankTableKindText(kind);
    setObjectName(QStringLiteral("fileBlock") + kindText);
    QVBoxLayout *col = column(this);

    auto *box = new ThemedPanel(8, PanelShade::Grey, this);
    auto *boxCol = new QVBoxLayout(box);
    boxCol->setContentsMargins(16, 12, 16, 8);
    boxCol->setSpacing(8);
    QLabel *text = makeTextLabel(description, 16, 400, box);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    boxCol->addWidget(text);
    auto *downloadRow = new QHBoxLayout;
    downloadRow->addStretch(1);
    downloadRow->addWidget(makeTextLabel(t("download"), 16, 800, box));
    download_ = makeLinkButton(linkText, AppColors::errorRed, box);
    download_->setObjectName(QStringLiteral("download") + kindText);
    download_->setAccessibleName(t("download") + linkText);  // as the row reads
    connect(download_, &QPushButton::clicked, this, [this, kindText] { controller_->downloadTableTemplate(kindText); });
    downloadRow->addWidget(download_);
    downloadRow->addStretch(1);
    boxCol->addLayout(downloadRow);
    col->addWidget(box);
    col->addSpacing(16);

    auto *uploadRow = new QHBoxLayout;
    uploadRow->addStretch(1);
    uploadRow->addWidget(makeTextLabel(t("upload"), 16, 800, this));
    upload_ = makeLinkButton(linkText, AppColors::primaryBlue, this);
    upload_->setObjectName(QStringLiteral("upload") + kindText);
    upload_->setAccessibleName(t("upload") + linkText);
    // window() is evaluated at the click, not here: during construction the block may not yet sit
    // in its final top-level window.
    connect(upload_, &QPushButton::clicked, this, [this, kindText] { controller_->pickTableFile(kindText, window()); });
    uploadRow->addWidget(upload_);
    loaded_ = makeIconLabel(Glyphs::check, 24, kLoadedGreen, this);
    loaded_->setObjectName(QStringLiteral("loaded") + kindText);
    loaded_->setAccessibleName(linkText + QStringLiteral(" loaded"));
    uploadRow->addWidget(loaded_);
    uploadRow->addStretch(1);
    col->addLayout(uploadRow);

    // The button and the gaps around it share one holder widget. Hiding the holder takes away the
    // 8 above and the 16 below as well; spacing added straight to the outer column would stay
    // behind.
    applyPlace_ = new QWidget(this);
    QVBoxLayout *applyCol = column(applyPlace_);
    applyCol->addSpacing(8);
    // Apply has a separate controller method for each kind, so a new table kind needs its own case
    // here. The callback reads kind_ at the click and can use this, as the button is a descendant
    // of the block.
    apply_ = new ColoredButton(t("apply").toUpper(), AppColors::primaryBlue, AppColors::white, [this] {
        switch (kind_) {
        case TankTableKind::VolumeTrim:
            controller_->applyVolumeTrimTable();
            break;
        case TankTableKind::Sounding:
            controller_->applySoundingTable();
            break;
        case TankTableKind::Volume:
            controller_->applyVolumeTable();
            break;
        }
    }, applyPlace_);
    apply_->setObjectName(QStringLiteral("apply") + kindText);
    // setStyleSheet replaces what was there, so the font size is appended to the button's existing
    // sheet to keep its colours.
    apply_->setStyleSheet(apply_->styleSheet() + QStringLiteral(" QPushButton { font-size: 16px; }"));
    applyCol->addWidget(apply_);
    applyCol->addSpacing(16);
    col->addWidget(applyPlace_);

    col->addSpacing(4);
    col->addWidget(makeDivider());
    col->addSpacing(16);

    connect(&controller->fileUploaded(kind), &ObservableBase::changed, this, &TankFileBlock::follow);
    follow();
}

// One flag drives both the check mark and the apply button, so they appear and disappear together.
// The upload link stays visible, and another file can be picked at any time.
void TankFileBlock::follow() {
    const bool uploaded = controller_->fileUploaded(kind_)();
    loaded_->setVisible(uploaded);
    applyPlace_->setVisible(uploaded);
}

// ---------------------------------------------------------------------------
// Panels

TankPanelBase::TankPanelBase(TankControllerBase *controller, const TankPanelLabels &labels, QWidget *parent)
    : QWidget(parent), controller_(controller), labels_(labels) {
    // Connected before any result box exists; until then refreshShown() walks an empty list.
    connect(controller, &TankControllerBase::calcInputsChanged, this, &TankPanelBase::refreshShown);
}

// Binds a field directly to the controller's input through pointers to its number and text, so
// that input must outlive the field. The name has to be one the controller has a cell for, since
// the result is used at once. It also becomes the object name, which is what cellField() searches
// by.
AppInputField *TankPanelBase::cellInput(const char *name, const QString &label, const QString &accessibleName) {
    TankInput *in = controller_->cell(QString::fromLatin1(name));
    AppInputFieldOptions o;
    o.label = label;
    // With the ballast labels the label doubles as the hint; with the oil labels the hint stays
    // empty.
    o.hint = labels_.hintsAsLabels ? label : QString();
    o.isNumeric = true;
    o.boundNumber = &in->value;
    o.textController = &in->text;
    auto *field = new AppInputField(o, this);
    field->setObjectName(QString::fromLatin1(name));
    field->editor()->setAccessibleName(accessibleName);
    // A label such as "vol" is shared by several cells, so the name says which cell it is and the
    // label is kept as description. Where both are equal, a description would only be read twice.
    if (accessibleName != label) field->editor()->setAccessibleDescription(label);
    // The order of this list is the Tab order, so the order of cellInput() calls matters.
    cells_.append(field);
    return field;
}

// Keeps the value function for as long as the panel lives, so it must capture only what lasts that
// long, such as the controller pointer, and no local by reference. The interpolated flag changes
// nothing but the border colour.
ResultBox *TankPanelBase::shownCell(const QString &accessibleName, std::function<std::optional<double>()> value,
                                    bool interpolated) {
    ResultBoxOptions o;
    o.height = 54;
    if (interpolated) o.borderColor = AppColors::errorRed;
    o.placeholder = kNoResultText;
    o.accessibleName = accessibleName;
    auto *box = new ResultBox(o, this);
    shown_.append({box, std::move(value)});
    // Gives the new box its figure right away instead of at the next input change. The boxes made
    // earlier are evaluated again too, so value functions should have no side effects.
    refreshShown();
    return box;
}

// The test is whether a value is present, not whether it is nonzero: a result of 0 is shown as a
// figure, and only an empty optional clears the box. A box that has been destroyed leaves a null
// QPointer and is skipped.
void TankPanelBase::refreshShown() {
    for (const Shown &s : shown_) {
        if (!s.box) continue;
        if (const std::optional<double> v = s.value())
            s.box->setValue(*v);
        else
            s.box->clearValue();
    }
}

AppInputField *TankPanelBase::cellField(const QString &name) const {
    for (AppInputField *f : cells_)
        if (f->objectName() == name) return f;
    return nullptr;
}

QList<QWidget *> TankPanelBase::cellEditors() const {
    QList<QWidget *> out;
    for (AppInputField *f : cells_) out << f->editor();
    return out;
}

void TankPanelBase::chainTabOrder() {
    // The cells were made in reading order (a grid row by row); the chain
    // follows it from the last focusable control before them. Each grid is
    // chained on its own: what stands between two grids (a file block's
    // links) keeps its place, and no grid's last cell leads back into it.
    // The cells move as whole fields (orrin::chainTabOrder).
    QList<QWidget *> grid;
    // Grids are told apart by the parent widget of their cells. A cell is created as a child of
    // the panel and gets its grid as parent when the layout takes it, so this must run after the
    // cells are placed; before that they would all count as one grid.
    for (AppInputField *cell : cells_) {
        if (!grid.isEmpty() && grid.last()->parentWidget() != cell->parentWidget()) {
            orrin::chainTabOrder(grid);
            grid.clear();
        }
        grid << cell;
    }
    // The loop chains a run only when the next grid begins, so the last run is still open here.
    // The orrin:: prefix is needed because this member function hides the free function of the
    // same name.
    orrin::chainTabOrder(grid);
}

// Cell numbers count the places of a 4 x 4 grid from 0, row by row: number = 4 * row + column.
// Place 7 is row 1, column 3, and place 13 is row 3, column 1. Places 8 and 10 hold result boxes
// instead of inputs, and the remaining places stay empty.
QWidget *TankPanelBase::trimGrid(const char *prefix, const QString &valueLabel, const QString &resultName,
                                 std::function<std::optional<double>()> result) {
    const QString trim = baseOf(labels_.trim);
    const QString sounding = baseOf(labels_.sounding);
    // Returns a temporary QByteArray. Its constData() is valid until the end of the full
    // expression, which is long enough because cellInput() copies the name into strings.
    auto name = [prefix](int place) { return QByteArray(prefix) + QByteArray::number(place); };
    // Row and column here count soundings and trims from 1, not lines of the layout: valueName(2,
    // 1) is "Sounding 2, trim 1" with the ballast labels, and that cell sits in layout row 3,
    // column 1.
    auto valueName = [&](int row, int col) {
        return QStringLiteral("%1 %2, %3 %4").arg(sounding).arg(row).arg(lowerFirst(trim)).arg(col);
    };
    TankControllerBase *c = controller_;
    auto *grid = new QWidget(this);
    grid->setObjectName(QString::fromLatin1(prefix) + QStringLiteral("Grid"));
    auto *g = new QGridLayout(grid);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(16);
    // Equal stretch shares the width evenly among the four columns, so the inputs on either side
    // of the result column line up alike.
    for (int col = 0; col < 4; ++col) g->setColumnStretch(col, 1);
    // Row 1: the two trims around the true trim.
    g->addWidget(cellInput(name(1).constData(), labels_.trim, trim + QStringLiteral(" 1")), 0, 1);
    g->addWidget(shownCell(QStringLiteral("True trim"), [c] { return c->trueTrim.value(); }, false), 0, 2);
    g->addWidget(cellInput(name(3).constData(), labels_.trim, trim + QStringLiteral(" 2")), 0, 3);
    // Row 2: the first sounding and its values under the two trims.
    g->addWidget(cellInput(name(4).constData(), labels_.sounding, sounding + QStringLiteral(" 1")), 1, 0);
    g->addWidget(cellInput(name(5).constData(), valueLabel, valueName(1, 1)), 1, 1);
    g->addWidget(cellInput(name(7).constData(), valueLabel, valueName(1, 2)), 1, 3);
    // Row 3: the sounding and the grid's value there.
    g->addWidget(shownCell(QStringLiteral("Sounding"), [c] { return c->sounding.value(); }, false), 2, 0);
    g->addWidget(shownCell(resultName, std::move(result), true), 2, 2);
    // Row 4: the second sounding and its values.
    g->addWidget(cellInput(name(12).constData(), labels_.sounding, sounding + QStringLiteral(" 2")), 3, 0);
    g->addWidget(cellInput(name(13).constData(), valueLabel, valueName(2, 1)), 3, 1);
    g->addWidget(cellInput(name(15).constData(), valueLabel, valueName(2, 2)), 3, 3);
    return grid;
}

// The flag is captured by reference in both connections, so it must live at least as long as the
// row; the callers pass members of the controller. The switch is kept in switch_, which the second
// connection reads when it runs, so a panel can have only one such row.
QWidget *TankPanelBase::autoDataRow(ObservableBool &flag) {
    auto *row = new QWidget(this);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    const QString text = QStringLiteral("Auto data");
    QLabel *label = makeTextLabel(text, 16, 700, row);
    h->addWidget(label, 1);
    switch_ = new TankSwitch(t("auto_data"), row);
    switch_->setObjectName(QStringLiteral("autoData"));
    label->setBuddy(switch_);
    h->addWidget(switch_);
    // The state is set before toggled is connected, so building the row does not write to the
    // flag.
    switch_->setChecked(flag());
    connect(switch_, &QCheckBox::toggled, this, [&flag](bool on) { flag.set(on); });
    // Follows changes of the flag made elsewhere. After a click the switch already agrees with the
    // flag, and the comparison ends the round trip there.
    connect(&flag, &ObservableBase::changed, switch_, [this, &flag] {
        if (switch_->isChecked() != flag()) switch_->setChecked(flag());
    });
    return row;
}

QWidget *TankPanelBase::divider() { return makeDivider(); }

// Made without a parent, like the divider, and owned once a layout takes it.
QWidget *TankPanelBase::titleBand(const QString &text) {
    auto *band = new ThemedPanel(8, PanelShade::Grey);
    auto *h = new QHBoxLayout(band);
    h->setContentsMargins(12, 8, 12, 8);
    QLabel *label = new QLabel(text, band);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(textStyleSheet(16, 800) + QStringLiteral(" text-decoration: underline;"));
    h->addWidget(label);
    return band;
}

TankVolumeTrimPanel::TankVolumeTrimPanel(TankControllerBase *controller, const TankPanelLabels &labels,
                                         QWidget *parent)
    : TankPanelBase(controller, labels, parent) {
    setObjectName(QStringLiteral("volumeTrimPanel"));
    setAccessibleName(TankControllerBase::kCorrectionToVolume);
    QVBoxLayout *col = column(this);
    col->addSpacing(16);
    col->addWidget(divider());
    col->addSpacing(4);
    col->addWidget(autoDataRow(controller->autoVolumeTrim));
    col->addSpacing(4);
    col->addWidget(divider());
    col->addSpacing(16);
    block_ = new TankFileBlock(controller, TankTableKind::VolumeTrim, t("ballast_calc_v_volume"),
                               QStringLiteral("Volume Trim.xlsx"), this);
    col->addWidget(block_);
    TankControllerBase *c = controller;
    col->addWidget(trimGrid("interpOne", labels.volumeTrimValue, QStringLiteral("Volume at the true trim"),
                            [c] { return c->volumeFromVolumeTrimTable(); }));
    // Has to come after trimGrid(), when the cells exist and have the grid as parent.
    chainTabOrder();
    // Only the file block depends on the switch. The grid stays visible in both states, so its
    // cells can be filled in by hand as well.
    auto follow = [this, c] { block_->setVisible(c->autoVolumeTrim()); };
    connect(&c->autoVolumeTrim, &ObservableBase::changed, this, follow);
    // Sets the starting state. The block already has a parent here; showing a widget without one
    // would open it as a separate window.
    follow();
}

TankSoundingCorrectionPanel::TankSoundingCorrectionPanel(TankControllerBase *controller,
                                                         const TankPanelLabels &labels, QWidget *parent)
    : TankPanelBase(controller, labels, parent) {
    setObjectName(QStringLiteral("soundingCorrectionPanel"));
    setAccessibleName(TankControllerBase::kCorrectionToSounding);
    TankControllerBase *c = controller;
    QVBoxLayout *col = column(this);
    col->addSpacing(16);
    col->addWidget(divider());
    col->addSpacing(4);
    col->addWidget(autoDataRow(controller->autoSoundingVolume));
    col->addSpacing(4);
    col->addWidget(divider());

    // The unit of the correction values.
    auto *unitRow = new QWidget(this);
    unitRow->setObjectName(QStringLiteral("unitRow"));
    auto *h = new QHBoxLayout(unitRow);
    h->setContentsMargins(0, 4, 0, 4);
    QLabel *unitLabel = makeTextLabel(t("unit"), 16, 700, unitRow);
    h->addWidget(unitLabel, 1);
    units_ = new QButtonGroup(this);
    // This helper captures by reference because it runs only inside the constructor. The slot it
    // connects outlives the constructor and therefore copies the controller pointer and the unit.
    auto radio = [&](const QString &value, const QString &text) {
        auto *r = new QRadioButton(text, unitRow);
        r->setObjectName(value);
        r->setAccessibleName(text);
        r->setAccessibleDescription(t("unit").simplified());
        r->setStyleSheet(radioButtonStyleSheet());
        units_->addButton(r);
        // toggled: a click, an arrow key, a screen reader's action and code alike.
        connect(r, &QRadioButton::toggled, this, [c, value](bool on) {
            // Going from metres to centimetres toggles both radios, one off and one on; only the
            // one switched on writes its unit.
            if (on) c->unit.set(value);
        });
        h->addWidget(r);
        return r;
    };
    metres_ = radio(TankControllerBase::kUnitMetres, QStringLiteral("M"));
    h->addSpacing(12);
    centimetres_ = radio(TankControllerBase::kUnitCentimetres, QStringLiteral("CM"));
    unitLabel->setBuddy(metres_);
    unitRow->setAccessibleName(t("unit").simplified());
    col->addWidget(unitRow);
    connect(&c->unit, &ObservableBase::changed, this, &TankSoundingCorrectionPanel::followUnit);
    // Runs after both radios exist, as followUnit() uses both of them.
    followUnit();

    col->addSpacing(4);
    col->addWidget(divider());
    col->addSpacing(16);
    col->addWidget(titleBand(QStringLiteral("Sounding Calculation")));
    col->addSpacing(16);
    soundingBlock_ = new TankFileBlock(controller, TankTableKind::Sounding, t("ballast_calc_s_sounding"),
                                       QStringLiteral("Sounding.xlsx"), this);
    col->addWidget(soundingBlock_);
    col->addWidget(trimGrid("interpTwoOne", labels.correctionValue, QStringLiteral("Correction at the true trim"),
                            [c] { return c->soundingCorrection(); }));

    // The corrected sounding.
    col->addSpacing(32);
    auto *corrected = new QWidget(this);
    auto *ch = new QHBoxLayout(corrected);
    ch->setContentsMargins(0, 0, 0, 0);
    ch->setSpacing(16);
    QLabel *correctedText = makeTextLabel(QStringLiteral("Corrected\nsounding, m"), 16, 700, corrected);
    correctedText->setAlignment(Qt::AlignCenter);
    ch->addWidget(correctedText, 1);
    // The corrected sounding appears twice, here and in the middle row of the volume table. Both
    // boxes call the same controller function and are refreshed in the same pass, so they agree.
    ch->addWidget(shownCell(QStringLiteral("Corrected sounding, m"), [c] { return c->correctedSounding(); }, false), 1);
    col->addWidget(corrected);

    col->addSpacing(16);
    col->addWidget(divider());
    col->addSpacing(16);
    col->addWidget(titleBand(QStringLiteral("Volume Calculation")));
    col->addSpacing(16);
    volumeBlock_ = new TankFileBlock(controller, TankTableKind::Volume, t("ballast_calc_s_volume"),
                                     QStringLiteral("Volume.xlsx"), this);
    col->addWidget(volumeBlock_);
    if (labels.gapAboveVolumeTable) col->addSpacing(8);

    // The volume table: soundings down the left, their volumes on the right.
    auto *table = new QWidget(this);
    table->setObjectName(QStringLiteral("interpTwoTwoTable"));
    auto *g = new QGridLayout(table);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(16);
    g->setVerticalSpacing(16);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);
    const QString tableSounding = lowerFirst(baseOf(labels.tableSounding));
    const QString tableVolume = lowerFirst(baseOf(labels.tableVolume));
    // Sets these names apart from those of the grid above: "Volume table, sounding 1" against
    // "Sounding 1".
    const QString prefix = QStringLiteral("Volume table, ");
    // Unlike the trim grid, this table is numbered down its columns from 1: 1 to 3 on the left, 4
    // to 6 on the right. Places 2 and 5, the middle row, are result boxes. The inputs are still
    // created row by row, as 1, 4, 3, 6, because creation order decides the Tab order.
    g->addWidget(cellInput("interpTwoTwo1", labels.tableSounding, prefix + tableSounding + QStringLiteral(" 1")), 0, 0);
    g->addWidget(cellInput("interpTwoTwo4", labels.tableVolume, prefix + tableVolume + QStringLiteral(" 1")), 0, 1);
    g->addWidget(shownCell(QStringLiteral("Volume table, corrected sounding"), [c] { return c->correctedSounding(); },
                           false),
                 1, 0);
    g->addWidget(shownCell(QStringLiteral("Volume at the corrected sounding"), [c] { return c->volumeFromVolumeTable(); },
                           false),
                 1, 1);
    g->addWidget(cellInput("interpTwoTwo3", labels.tableSounding, prefix + tableSounding + QStringLiteral(" 2")), 2, 0);
    g->addWidget(cellInput("interpTwoTwo6", labels.tableVolume, prefix + tableVolume + QStringLiteral(" 2")), 2, 1);
    col->addWidget(table);
    // One call covers both grids: the eight inputs of the trim grid form one run and the four of
    // this table another, with the volume file block's links between them.
    chainTabOrder();

    // One switch governs both file blocks; the two grids stay visible whatever its state.
    auto follow = [this, c] {
        soundingBlock_->setVisible(c->autoSoundingVolume());
        volumeBlock_->setVisible(c->autoSoundingVolume());
    };
    connect(&c->autoSoundingVolume, &ObservableBase::changed, this, follow);
    follow();
}

// Checking a radio emits toggled and so sets the unit once more, to the value it already has.
void TankSoundingCorrectionPanel::followUnit() {
    const QString unit = controller_->unit();
    // "NONE" selects neither radio: the group lets go of its choice for a moment.
    units_->setExclusive(false);
    // While exclusive, a group does not let its checked button be unchecked, so for "NONE" the old
    // choice would stay lit.
    metres_->setChecked(unit == TankControllerBase::kUnitMetres);
    centimetres_->setChecked(unit == TankControllerBase::kUnitCentimetres);
    // Exclusivity must be back before the user clicks again, or both units could be checked at
    // once.
    units_->setExclusive(true);
}

TankCorrectionPanels::TankCorrectionPanels(TankControllerBase *controller, const TankPanelLabels &labels,
                                           QWidget *parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("tankCorrectionPanels"));
    QVBoxLayout *col = column(this);
    dropdown_ = new TankCorrectionMethodDropdown(controller, this);
    col->addWidget(dropdown_);
    // Both panels are built at once and afterwards only shown or hidden, so switching methods
    // keeps their widgets, and the hidden one goes on following the controller.
    volumeTrim_ = new TankVolumeTrimPanel(controller, labels, this);
    col->addWidget(volumeTrim_);
    soundingCorrection_ = new TankSoundingCorrectionPanel(controller, labels, this);
    col->addWidget(soundingCorrection_);
    connect(&controller->selectInterp, &ObservableBase::changed, this, &TankCorrectionPanels::follow);
    follow();
}

// The comparison is by exact text. The drop-down stores the chosen item's text, so an entry opens
// a panel only if it equals one of these two constants; with an empty or different value both
// panels are hidden.
void TankCorrectionPanels::follow() {
    const QString method = controller_->selectInterp();
    volumeTrim_->setVisible(method == TankControllerBase::kCorrectionToVolume);
    soundingCorrection_->setVisible(method == TankControllerBase::kCorrectionToSounding);
}

}  // namespace orrin
