#pragma once
// The first page of the draft survey: the ships of "shipBox" by ascending
// id, rebuilt whenever the box changes. A card opens the ship's ports; its
// slide actions edit the ship or delete it after a confirmation; the add
// button opens the add-ship page.
#include "app/controls/record_list_page.h"
#include "data/records/ship.h"

namespace orrin {

class DraftSurveyShipController;

class DraftSurveyShipListScreen : public RecordListPage {
    Q_OBJECT
public:
    explicit DraftSurveyShipListScreen(QWidget *parent = nullptr);
    DraftSurveyShipController *controller() const { return controller_; }

    // Lists the ships again.
    void rebuild();
    // Asks with DeleteConfirmDialog; "Delete" deletes the ship and, once the
    // delete succeeded, says so in a toast.
    void confirmDelete(const Ship &ship);

protected:
    void onAdd() override;
    void onOpen(const RecordRow &row) override;
    void onEdit(const RecordRow &row) override;
    void onDelete(const RecordRow &row) override;

private:
    void confirmDeleteOf(const BoxKey &key, const QString &title);
    DraftSurveyShipController *controller_;
};

}  // namespace orrin
