#include "core/semantic_version.h"

namespace orrin {

namespace {

bool isDigits(const QString &s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

bool isIdentifier(const QString &s) {
    if (s.isEmpty()) return false;
    for (QChar c : s) {
        const bool ok = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'-';
        if (!ok) return false;
    }
    return true;
}

// A numeric identifier: "0", or digits without a leading zero.
bool isNumericIdentifier(const QString &s) { return isDigits(s) && (s.size() == 1 || s[0] != u'0'); }

std::optional<quint64> number(const QString &s) {
    if (!isNumericIdentifier(s)) return std::nullopt;
    bool ok = false;
    const quint64 v = s.toULongLong(&ok);
    if (!ok) return std::nullopt;
    return v;
}

// Splits "a.b.c" into identifiers that must all be well formed. A
// pre-release identifier made of digits alone is a number and may not
// start with "0" (unless it is "0"); build identifiers may.
std::optional<QStringList> identifiers(const QString &s, bool preRelease) {
    const QStringList parts = s.split(u'.');
    for (const QString &p : parts) {
        if (!isIdentifier(p)) return std::nullopt;
        if (preRelease && isDigits(p) && !isNumericIdentifier(p)) return std::nullopt;
    }
    return parts;
}

int compareIdentifier(const QString &a, const QString &b) {
    const bool an = isDigits(a), bn = isDigits(b);
    if (an && bn) {
        // By value without overflow: numbers have no leading zeros, so the
        // shorter is the smaller.
        if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
        const int c = QString::compare(a, b);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    if (an) return -1;  // numeric identifiers rank below alphanumeric ones
    if (bn) return 1;
    const int c = QString::compare(a, b, Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

std::optional<SemanticVersion> SemanticVersion::parse(const QString &text) {
    QString rest = text;  // white space anywhere makes it malformed
    if (rest.isEmpty()) return std::nullopt;
    SemanticVersion v;
    const qsizetype plus = rest.indexOf(u'+');
    if (plus >= 0) {
        const auto b = identifiers(rest.mid(plus + 1), false);
        if (!b) return std::nullopt;
        v.build = *b;
        rest.truncate(plus);
    }
    const qsizetype dash = rest.indexOf(u'-');
    if (dash >= 0) {
        const auto p = identifiers(rest.mid(dash + 1), true);
        if (!p) return std::nullopt;
        v.preRelease = *p;
        rest.truncate(dash);
    }
    const QStringList nums = rest.split(u'.');
    if (nums.isEmpty() || nums.size() > 3) return std::nullopt;
    quint64 *fields[3] = {&v.major, &v.minor, &v.patch};
    for (int i = 0; i < nums.size(); ++i) {
        const auto n = number(nums[i]);
        if (!n) return std::nullopt;
        *fields[i] = *n;
    }
    return v;
}

QString SemanticVersion::toString() const {
    QString s = QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
    if (!preRelease.isEmpty()) s += u'-' + preRelease.join(u'.');
    if (!build.isEmpty()) s += u'+' + build.join(u'.');
    return s;
}

int compareVersions(const SemanticVersion &a, const SemanticVersion &b) {
    if (a.major != b.major) return a.major < b.major ? -1 : 1;
    if (a.minor != b.minor) return a.minor < b.minor ? -1 : 1;
    if (a.patch != b.patch) return a.patch < b.patch ? -1 : 1;
    if (a.preRelease.isEmpty() || b.preRelease.isEmpty()) {
        if (a.preRelease.isEmpty() == b.preRelease.isEmpty()) return 0;
        return a.preRelease.isEmpty() ? 1 : -1;  // a pre-release ranks below its release
    }
    const qsizetype n = std::min(a.preRelease.size(), b.preRelease.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int c = compareIdentifier(a.preRelease[i], b.preRelease[i]);
        if (c != 0) return c;
    }
    if (a.preRelease.size() == b.preRelease.size()) return 0;
    return a.preRelease.size() < b.preRelease.size() ? -1 : 1;
}

}  // namespace orrin
