#pragma once
// The colours of the application, in one place.
#include <QColor>
#include <QList>

namespace orrin {

struct AppColors {
    static inline const QColor primaryBlue{0x1D, 0x64, 0xC2};
    static inline const QColor errorRed{0xE6, 0x4C, 0x3C};
    static inline const QColor cardLight{0xD9, 0xE8, 0xFC};
    static inline const QColor cardDark{0x57, 0x5A, 0x5F};
    static inline const QColor accentBlue{0x7F, 0xAD, 0xEB};
    static inline const QColor surfaceDark{0x31, 0x33, 0x36};
    static inline const QColor white{0xFF, 0xFF, 0xFF};
    static inline const QColor black{0x00, 0x00, 0x00};
    static inline const QColor grey{0x9E, 0x9E, 0x9E};
    static inline const QColor greyLight{0xE0, 0xE0, 0xE0};
    static inline const QColor greyDark{0x61, 0x61, 0x61};
    // A field's focused outline in the dark theme: at least 3:1 against the
    // dark page, dialog and card colours.
    static inline const QColor focusBlueDark{0x8A, 0xB4, 0xF8};
    // A field's message and invalid outline in the light theme.
    static inline const QColor messageRed{0xF4, 0x43, 0x36};
};

// The contrast ratio of two colours (WCAG 2): from 1 to 21.
double contrastRatio(const QColor &a, const QColor &b);

// `color` itself when it stands at least `ratio`:1 against every one of
// `surfaces`, else the nearest shade of its hue that does (lighter over dark
// surfaces, darker over light ones).
QColor shadeAgainst(const QColor &color, const QList<QColor> &surfaces, double ratio);

}  // namespace orrin
