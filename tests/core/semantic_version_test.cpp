/*
 * Checks parsing and ranking of version texts. The helper v() turns literals into SemanticVersion
 * values for the comparison tests, while the tests of well-formed and malformed text call parse()
 * directly, because there the success of parsing is itself the result.
 */
#include "core/semantic_version.h"

#include <gtest/gtest.h>

using orrin::compareVersions;
using orrin::SemanticVersion;

namespace {

// A literal that fails to parse is reported with its text, and the default version is returned so
// that the test can run on instead of reading an empty optional.
SemanticVersion v(const char *text) {
    const auto parsed = SemanticVersion::parse(QString::fromUtf8(text));
    EXPECT_TRUE(parsed.has_value()) << text;
    return parsed.value_or(SemanticVersion{});
}

TEST(SemanticVersionTest, PrecedenceChainRanksEachBelowTheNext) {
    const char *chain[] = {"1.0.0-alpha", "1.0.0-alpha.1", "1.0.0-alpha.beta", "1.0.0-beta",
                           "1.0.0-beta.2", "1.0.0-beta.11", "1.0.0-rc.1", "1.0.0",
                           "1.2.3", "1.2.10", "1.3", "2.0.0"};
    const int n = int(std::size(chain));
    // Takes all 144 ordered pairs of the 12 versions, so reversed order and equality with itself
    // are covered too, not just neighbours.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const int c = compareVersions(v(chain[i]), v(chain[j]));
            const int expected = i < j ? -1 : (i > j ? 1 : 0);
            // Reduces the result to -1, 0 or 1, as only the sign of compareVersions matters.
            EXPECT_EQ((c > 0) - (c < 0), expected) << chain[i] << " vs " << chain[j];
        }
}

TEST(SemanticVersionTest, EqualRanks) {
    const std::pair<const char *, const char *> cases[] = {
        {"1.2.3+7", "1.2.3"},           // build metadata ignored
        {"1.2.3+7", "1.2.3+8.x"},
        {"1.3", "1.3.0"},               // missing patch is 0
        {"1", "1.0.0"},
        {"1.0.0-rc.1+001", "1.0.0-rc.1"},  // build identifiers may start with 0
    };
    for (const auto &[a, b] : cases) EXPECT_EQ(compareVersions(v(a), v(b)), 0) << a << " = " << b;
}

TEST(SemanticVersionTest, NumbersCompareByValueNotText) {
    EXPECT_GT(compareVersions(v("1.2.10"), v("1.2.9")), 0);
    EXPECT_GT(compareVersions(v("10.0.0"), v("9.99.99")), 0);
    // Both identifiers are too large for 64 bits, and as text the one starting with 9 would win.
    // The major number has no such freedom: a value of that size fails to parse.
    EXPECT_GT(compareVersions(v("1.0.0-beta.100000000000000000000001"), v("1.0.0-beta.99999999999999999999999")), 0);
}

TEST(SemanticVersionTest, ZerosThatAreNotLeadingAreWellFormed) {
    const char *good[] = {"0.0.0", "0.10.100", "1.0.0-0", "1.0.0-0a", "1.0.0-01a", "1.0.0-a.0", "1.0.0-x-01",
                          "1.0.0+01.001", "10.20.30"};
    // "01a" contains a letter and "x-01" is one identifier with a hyphen, so neither is a number
    // with a leading zero.
    for (const char *text : good) EXPECT_TRUE(SemanticVersion::parse(QString::fromUtf8(text))) << text;
}

TEST(SemanticVersionTest, ParsesItsParts) {
    const SemanticVersion s = v("4.5.6-rc.1+build.9");
    EXPECT_EQ(s.major, 4u);
    EXPECT_EQ(s.minor, 5u);
    EXPECT_EQ(s.patch, 6u);
    EXPECT_EQ(s.preRelease, (QStringList{"rc", "1"}));
    EXPECT_EQ(s.build, (QStringList{"build", "9"}));
    EXPECT_EQ(s.toString(), QStringLiteral("4.5.6-rc.1+build.9"));
    // A missing patch is filled in, so the text written can be longer than the text read.
    EXPECT_EQ(v("1.3").toString(), QStringLiteral("1.3.0"));
}

TEST(SemanticVersionTest, MalformedTextFailsToParse) {
    const char *bad[] = {"", "  ", "v1.2.3", "1.2.3.4", "1..2", "1.2.", ".1", "1.2.x", "1.2.3-",
                         "1.2.3+", "1.2.3-a..b", "1.2.3-a_b", "-1.2.3", "1.2.3 beta",
                         "99999999999999999999999.0.0",
                         // leading zeros in numbers and numeric pre-release identifiers
                         "01.2.3", "1.02.3", "1.2.03", "00.0.0", "1.0.0-rc.01", "1.0.0-00", "01",
                         // white space anywhere
                         " 1.2.3", "1.2.3 ", "\t1.2.3", "1.2.3\n", "1. 2.3", "1.2.3-rc. 1"};
    for (const char *text : bad) EXPECT_FALSE(SemanticVersion::parse(QString::fromUtf8(text))) << text;
}

}  // namespace
