#include "core/rounding.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace orrin {

namespace {

// Number of decimal places that write the double `x` exactly. A finite double
// is m * 2^e with a 53-bit m; its expansion has max(0, -e) fractional digits
// once the trailing zero bits of m are dropped.
int exactFractionDigits(double x) {
    if (x == 0.0) return 0;
    int exp = 0;
    double m = std::frexp(std::fabs(x), &exp);  // x = m * 2^exp, m in [0.5, 1)
    long long mant = static_cast<long long>(std::ldexp(m, 53));
    int e = exp - 53;
    while (e < 0 && (mant & 1) == 0) {
        mant >>= 1;
        ++e;
    }
    return e < 0 ? -e : 0;
}

}  // namespace

std::string exactDecimal(double x) {
    if (!std::isfinite(x)) return x != x ? "NaN" : (x > 0 ? "Infinity" : "-Infinity");
    const int digits = exactFractionDigits(x);
    std::string buf(400 + digits, '\0');
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed, digits);
    buf.resize(res.ptr - buf.data());
    return buf;
}

namespace {

// Rounds the exact decimal text of x at `decimals` places, half away from
// zero, and returns the digits with the sign and the point.
std::string roundedText(double x, int decimals) {
    std::string s = exactDecimal(x);
    bool negative = !s.empty() && s[0] == '-';
    if (negative) s.erase(0, 1);
    std::string::size_type point = s.find('.');
    std::string intPart = point == std::string::npos ? s : s.substr(0, point);
    std::string frac = point == std::string::npos ? std::string() : s.substr(point + 1);
    bool roundUp = false;
    if (static_cast<int>(frac.size()) > decimals) {
        roundUp = frac[decimals] >= '5';  // half or more: away from zero
        frac.resize(decimals);
    }
    while (static_cast<int>(frac.size()) < decimals) frac.push_back('0');
    std::string digits = intPart + frac;
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0) {
            if (digits[i] == '9') {
                digits[i] = '0';
                --i;
            } else {
                ++digits[i];
                break;
            }
        }
        if (i < 0) digits.insert(digits.begin(), '1');
    }
    std::string out;
    const std::string::size_type intLen = digits.size() - decimals;
    out = digits.substr(0, intLen);
    if (decimals > 0) out += "." + digits.substr(intLen);
    bool allZero = out.find_first_not_of("0.") == std::string::npos;
    if (negative && !allZero) out.insert(out.begin(), '-');
    return out;
}

}  // namespace

double roundTo(double x, int decimals) {
    if (!std::isfinite(x)) return x;
    if (decimals < 0) decimals = 0;
    if (decimals > 20) decimals = 20;
    std::string t = roundedText(x, decimals);
    double v = 0.0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    if (v == 0.0 && std::signbit(x)) v = -0.0;
    return v;
}

double roundHalfAway(double x) { return roundTo(x, 0); }

std::string fixedText(double x, int decimals) {
    if (!std::isfinite(x)) return exactDecimal(x);
    if (decimals < 0) decimals = 0;
    if (decimals > 20) decimals = 20;
    return roundedText(x, decimals);
}

}  // namespace orrin
