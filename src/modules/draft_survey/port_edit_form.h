#pragma once
// The sheet that renames a stored port. Its title is the stored name; the
// name field is filled with it once, when the sheet opens, so what the user
// types is never put back.
#include "data/records/port.h"
#include "modules/draft_survey/port_form_sheet.h"

namespace orrin {

class DraftSurveyPortEditForm : public PortFormSheet {
    Q_OBJECT
public:
    explicit DraftSurveyPortEditForm(const Port &port, QWidget *parent = nullptr);
    const Port &port() const { return port_; }

protected:
    bool store() override;

private:
    Port port_;
};

}  // namespace orrin
