#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace orrin {

std::string numberText(double x) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "Infinity" : "-Infinity";
    if (x == 0.0) return std::signbit(x) ? "-0.0" : "0.0";

    // Shortest round-trip digits and their decimal exponent.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    const auto ePos = sci.find('e');
    std::string mant = sci.substr(0, ePos);
    const int exp10 = std::stoi(sci.substr(ePos + 1));
    std::string digits;
    for (char c : mant)
        if (c != '.') digits.push_back(c);

    const std::string sign = x < 0 ? "-" : "";
    const double ax = std::fabs(x);
    if (ax < 1e-6 || ax >= 1e21) {
        std::string m = digits.substr(0, 1);
        if (digits.size() > 1) m += "." + digits.substr(1);
        return sign + m + "e" + (exp10 < 0 ? "-" : "+") + std::to_string(std::abs(exp10));
    }
    std::string out;
    if (exp10 < 0) {
        out = "0." + std::string(-exp10 - 1, '0') + digits;
    } else if (static_cast<int>(digits.size()) <= exp10 + 1) {
        out = digits + std::string(exp10 + 1 - digits.size(), '0') + ".0";
    } else {
        out = digits.substr(0, exp10 + 1) + "." + digits.substr(exp10 + 1);
    }
    return sign + out;
}

QString numberQText(double x) { return QString::fromStdString(numberText(x)); }

QString intText(long long v) { return QString::number(v); }

std::optional<double> parseNumber(const QString &text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    int i = 0;
    const int n = t.size();
    if (t[i] == QLatin1Char('-')) ++i;
    int intDigits = 0, fracDigits = 0;
    while (i < n && t[i].isDigit() && t[i].unicode() < 128) { ++i; ++intDigits; }
    if (i < n && t[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) { ++i; ++fracDigits; }
    }
    if (i != n || intDigits + fracDigits == 0) return std::nullopt;
    std::string s = t.toStdString();
    if (s[0] == '-' && s.size() > 1 && s[1] == '.') s.insert(1, "0");
    if (s[0] == '.') s.insert(0, "0");
    double v = 0.0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace orrin
