#pragma once
// The check of a drop-down field: a value must be chosen.
#include "app/translations/app_translations.h"

#include <QString>
#include <optional>

namespace orrin {

// "Obligatory field" (key `validator`) while nothing is chosen, else no message.
inline std::optional<QString> validateChoice(const QString &value) {
    if (value.isEmpty()) return t("validator");
    return std::nullopt;
}

}  // namespace orrin
