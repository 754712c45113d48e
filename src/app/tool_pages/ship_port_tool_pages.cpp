/*
 * Provides the ship list, the port list and the name sheet that the cargo tools share, with the
 * texts, forms and callbacks of one tool coming from its ShipPortToolPages. Each screen and sheet
 * gets its controller through pages.acquire. A sheet stores through the function in its
 * ToolNameSheetSpec and never calls a list; the lists rebuild when their box signals a change.
 * Opening a ship leads to the port list for its id.
 */
#include "app/tool_pages/ship_port_tool_pages.h"

#include "app/controls/form_validator.h"
#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/controls/delete_confirm_dialog.h"
#include "app/controls/focus_chain.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "app/ui/dialogs.h"
#include "app/ui/navigator.h"
#include "app/ui/overlays.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orrin {

namespace {
// Port cards have no slide actions.
RecordListStyle portListStyle(const ShipPortToolPages &pages) {
    RecordListStyle s;
    s.minHeight = pages.portCardMinHeight;
    return s;
}
}  // namespace

// ---------------------------------------------------------------------------
// Ship list

ToolShipListScreen::ToolShipListScreen(const ShipPortToolPages &pages, QWidget *parent)
    : RecordListPage(t(pages.shipListTitle), t("empty_title_ship"), t("empty_subtitle_ship"),
                          t(pages.shipFormTitle), parent, slideActionListStyle(true)),
      pages_(pages) {
    controller_ = pages.acquire(this);
    // Without a listenable the page still shows what ships() returns, but does not follow later
    // changes.
    if (BoxListenable *l = controller_->shipBoxChanges())
        connect(l, &BoxListenable::changed, this, &ToolShipListScreen::rebuild);
    // The connection reports only future changes, so the first fill is done here.
    rebuild();
}

void ToolShipListScreen::rebuild() {
    std::vector<RecordRow> rows;
    for (const ToolShipEntry &ship : controller_->ships()) {
        rows.push_back(namedRecordRow(ship.key, ship.id, ship.title, ship.created));
    }
    showRows(std::move(rows));
}

// Turns a row from rebuild() back into a ship entry. A row without a box key gives nothing, so
// edit and delete ignore it; a missing date becomes an empty text.
std::optional<ToolShipEntry> ToolShipListScreen::shipOf(const RecordRow &row) const {
    if (!row.boxKey) return std::nullopt;
    return ToolShipEntry{*row.boxKey, row.id, row.title, row.date.value_or(QString())};
}

void ToolShipListScreen::onOpen(const RecordRow &row) { pages_.openPortList(row.id); }

void ToolShipListScreen::onEdit(const RecordRow &row) {
    if (const std::optional<ToolShipEntry> ship = shipOf(row)) openEditSheet(*ship);
}

void ToolShipListScreen::onDelete(const RecordRow &row) {
    if (const std::optional<ToolShipEntry> ship = shipOf(row)) confirmDelete(*ship);
}

void ToolShipListScreen::openAddSheet() { DialogHost::openSheet(pages_.shipAddForm(window())); }

void ToolShipListScreen::openEditSheet(const ToolShipEntry &ship) {
    DialogHost::openSheet(pages_.shipEditForm(ship, window()));
}

void ToolShipListScreen::confirmDelete(const ToolShipEntry &ship) {
    // Copied and captured by value, because `ship` refers to a local of onDelete and the list may
    // be rebuilt before the deletion is confirmed.
    const BoxKey key = ship.key;
    confirmRecordDelete<ShipPortToolController>(controller_,
                                                [key](ShipPortToolController &c) { return c.deleteShip(key); }, ship.title);
}

// ---------------------------------------------------------------------------
// Port list

ToolPortListScreen::ToolPortListScreen(const ShipPortToolPages &pages, qint64 shipId, QWidget *parent)
    : RecordListPage(t(pages.portListTitle), t("empty_title_port"), t("empty_subtitle_port"),
                          t(pages.portFormTitle), parent, portListStyle(pages)),
      pages_(pages),
      shipId_(shipId) {
    controller_ = pages.acquire(this);
    if (BoxListenable *l = controller_->portBoxChanges())
        connect(l, &BoxListenable::changed, this, &ToolPortListScreen::rebuild);
    rebuild();
}

// The row builder receives the ship's id with the controller, so choosing this ship's ports is
// left to the tool.
void ToolPortListScreen::rebuild() { showRows(pages_.portRows(controller_, shipId_)); }

void ToolPortListScreen::onOpen(const RecordRow &row) { pages_.openPort(controller_, row, this); }

