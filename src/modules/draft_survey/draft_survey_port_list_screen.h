#pragma once
// The port calls of one draft survey ship: its ports of "portBox" by
// ascending id, rebuilt whenever the box changes. A card opens the port's
// survey menu; its slide actions rename the port in a bottom sheet or delete
// it after a confirmation; the add button opens the add-port sheet.
#include "app/controls/record_list_page.h"
#include "data/records/port.h"

namespace orrin {

class DraftSurveyPortController;

class DraftSurveyPortListScreen : public RecordListPage {
    Q_OBJECT
public:
    explicit DraftSurveyPortListScreen(qint64 shipId, QWidget *parent = nullptr);
    qint64 shipId() const { return shipId_; }
    DraftSurveyPortController *controller() const { return controller_; }

    void rebuild();
    void openEditSheet(const Port &port);
    // Asks with DeleteConfirmDialog; "Delete" deletes the port from
    // "portBox" and, once the delete succeeded, says so in a toast.
    void confirmDelete(const Port &port);

protected:
    void onAdd() override;
    void onOpen(const RecordRow &row) override;
    void onEdit(const RecordRow &row) override;
    void onDelete(const RecordRow &row) override;

private:
    std::optional<Port> portOf(const RecordRow &row) const;
    void confirmDeleteOf(const BoxKey &key, const QString &title);
    qint64 shipId_;
    DraftSurveyPortController *controller_;
};

}  // namespace orrin
