#pragma once
// Version numbers ordered by Semantic Versioning 2.0.0 precedence:
// "MAJOR[.MINOR[.PATCH]][-PRERELEASE][+BUILD]". A missing minor or patch
// counts as 0 ("1.3" is 1.3.0); build metadata is kept for the text but
// never affects the order.
#include <QString>
#include <QStringList>
#include <optional>

namespace orrin {

struct SemanticVersion {
    quint64 major = 0;
    quint64 minor = 0;
    quint64 patch = 0;
    QStringList preRelease;  // dot-separated identifiers after "-"
    QStringList build;       // dot-separated identifiers after "+"

    // Empty, malformed or out-of-range text gives no value: the grammar is
    // Semantic Versioning 2.0.0's (no white space, no leading zero in a
    // number or a numeric pre-release identifier), except that minor and
    // patch may be left out.
    static std::optional<SemanticVersion> parse(const QString &text);
    // "1.3.0-rc.1+7": the three numbers always, then the identifiers.
    QString toString() const;
};

// <0, 0 or >0 as `a` ranks below, equal to or above `b` (build ignored).
int compareVersions(const SemanticVersion &a, const SemanticVersion &b);

}  // namespace orrin
