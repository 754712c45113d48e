/*
 * Converts a value between two units of a category by looking up a rule in a table. Each category
 * holds its unit names and a square table of rules, one for each ordered pair, so the two
 * directions have factors of their own. convertUnit finds the category by name, turns both unit
 * names into indexes, applies the rule and rounds as the rule says. The categories are built once,
 * on first use, and unitCategories() and unitsOf() read the same data, so names taken from them
 * are found again.
 */
#include "modules/calculators/unit_converter/unit_converter_calc.h"

#include "core/rounding.h"

#include <vector>

namespace orrin {

namespace {

// Marks a rule whose result is passed on as it is; convertUnit tests for it before rounding, so it
// never serves as a number of decimals.
constexpr int kNotRounded = -1;

// One ordered pair: the formula on v and the decimals of its result. A
// reciprocal rule divides a factor by v and has no value at v = 0.
struct Rule {
    // Called without a null check, so every rule in a table needs a function. A plain function
    // pointer accepts only lambdas that capture nothing.
    double (*apply)(double v) = nullptr;
    int decimals = 5;
    bool reciprocal = false;
};

// The rules of a category: rules[from][to], units in the category's order.
struct Category {
    QString name;
    QStringList units;
    // Must have one row and one column for each unit: convertUnit indexes it without a bounds
    // check. A new unit therefore needs a new row and a new entry in every existing row.
    std::vector<std::vector<Rule>> rules;
};

// For rules that stay defined at 0, including those written as a division by a constant.
Rule mul(double (*f)(double)) { return Rule{f, 5, false}; }
// For rules with v in the divisor; the flag makes convertUnit return no value at 0 instead of
// dividing by it.
Rule rec(double (*f)(double)) { return Rule{f, 5, true}; }
// Keeps the full double: 0.4 CM is 0.000004 KM, which 5 decimals would turn into 0.
Rule exact(double (*f)(double)) { return Rule{f, kNotRounded, false}; }
// Fills the diagonal, so that the columns of a row stay in step with the units.
Rule same() { return Rule{[](double v) { return v; }, kNotRounded, false}; }

// The first four units are volume per weight, the last two weight per volume. Within a group a
// rule multiplies; between the groups it divides a factor by v. So 50 FT³/MT becomes 50 x 0.0283 =
// 1.415 M³/MT, but 35.33333 / 50 = 0.70667 MT/M³.
Category stowageFactor() {
    return {QStringLiteral("Stowage Factor"),
            {QStringLiteral("FT³/LT"), QStringLiteral("FT³/MT"), QStringLiteral("M³/LT"), QStringLiteral("M³/MT"),
             QStringLiteral("LT/M³"), QStringLiteral("MT/M³")},
            {
                {same(), mul([](double v) { return v * 0.98428; }), mul([](double v) { return v * 0.02831; }),
                 mul([](double v) { return v * 0.02785; }), rec([](double v) { return 35.3178 / v; }),
                 rec([](double v) { return 35.89743 / v; })},
                {mul([](double v) { return v * 1.01596; }), same(), mul([](double v) { return v * 0.02876; }),
                 mul([](double v) { return v * 0.0283; }), rec([](double v) { return 34.76286 / v; }),
                 rec([](double v) { return 35.33333 / v; })},
                {mul([](double v) { return v * 35.31786; }), mul([](double v) { return v * 34.76286; }), same(),
                 mul([](double v) { return v * 0.98385; }), rec([](double v) { return 1 / v; }),
                 rec([](double v) { return 1.01641 / v; })},
                {mul([](double v) { return v * 35.89743; }), mul([](double v) { return v * 35.33333; }),
                 mul([](double v) { return v * 1.01641; }), same(), rec([](double v) { return 0.98385 / v; }),
                 rec([](double v) { return 1 / v; })},
                {rec([](double v) { return 35.31786 / v; }), rec([](double v) { return 34.76286 / v; }),
                 rec([](double v) { return 1 / v; }), rec([](double v) { return 0.98385 / v; }), same(),
                 mul([](double v) { return v * 1.01641; })},
                {rec([](double v) { return 35.89743 / v; }), rec([](double v) { return 35.33333 / v; }),
                 rec([](double v) { return 1.01641 / v; }), rec([](double v) { return 1 / v; }),
                 mul([](double v) { return v * 0.98385; }), same()},
            }};
}

// One decimal is kept: 100 Fahrenheit gives 37.8 Celsius. The formulas start from the double v and
// run left to right, so 9 / 5 and 5 / 9 are never integer divisions; putting the fraction in front
// would make them 1 and 0.
Category temperature() {
    return {QStringLiteral("Temperature"),
            {QStringLiteral("Celsius"), QStringLiteral("Fahrenheit")},
            {
                {same(), Rule{[](double v) { return v * 9 / 5 + 32; }, 1, false}},
                {Rule{[](double v) { return (v - 32) * 5 / 9; }, 1, false}, same()},
            }};
}

Category length() {
    return {QStringLiteral("Length"),
            {QStringLiteral("CM"), QStringLiteral("MTR"), QStringLiteral("MM"), QStringLiteral("KM"),
             QStringLiteral("FT"), QStringLiteral("Mile"), QStringLiteral("Inches")},
            {
                {same(), mul([](double v) { return v / 100; }), mul([](double v) { return v * 10; }),
                 exact([](double v) { return v / 100000; }), mul([](double v) { return v / 30.48; }),
                 mul([](double v) { return v / 160934.4; }), mul([](double v) { return v / 2.54; })},
                {mul([](double v) { return v * 100; }), same(), mul([](double v) { return v * 1000; }),
                 mul([](double v) { return v / 1000; }), mul([](double v) { return v * 3.28084; }),
                 mul([](double v) { return v * 6.21371e-4; }), mul([](double v) { return v * 39.3701; })},
                {mul([](double v) { return v / 10; }), mul([](double v) { return v / 1000; }), same(),
                 mul([](double v) { return v / 1000000; }), mul([](double v) { return v / 304.8; }),
                 mul([](double v) { return v / 1609344; }), mul([](double v) { return v / 25.4; })},
                {mul([](double v) { return v * 100000; }), mul([](double v) { return v * 1000; }),
                 mul([](double v) { return v * 1000000; }), same(), mul([](double v) { return v * 3280.84; }),
                 mul([](double v) { return v * 0.621371; }), mul([](double v) { return v * 39370.1; })},
                {mul([](double v) { return v * 30.48; }), mul([](double v) { return v * 0.3048; }),
                 mul([](double v) { return v * 304.8; }), mul([](double v) { return v * 3.048e-4; }), same(),
                 mul([](double v) { return v * 1.89394e-4; }), mul([](double v) { return v * 12; })},
                {mul([](double v) { return v * 160934.4; }), mul([](double v) { return v * 1609.34; }),
                 mul([](double v) { return v * 1609344; }), mul([](double v) { return v * 1.60934; }),
                 mul([](double v) { return v * 5280; }), same(), mul([](double v) { return v * 63360; })},
                {mul([](double v) { return v * 2.54; }), mul([](double v) { return v * 0.0254; }),
                 mul([](double v) { return v * 25.4; }), mul([](double v) { return v * 2.54e-5; }),
                 mul([](double v) { return v * 0.0833333; }), mul([](double v) { return v * 1.578283e-5; }), same()},
            }};
}

// A millilitre and a cubic centimetre are the same volume, so the two rules between them return v
// unchanged and unrounded.
Category volume() {
    return {QStringLiteral("Volume"),
            {QStringLiteral("Milli litre"), QStringLiteral("Litre"), QStringLiteral("mm³"), QStringLiteral("cm³"),
             QStringLiteral("m³"), QStringLiteral("Feet³")},
            {
                {same(), mul([](double v) { return v * 0.001; }), mul([](double v) { return v * 1000; }),
                 exact([](double v) { return v; }), mul([](double v) { return v * 1e-6; }),
                 mul([](double v) { return v * 3.53147 * 1e-5; })},
                {mul([](double v) { return v * 1000; }), same(), mul([](double v) { return v * 1000000; }),
                 mul([](double v) { return v * 1000; }), mul([](double v) { return v * 0.001; }),
                 mul([](double v) { return v * 0.035315; })},
                {mul([](double v) { return v * 0.001; }), mul([](double v) { return v * 1e-6; }), same(),
                 mul([](double v) { return v / 1000; }), mul([](double v) { return v * 1e-9; }),
                 mul([](double v) { return v * 3.53147 * 1e-8; })},
                {exact([](double v) { return v; }), mul([](double v) { return v * 0.001; }),
                 mul([](double v) { return v * 1000; }), same(), mul([](double v) { return v * 1e-6; }),
                 mul([](double v) { return v * 3.53147 * 1e-5; })},
                {mul([](double v) { return v * 1000000; }), mul([](double v) { return v * 1000; }),
                 mul([](double v) { return v * 1e9; }), mul([](double v) { return v * 1000000; }), same(),
                 mul([](double v) { return v * 35.3147; })},
                {mul([](double v) { return v * 28316.8466; }), mul([](double v) { return v * 28.3168; }),
                 mul([](double v) { return v * 28316.8466 * 1000; }), mul([](double v) { return v * 28316.8466; }),
                 mul([](double v) { return v * 0.02831685; }), same()},
            }};
}

// The factors carry about five decimals, which can show in the result: 90 Km/hr x 0.27778 gives
// 25.0002 m/s, while 25 m/s x 3.6 gives 90 Km/hr.
Category speed() {
    return {QStringLiteral("Speed"),
            {QStringLiteral("Km/hr"), QStringLiteral("m/s"), QStringLiteral("Miles/h"), QStringLiteral("Feet/s")},
            {
                {same(), mul([](double v) { return v * 0.27778; }), mul([](double v) { return v * 0.62137; }),
                 mul([](double v) { return v * 0.91134; })},
                {mul([](double v) { return v * 3.6; }), same(), mul([](double v) { return v * 2.23694; }),
                 mul([](double v) { return v * 3.28084; })},
                {mul([](double v) { return v * 1.60934; }), mul([](double v) { return v * 0.44704; }), same(),
                 mul([](double v) { return v * 1.46667; })},
                {mul([](double v) { return v * 1.09728; }), mul([](double v) { return v * 0.3048; }),
                 mul([](double v) { return v * 0.68182; }), same()},
            }};
}

const std::vector<Category> &categories() {
    // Built on the first call and never changed afterwards, so pointers and references into it
    // stay valid. The order here is the order unitCategories() returns.
    static const std::vector<Category> all = {stowageFactor(), temperature(), length(), volume(), speed()};
    return all;
}

// The name has to match exactly, including case; null when there is no such category.
const Category *findCategory(const QString &name) {
    for (const Category &c : categories())
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace

const QStringList &unitCategories() {
    // Filled once by the lambda, so callers can keep the reference.
    static const QStringList names = [] {
        QStringList out;
        for (const Category &c : categories()) out << c.name;
        return out;
    }();
    return names;
}

QStringList unitsOf(const QString &category) {
    const Category *c = findCategory(category);
    // An unknown category gives an empty list.
    return c ? c->units : QStringList();
}

std::optional<double> convertUnit(const QString &category, const QString &fromUnit, const QString &toUnit,
                                  double value) {
    const Category *c = findCategory(category);
    // An unknown category or unit gives 0.0; an empty result is kept for a reciprocal rule at 0.
    if (!c) return 0.0;
    const qsizetype from = c->units.indexOf(fromUnit);
    const qsizetype to = c->units.indexOf(toUnit);
    // indexOf returns -1 for a name it does not find, which the cast to size_t below would turn
    // into a huge index.
    if (from < 0 || to < 0) return 0.0;
    // Comes before the rule is read, so a value in its own unit returns unrounded, and 0 stays 0
    // in the reciprocal units too.
    if (from == to) return value;
    const Rule &rule = c->rules[size_t(from)][size_t(to)];
    // Has to come before apply: 0 FT³/MT has no counterpart in MT/M³, and the floating-point
    // division would give infinity.
    if (rule.reciprocal && value == 0.0) return std::nullopt;
    const double result = rule.apply(value);
    return rule.decimals == kNotRounded ? result : roundTo(result, rule.decimals);
}

}  // namespace orrin
