/*
 * Turns one stored case into the row that the port list paints. The constructor does the whole
 * work, and the six result texts go in together or not at all.
 */
#include "modules/cargo_trimming/cargo_trimming_port_card.h"

#include "core/number_text.h"
#include "data/records/cargo_trimming_port.h"

#include <cmath>

namespace orrin {

std::optional<QString> CargoTrimmingPortCard::numberText(const std::optional<double> &value) {
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return numberQText(*value);
}

CargoTrimmingPortCard::CargoTrimmingPortCard(const CargoTrimmingPort &port) {
    // A case without a storage key still gets a row key, from its id, but its boxKey stays empty,
    // so the list shows it and cannot open it.
    row_.key = port.storedKey ? rowKeyOf(*port.storedKey) : QString::number(port.id);
    row_.boxKey = port.storedKey;
    row_.id = port.id;
    row_.title = port.title;
    row_.date = port.created;

    const QString first = port.chChoiceFirst.value_or(QString());
    const QString second = port.chChoiceSecond.value_or(QString());
    const std::optional<QString> values[] = {numberText(port.chFirst), numberText(port.chSecond),
                                             numberText(port.fwdDraft), numberText(port.aftDraft)};
    // One missing or zero result hides the whole block: quantities of 550.0 and 300.0 with a
    // forward draft of 0.0 show nothing. The test also guards the dereferences below.
    bool show = !first.isEmpty() && !second.isEmpty();
    for (const std::optional<QString> &v : values)
        if (!v || *v == QLatin1String("0.0")) show = false;
    if (show) row_.results = {first, *values[0], second, *values[1], *values[2], *values[3]};
}

}  // namespace orrin
