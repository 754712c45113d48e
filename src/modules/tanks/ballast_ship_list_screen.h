#pragma once
// The entry of the ballast calculator: the ships of "ballastShipBox" by
// ascending id, rebuilt whenever the box changes. A card opens the ship's
// tank list; its slide actions rename the ship in a bottom sheet or delete
// it after a confirmation (its tanks stay stored); the add button opens
// the add-ship sheet.
#include "app/controls/record_list_page.h"
#include "data/records/ballast_ship.h"

namespace orrin {

class BallastController;

class BallastShipListScreen : public RecordListPage {
    Q_OBJECT
public:
    explicit BallastShipListScreen(QWidget *parent = nullptr);
    BallastController *controller() const { return controller_; }

    void rebuild();
    // The total of the ship's tanks, then its tank list above this one.
    void openShipTanks(const BallastShip &ship);
    void openEditSheet(const BallastShip &ship);
    // Asks with DeleteConfirmDialog; "Delete" deletes the ship and says so.
    void confirmDelete(const BallastShip &ship);

protected:
    void onAdd() override;
    void onOpen(const RecordRow &row) override;
    void onEdit(const RecordRow &row) override;
    void onDelete(const RecordRow &row) override;

private:
    std::optional<BallastShip> shipOf(const RecordRow &row) const;
    void confirmDeleteOf(const BoxKey &key, const QString &title);
    BallastController *controller_;
};

}  // namespace orrin
