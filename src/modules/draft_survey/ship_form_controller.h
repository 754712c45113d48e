#pragma once
// The state of the ship form that the add and the edit page share: the
// ship box, the six text fields, the LCF reference and the three draft
// marks with their positions, the hydrostatic workbook, and the checks and
// the record building of a save.
//
// A mark's position stays as chosen while its distance is retyped (passing
// through an empty field or 0 keeps the chosen side). A distance other than
// 0 needs one of its two sides at the save; at 0 the mark stands on its
// perpendicular and the position is stored as it is.
#include "app/controls/text_field_controller.h"
#include "app/ui/controller.h"
#include "app/ui/observable.h"
#include "data/storage.h"
#include "modules/draft_survey/draft_survey_calc.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace orrin {

class ShipFormController : public Controller {
    Q_OBJECT
public:
    // The text of an unset choice and of "no workbook".
    static inline const QString kNone = QStringLiteral("NONE");

    explicit ShipFormController(QObject *parent = nullptr);

    // The box "shipBox"; deleteRecord acts on it.
    TypedBox<Ship> shipBox;
    const QStringList lcfReferenceChoices{QStringLiteral("From AFT"), QStringLiteral("From Middle")};

    TextFieldController titleText;
    TextFieldController lightShipText;
    TextFieldController lbpText;
    TextFieldController dFMarkValueText;
    TextFieldController dMMarkValueText;
    TextFieldController dAMarkValueText;

    Observable<QString> fromAFTorMiddle;
    ObservableDouble dFMarkValue{0.0};
    Observable<QString> dFMarkSelect{kNone};
    ObservableDouble dMMarkValue{0.0};
    Observable<QString> dMMarkSelect{kNone};
    ObservableDouble dAMarkValue{0.0};
    Observable<QString> dAMarkSelect{kNone};
    Observable<QString> urlFile{kNone};
    ObservableBool hydrostaticFileLoaded{false};

    // Messages of the checks that the text fields do not make themselves
    // (empty while the check passes): under the LCF drop-down, under LBP
    // and under each mark's positions. Set by checkForm, cleared as soon as
    // the value they speak of changes.
    Observable<QString> lcfReferenceError;
    Observable<QString> lbpError;
    Observable<QString> dFMarkSelectError;
    Observable<QString> dMMarkSelectError;
    Observable<QString> dAMarkSelectError;

    // One draft mark of the form.
    struct Mark {
        MarkSite site;
        QString label;  // "dF", "dM", "dA"
        TextFieldController *text;
        ObservableDouble *distance;
        Observable<QString> *position;
        Observable<QString> *positionError;
    };
    Mark mark(MarkSite site);
    static constexpr std::array<MarkSite, 3> kMarkSites{MarkSite::Forward, MarkSite::Midship, MarkSite::Aft};
    // The positions offered for a distance: "Front of FP", "Behind FP" when it
    // is not 0 (negative included), "Exact on FP" when it is 0.
    static QStringList positionChoices(MarkSite site, double distance);

    const TypedBox<Ship> &mainBox() const { return shipBox; }

    // The two actions of the hydrostatic setup block. Each new controller
    // takes the defaults set with setDefaultHydrostaticActions; while a hook
    // is empty its button does nothing.
    std::function<void()> downloadHydrostaticTemplateHook;
    std::function<void(ShipFormController &)> pickHydrostaticFileHook;
    static void setDefaultHydrostaticActions(std::function<void()> download,
                                             std::function<void(ShipFormController &)> pick);
    void downloadHydrostaticTemplate();
    void pickHydrostaticFile();

    // Checks the whole form state: the six texts filled, every number
    // readable, LBP above 0, an LCF reference chosen, and each mark with a
    // distance other than 0 placed on a side of its perpendicular. Sets the
    // messages above; true when a ship can be saved.
    bool checkForm();

    // The ship the form describes, under `id`, dated now; none when a number
    // text does not read as a number.
    std::optional<Ship> shipFromForm(qint64 id) const;

    // Empties the six text fields (their bound numbers are not touched).
    void emptyTextFields();
    // Back to no choice: LCF empty, no workbook, distances 0, positions "NONE".
    void resetChoices();

private:
    void followMark(MarkSite site);
};

}  // namespace orrin
