#pragma once
// The sheet that adds a port to a ship ("Add port").
#include "modules/draft_survey/port_form_sheet.h"

namespace orrin {

class DraftSurveyPortAddForm : public PortFormSheet {
    Q_OBJECT
public:
    explicit DraftSurveyPortAddForm(qint64 shipId, QWidget *parent = nullptr);
    qint64 shipId() const { return shipId_; }

protected:
    bool store() override;

private:
    qint64 shipId_;
};

}  // namespace orrin
