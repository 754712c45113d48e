/*
 * Turns what is typed and chosen in the ship form into a Ship in two steps: checkForm judges the
 * state and sets the messages, then shipFromForm parses the number texts again and builds the
 * record. Connections made in the constructor take a message away when the value behind it
 * changes. The three marks share one path: mark() bundles the pointers of a site, and the
 * constructor, checkForm and resetChoices loop over kMarkSites instead of naming each mark.
 */
#include "modules/draft_survey/ship_form_controller.h"

#include "app/translations/app_translations.h"
#include "core/number_text.h"
#include "app/translations/app_translations.h"
#include "app/forms/choice_validation.h"

namespace orrin {

namespace {

// Starts out empty and is shared by every controller; the constructor copies it, so setting a new
// default later leaves existing controllers with the hook they have.
std::function<void()> &defaultDownload() {
    static std::function<void()> f;
    return f;
}
std::function<void(ShipFormController &)> &defaultPick() {
    static std::function<void(ShipFormController &)> f;
    return f;
}

QString qtext(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace

ShipFormController::ShipFormController(QObject *parent)
    : Controller(parent),
      shipBox(recordBox<Ship>()),
      downloadHydrostaticTemplateHook(defaultDownload()),
      pickHydrostaticFileHook(defaultPick()) {
    for (MarkSite site : kMarkSites) followMark(site);
    // Going back to an empty choice does not remove the message, since the reference is still
    // missing; resetChoices has to clear it itself.
    connect(&fromAFTorMiddle, &ObservableBase::changed, this, [this] {
        if (!fromAFTorMiddle().isEmpty()) lcfReferenceError.set(QString());
    });
    connect(&lbpText, &TextFieldController::textChanged, this, [this] { lbpError.set(QString()); });
}

void ShipFormController::setDefaultHydrostaticActions(std::function<void()> download,
                                                      std::function<void(ShipFormController &)> pick) {
    defaultDownload() = std::move(download);
    defaultPick() = std::move(pick);
}

void ShipFormController::downloadHydrostaticTemplate() {
    if (downloadHydrostaticTemplateHook) downloadHydrostaticTemplateHook();
}

void ShipFormController::pickHydrostaticFile() {
    if (pickHydrostaticFileHook) pickHydrostaticFileHook(*this);
}

// The pointers lead into this controller's own members, so a Mark must not be used after the
// controller is gone. Aft is returned below the switch so that every path yields a value.
ShipFormController::Mark ShipFormController::mark(MarkSite site) {
    switch (site) {
    case MarkSite::Forward:
        return {site, QStringLiteral("dF"), &dFMarkValueText, &dFMarkValue, &dFMarkSelect, &dFMarkSelectError};
    case MarkSite::Midship:
        return {site, QStringLiteral("dM"), &dMMarkValueText, &dMMarkValue, &dMMarkSelect, &dMMarkSelectError};
    case MarkSite::Aft:
        break;
    }
    return {MarkSite::Aft, QStringLiteral("dA"), &dAMarkValueText, &dAMarkValue, &dAMarkSelect, &dAMarkSelectError};
}

// The comparison with 0 is exact: 0.001 and -2.5 both give the two sides, only 0 gives the single
// "exact" choice.
QStringList ShipFormController::positionChoices(MarkSite site, double distance) {
    if (distance != 0.0)
        return {qtext(markPositionText(site, MarkPosition::FrontOf)), qtext(markPositionText(site, MarkPosition::Behind))};
    return {qtext(markPositionText(site, MarkPosition::ExactOn))};
}

// The lambdas hold a copy of the Mark, because the local one is gone by the time a signal arrives.
void ShipFormController::followMark(MarkSite site) {
    const Mark m = mark(site);
    // The position is never reset here: only the message goes.
    connect(m.distance, &ObservableBase::changed, this, [m] { m.positionError->set(QString()); });
    connect(m.position, &ObservableBase::changed, this, [m] { m.positionError->set(QString()); });
}

bool ShipFormController::checkForm() {
    // No check returns early: each one only lowers this flag, so a single call brings all the
    // messages up to date.
    bool ok = true;
    const TextFieldController *texts[] = {&titleText, &lightShipText, &lbpText,
                                          &dFMarkValueText, &dMMarkValueText, &dAMarkValueText};
    for (const TextFieldController *f : texts)
        if (f->text().isEmpty()) ok = false;
    for (const TextFieldController *f : texts) {
        // The title only has to be filled, and an empty number text has already failed in the loop
        // above.
        if (f == &titleText || f->text().isEmpty()) continue;
        if (!parseNumber(f->text())) ok = false;
    }

    const std::optional<double> lbp = parseNumber(lbpText.text());
    // "0" or "-5" gets the message here. A text that gives no number also fails the form, through
    // the loops above, but leaves this message empty.
    if (lbp && !(*lbp > 0.0)) {
        lbpError.set(QStringLiteral("LBP must be greater than 0"));
        ok = false;
    } else {
        lbpError.set(QString());
    }

    const std::optional<QString> lcf = validateChoice(fromAFTorMiddle());
    lcfReferenceError.set(lcf.value_or(QString()));
    if (lcf) ok = false;

    // With a distance of 2.5 and the position still "NONE", the offered sides do not contain it,
    // so the mark gets the message and the form fails.
    for (MarkSite site : kMarkSites) {
        const Mark m = mark(site);
        const QString position = m.position->get();
        const double distance = m.distance->get();
        const bool shown = positionChoices(site, distance).contains(position);
        // A mark off its perpendicular needs one of its sides; a mark on it
        // keeps whatever position it has (unset, "Exact on", or a side chosen
        // before the distance became 0).
        const bool placed = shown || distance == 0.0;
        m.positionError->set(placed ? QString() : t("validator"));
        if (!placed) ok = false;
    }
    return ok;
}

std::optional<Ship> ShipFormController::shipFromForm(qint64 id) const {
    const std::optional<double> lightShip = parseNumber(lightShipText.text());
    const std::optional<double> lbp = parseNumber(lbpText.text());
    const std::optional<double> dF = parseNumber(dFMarkValueText.text());
    const std::optional<double> dM = parseNumber(dMMarkValueText.text());
    const std::optional<double> dA = parseNumber(dAMarkValueText.text());
    // Only readable numbers are required here; an LBP of 0 or an unplaced mark would pass, so
    // checkForm has to come first.
    if (!lightShip || !lbp || !dF || !dM || !dA) return std::nullopt;
    Ship s;
    s.id = id;
    s.title = titleText.text();
    s.lightShip = *lightShip;
    s.lbp = *lbp;
    s.fromAFTorMiddle = fromAFTorMiddle();
    s.dFMarkValue = *dF;
    s.dFMarkSelect = dFMarkSelect();
    s.dMMarkValue = *dM;
    s.dMMarkSelect = dMMarkSelect();
    s.dAMarkValue = *dA;
    s.dAMarkSelect = dAMarkSelect();
    s.urlFile = urlFile();
    s.created = recordDateText();
    return s;
}

void ShipFormController::emptyTextFields() {
    for (TextFieldController *f : {&titleText, &lightShipText, &lbpText, &dFMarkValueText, &dMMarkValueText,
                                   &dAMarkValueText})
        f->clear();
}

void ShipFormController::resetChoices() {
    fromAFTorMiddle.set(QString());
    hydrostaticFileLoaded.set(false);
    urlFile.set(kNone);
    for (MarkSite site : kMarkSites) {
        const Mark m = mark(site);
        m.distance->set(0.0);
        m.position->set(kNone);
    }
    // These come last because emptying the LCF reference leaves its message standing. The mark
    // messages need no line: they are set only at a distance other than 0, so the change to 0
    // clears them through followMark.
    lcfReferenceError.set(QString());
    lbpError.set(QString());
}

}  // namespace orrin