void ToolPortListScreen::openAddSheet() {
    DialogHost::openSheet(pages_.portAddForm(shipId_, window()));
}

// ---------------------------------------------------------------------------
// Name sheets

ToolNameSheetSpec ToolNameSheetSpec::shipAdd(const ShipPortToolPages &pages) {
    // The member pointer names the controller field that the sheet edits, and the store function
    // is the one that reads the same field. The last member is the prefill, empty for a new
    // record.
    return {t(pages.shipFormTitle), t("title_ship_form"), &ShipPortToolController::shipNameField, t(pages.shipSave),
            [](ShipPortToolController &c) { return c.addShip(); }, QString()};
}

ToolNameSheetSpec ToolNameSheetSpec::shipEdit(const ShipPortToolPages &pages, const ToolShipEntry &ship) {
    // Key and id are captured by value, as the sheet outlives the entry it was opened for.
    // updateShip writes a fresh record under the same key and id, so ports that refer to the ship
    // by shipId remain attached to it.
    return {t(pages.shipFormTitle), t("title_ship_form"), &ShipPortToolController::shipNameField, t(pages.shipSave),
            [key = ship.key, id = ship.id](ShipPortToolController &c) { return c.updateShip(key, id); }, ship.title};
}

ToolNameSheetSpec ToolNameSheetSpec::portAdd(const ShipPortToolPages &pages, qint64 shipId) {
    return {t(pages.portFormTitle), t("title_port_form"), &ShipPortToolController::portNameField, t(pages.portSave),
            [shipId](ShipPortToolController &c) { return c.addPort(shipId); }, QString()};
}

ToolNameSheet::ToolNameSheet(const ShipPortToolPages &pages, ToolNameSheetSpec spec, QWidget *parent)
    : QDialog(parent), spec_(std::move(spec)) {
    setObjectName(QStringLiteral("toolNameSheet"));
    setWindowTitle(spec_.title);
    controller_ = pages.acquire(this);
    // The text lives in the controller and not in the sheet: the input below edits it, and
    // addShip, updateShip or addPort reads it from there.
    field_ = &(controller_->*spec_.field);
    // fillShipNameField ignores the empty prefill of an add sheet.
    if (spec_.field == &ShipPortToolController::shipNameField) controller_->fillShipNameField(spec_.prefill);

    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(0);
    QLabel *heading = makeTextLabel(spec_.title, 18, 800, this);
    heading->setObjectName(QStringLiteral("sheetTitle"));
    heading->setAlignment(Qt::AlignCenter);
    col->addWidget(heading);
    col->addSpacing(16);
    AppInputFieldOptions options;
    options.label = spec_.fieldLabel;
    options.hint = spec_.fieldLabel;
    options.requiredMessage = t("validator");
    options.textController = field_;
    name_ = new AppInputField(options, this);
    name_->setObjectName(QStringLiteral("nameField"));
    col->addWidget(name_);
    col->addSpacing(16);
    save_ = new ColoredButton(spec_.saveLabel, AppColors::primaryBlue, AppColors::white, [this] { save(); }, this);
    connect(name_, &AppInputField::returnPressed, this, &ToolNameSheet::save);  // Enter saves
    save_->setObjectName(QStringLiteral("saveName"));
    col->addWidget(save_);
    col->addStretch(1);
    setMinimumHeight(210);
    chainTabOrder({name_, save_});
    restyle();
    // Follows theme changes while the sheet is open; the direct call before it sets the first
    // colour.
    connect(&AppThemes::instance(), &AppThemes::themeChanged, this, &ToolNameSheet::restyle);
}

// Ends the ownership under which the constructor acquired the controller, so the registry does not
// keep a destroyed sheet as an owner.
ToolNameSheet::~ToolNameSheet() { ControllerRegistry::instance().releaseOwner(this); }

void ToolNameSheet::restyle() {
    // DialogHost draws the sheet's panel, its edge and the scrim; the panel
    // takes this colour.
    setProperty("surfaceColor", AppThemes::isDark() ? AppColors::cardDark : AppColors::white);
    update();
}

void ToolNameSheet::save() {
    // Nothing is stored while the required name fails validation. Enter and the button both come
    // through here, so the check cannot be bypassed by either.
    if (!validateFields({name_})) return;
    const BoxStatus status = spec_.store(*controller_);
    // On failure the sheet stays open with the typed name, so the user can try again.
    if (!status) {
        Toasts::error(status.error());
        return;
    }
    // Cleared only after a successful store, so that the next sheet on this field does not start
    // with the saved name.
    field_->clear();
    accept();
}

}  // namespace orrin
