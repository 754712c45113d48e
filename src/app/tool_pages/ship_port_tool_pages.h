#pragma once
// The ship list, the port list and the name sheets of the two cargo tools
// (cargo trimming, stowage plan), built once and given the table of their
// differences (ShipPortToolPages): texts, controller, port cards and what a
// port opens.
#include "app/tool_pages/ship_port_tool_controller.h"
#include "app/controls/record_list_page.h"

#include <QDialog>
#include <functional>

namespace orrin {

class AppInputField;
class ColoredButton;

struct ShipPortToolPages {
    // Translation keys.
    const char *shipListTitle;
    const char *shipFormTitle;  // the add and the edit sheet
    const char *shipSave;
    const char *portListTitle;
    const char *portFormTitle;
    const char *portSave;
    // The registered controller of the tool, or a new one owned by `owner`.
    ShipPortToolController *(*acquire)(const QObject *owner);
    // Opens the port list of a ship.
    void (*openPortList)(qint64 shipId);
    // The rows of the ship's ports, by ascending id.
    std::vector<RecordRow> (*portRows)(ShipPortToolController *controller, qint64 shipId);
    // Opens the port of a row (the tool's delay first; `context` ends the wait).
    void (*openPort)(ShipPortToolController *controller, const RecordRow &row, QObject *context);
    // The tool's sheets.
    QDialog *(*shipAddForm)(QWidget *parent);
    QDialog *(*shipEditForm)(const ToolShipEntry &ship, QWidget *parent);
    QDialog *(*portAddForm)(qint64 shipId, QWidget *parent);
    // The least height of a port card (0: as high as its lines).
    int portCardMinHeight = 0;
};

// The ships of the tool by ascending id; a card opens the ship's ports, its
// slide actions ("EDIT", "DELETE") edit the name or delete the ship after a
// confirmation.
class ToolShipListScreen : public RecordListPage {
    Q_OBJECT
public:
    ShipPortToolController *controller() const { return controller_; }
    const ShipPortToolPages &pages() const { return pages_; }
    void rebuild();
    void openAddSheet();
    void openEditSheet(const ToolShipEntry &ship);
    // "Delete" deletes the ship, then the success toast shows.
    void confirmDelete(const ToolShipEntry &ship);

protected:
    ToolShipListScreen(const ShipPortToolPages &pages, QWidget *parent);
    void onAdd() override { openAddSheet(); }
    void onOpen(const RecordRow &row) override;
    void onEdit(const RecordRow &row) override;
    void onDelete(const RecordRow &row) override;

private:
    std::optional<ToolShipEntry> shipOf(const RecordRow &row) const;
    ShipPortToolPages pages_;
    ShipPortToolController *controller_;
};

// The ports of one ship by ascending id; a card opens the port's screen.
class ToolPortListScreen : public RecordListPage {
    Q_OBJECT
public:
    qint64 shipId() const { return shipId_; }
    ShipPortToolController *controller() const { return controller_; }
    void rebuild();
    void openAddSheet();

protected:
    ToolPortListScreen(const ShipPortToolPages &pages, qint64 shipId, QWidget *parent);
    void onAdd() override { openAddSheet(); }
    void onOpen(const RecordRow &row) override;

private:
    ShipPortToolPages pages_;
    qint64 shipId_;
    ShipPortToolController *controller_;
};

// What a name sheet shows and does.
struct ToolNameSheetSpec {
    QString title;
    QString fieldLabel;
    TextFieldController ShipPortToolController::*field;
    QString saveLabel;
    std::function<BoxStatus(ShipPortToolController &)> store;
    // Put into the field when the sheet opens (fillShipNameField).
    QString prefill;

    // The three sheets of a tool: a new ship, a ship's new name, a new port.
    static ToolNameSheetSpec shipAdd(const ShipPortToolPages &pages);
    static ToolNameSheetSpec shipEdit(const ShipPortToolPages &pages, const ToolShipEntry &ship);
    static ToolNameSheetSpec portAdd(const ShipPortToolPages &pages, qint64 shipId);
};

// A bottom sheet of one name: the title, the name field (required) and the
// save button. The save validates the field, runs the store, empties the
// field and closes; a store that fails shows its error and keeps the sheet.
class ToolNameSheet : public QDialog {
    Q_OBJECT
public:
    ToolNameSheet(const ShipPortToolPages &pages, ToolNameSheetSpec spec, QWidget *parent = nullptr);
    ~ToolNameSheet() override;

    QString title() const { return spec_.title; }
    ShipPortToolController *controller() const { return controller_; }
    AppInputField *nameField() const { return name_; }
    ColoredButton *saveButton() const { return save_; }
    void save();

private:
    void restyle();
    ToolNameSheetSpec spec_;
    ShipPortToolController *controller_;
    TextFieldController *field_;
    AppInputField *name_;
    ColoredButton *save_;
};

}  // namespace orrin
